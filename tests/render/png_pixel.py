#!/usr/bin/env python3
"""Prints "R G B" of pixels of an 8-bit RGB or RGBA PNG, a line each: png_pixel.py FILE X,Y...

The picture is decoded once, as far down as the lowest pixel asked for."""
import struct
import sys
import zlib


def paeth(left, up, corner):
    guess = left + up - corner
    distances = (abs(guess - left), abs(guess - up), abs(guess - corner))
    return (left, up, corner)[distances.index(min(distances))]


def rows(path):
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit('not a PNG: ' + path)
    at, compressed = 8, b''
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            compressed += body
        at += 12 + length
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace != 0:
        sys.exit('only 8-bit RGB or RGBA without interlacing')
    raw, stride, previous = zlib.decompress(compressed), width * channels, bytearray(width * channels)
    for y in range(height):
        line = raw[y * (stride + 1):(y + 1) * (stride + 1)]
        kind, row = line[0], bytearray(line[1:])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            corner = previous[i - channels] if i >= channels else 0
            add = (0, left, previous[i], (left + previous[i]) // 2, paeth(left, previous[i], corner))[kind]
            row[i] = (row[i] + add) & 0xFF
        yield row, channels
        previous = row


def main():
    path, points = sys.argv[1], [tuple(map(int, point.split(','))) for point in sys.argv[2:]]
    found = {}
    lowest = max(y for _, y in points)
    for number, (row, channels) in enumerate(rows(path)):
        for x, y in points:
            if y == number:
                found[(x, y)] = row[x * channels:x * channels + 3]
        if number == lowest:
            break
    for point in points:
        if point not in found:
            sys.exit('no pixel at %d,%d' % point)
        print(*found[point])


main()
