#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The index resource carries these two numbers where an article carries its own number twice.
constexpr uint16_t INDEX_CONTAINER_NUMBER = 1;
constexpr uint16_t INDEX_CONTAINER_NUMBER_AGAIN = 255;

// Offsets of the resource container; its numbers are big-endian 16-bit.
constexpr size_t CONTAINER_PACKED_LENGTH_OFFSET = 6;
constexpr size_t CONTAINER_TEXT_LENGTH_OFFSET = 8;
constexpr size_t CONTAINER_STREAM_OFFSET = 10;
constexpr size_t CONTAINER_MAX_LENGTH = 0xFFFF;

// Compresses `text` and wraps it in the container head: bodyLength, the two numbers,
// packedLength, textLength, then the stream. Returns false with the reason in `error` when the
// text or the compressed body does not fit the head's 16-bit lengths, or the text is empty.
bool BuildContainer(uint16_t number, uint16_t numberAgain, std::span<const uint8_t> text, std::vector<uint8_t>& resource,
                    std::string& error);

uint16_t ReadBigEndian16At(std::span<const uint8_t> bytes, size_t offset);
