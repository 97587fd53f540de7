#!/usr/bin/env python3
"""orvanel --pdf: what the PDF holds, read back with poppler's tools.

For a chapter, a run of verses and a run of chapters: the page count, embedded fonts, and the
text pdftotext extracts, which must hold every verse of the place as the book's source writes it
(in reading order, whitespace normalised), each verse whole on one page, in order, and no verse
outside the place; every page's footer names the place and its number. A page's picture has its
ink right-aligned and a footer. Then the paper by locale, and the failures: a place it cannot read
and an output it cannot write exit non-zero with a message and leave no file behind.

Usage: pdf_command.py ORVANEL BOOK_SOURCE
"""
import os
import re
import subprocess
import sys
import tempfile

ORVANEL, BOOK = sys.argv[1], sys.argv[2]
failures = []
# pdftotext marks right-to-left runs with embedding controls; they are no part of the words.
BIDI_CONTROLS = re.compile("[\u200e\u200f\u202a-\u202e\u2066-\u2069]")


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def normalised(text):
    return " ".join(BIDI_CONTROLS.sub("", text).split())


def read_book(path):
    """{(book name, chapter): [verse text, ...]} from the book's source."""
    books, book, chapter = {}, None, 0
    with open(path, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if line.startswith("book "):
                book = line[len("book "):]
            elif line.startswith("chapter "):
                chapter = int(line.split()[1])
                books[(book, chapter)] = []
            elif re.match(r"^[0-9]+ ", line):
                books[(book, chapter)].append(normalised(line.split(" ", 1)[1]))
    return books


def run(args, env_extra=None):
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_PAPER", "LANGUAGE"):
        env.pop(name, None)
    env.update({"LANG": "C.UTF-8", "XDG_CONFIG_HOME": os.path.join(WORK, "config"),
                "XDG_RUNTIME_DIR": RUNTIME, "TMPDIR": WORK})
    env.update(env_extra or {})
    return subprocess.run([ORVANEL] + args, capture_output=True, text=True, env=env)


def tool(*args):
    return subprocess.run(list(args), capture_output=True, text=True, check=True).stdout


def page_texts(pdf, pages):
    return [normalised(tool("pdftotext", "-f", str(n), "-l", str(n), "-enc", "UTF-8", pdf, "-"))
            for n in range(1, pages + 1)]


def check_place(label, place, footer, verses, other_verses, min_pages=1):
    """`verses`: the texts that must be there in this order; `other_verses`: texts that must not."""
    pdf = os.path.join(WORK, "out.pdf")
    result = run(["--pdf", place, "--out", pdf])
    if result.returncode != 0:
        fail(f"{label}: exit status {result.returncode}: {result.stderr.strip()}")
        return
    info = tool("pdfinfo", pdf)
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    if pages < min_pages:
        fail(f"{label}: {pages} pages, at least {min_pages} expected")
    fonts = tool("pdffonts", pdf).splitlines()[2:]
    if not fonts or any(line.split()[-5] != "yes" for line in fonts):
        fail(f"{label}: fonts not all embedded:\n" + "\n".join(fonts))
    texts = page_texts(pdf, pages)
    whole = " ".join(texts)
    at = 0
    for verse in verses:
        on = [n for n, text in enumerate(texts, 1) if verse in text]
        if not on:
            fail(f"{label}: no page holds the verse whole: {verse}")
            continue
        found = whole.find(verse, at)
        if found < 0:
            fail(f"{label}: out of order: {verse}")
        else:
            at = found + len(verse)
    for verse in other_verses:
        if verse in whole:
            fail(f"{label}: holds a verse outside the place: {verse}")
    for n, text in enumerate(texts, 1):
        if not text.endswith(f"{footer} {n}") and not text.endswith(f"{n} {footer}"):
            fail(f"{label}: page {n} does not end with the footer '{footer}' and {n}: ...{text[-60:]}")
    print(f"{label}: {pages} pages, {len(verses)} verses")


def ink_check(pdf):
    """The first page at 72 dots an inch, grey: the verses' lines end at one right edge and start at
    different left ones; the footer's band, below the body, holds ink at both ends."""
    stem = os.path.join(WORK, "page")
    tool("pdftoppm", "-r", "72", "-gray", "-f", "1", "-l", "1", pdf, stem)
    with open(stem + "-1.pgm", "rb") as picture:
        data = picture.read()
    header = re.match(rb"P5\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(header.group(1)), int(header.group(2))
    pixels = data[header.end():]
    rows = []  # (top, bottom, left, right) of every band of rows with ink
    top = None
    for y in range(height + 1):
        row = pixels[y * width:(y + 1) * width] if y < height else b""
        inked = [x for x, value in enumerate(row) if value < 160]
        if inked and top is None:
            top, left, right = y, min(inked), max(inked)
        elif inked:
            left, right = min(left, min(inked)), max(right, max(inked))
        elif top is not None:
            rows.append((top, y, left, right))
            top = None
    if len(rows) < 5:
        fail(f"page picture: {len(rows)} lines of ink")
        return
    heading, footer, verses = rows[0], rows[-1], rows[2:-1]
    rights = [band[3] for band in verses]
    lefts = [band[2] for band in verses]
    if max(rights) - min(rights) > 3:
        fail(f"page picture: the verses' right edges differ: {rights}")
    if max(lefts) - min(lefts) < width // 10:
        fail(f"page picture: the verses' left edges do not vary as ragged lines do: {lefts}")
    if min(rights) < width * 3 // 4:
        fail(f"page picture: the verses end at {min(rights)} of {width}, not at the right")
    centre = (heading[2] + heading[3]) / 2
    if abs(centre - width / 2) > width / 20:
        fail(f"page picture: the heading is not centred: {heading[2]}..{heading[3]} of {width}")
    if footer[0] < height * 4 // 5 or footer[2] > width / 4 or footer[3] < width * 3 / 4:
        fail(f"page picture: no footer across the page's foot: {footer} in {width}x{height}")
    print(f"page picture: {len(verses)} verse lines end at {rights[0]} of {width}; footer at {footer[0]}")


def failures_leave_nothing():
    existing = os.path.join(WORK, "kept.pdf")
    with open(existing, "w") as kept:
        kept.write("old")
    not_a_folder = os.path.join(WORK, "kept.pdf", "x.pdf")
    cases = [  # label, arguments, exit status, file that must not appear
        ("unknown book", ["--pdf", "Genesis 1", "--out", existing], 2, None),
        ("chapter beyond the book", ["--pdf", "תהלים קנא", "--out", existing], 2, None),
        ("verse beyond the chapter", ["--pdf", "תהלים כג:ז", "--out", existing], 2, None),
        ("chapters backwards", ["--pdf", "תהלים כד-כג", "--out", existing], 2, None),
        ("no place", ["--pdf", "--out", existing], 2, None),
        ("no output", ["--pdf", "תהלים כג"], 2, None),
        ("output in a missing folder", ["--pdf", "תהלים כג", "--out", os.path.join(WORK, "no", "x.pdf")], 1,
         os.path.join(WORK, "no")),
        ("output under a file", ["--pdf", "תהלים כג", "--out", not_a_folder], 1, None),
    ]
    for label, args, status, absent in cases:
        before = sorted(os.listdir(WORK))
        result = run(args)
        if result.returncode != status:
            fail(f"{label}: exit status {result.returncode}, not {status}")
        if not result.stderr.strip():
            fail(f"{label}: no message")
        if sorted(os.listdir(WORK)) != before or (absent and os.path.exists(absent)):
            fail(f"{label}: left files behind: {sorted(set(os.listdir(WORK)) - set(before))}")
        with open(existing) as kept:
            if kept.read() != "old":
                fail(f"{label}: the existing file was changed")
    print(f"failures: {len(cases)} cases")


def paper_by_locale():
    pdf = os.path.join(WORK, "paper.pdf")
    for lang, size in (("he_IL.UTF-8", "(A4)"), ("en_US.UTF-8", "(letter)"), ("en_CA.UTF-8", "(letter)"), ("C", "(A4)")):
        result = run(["--pdf", "23", "--out", pdf], {"LANG": lang})
        info = tool("pdfinfo", pdf) if result.returncode == 0 else ""
        if size not in info:
            fail(f"LANG={lang}: page size not {size}: {result.stderr.strip()} {info}")


with tempfile.TemporaryDirectory() as WORK:
    RUNTIME = os.path.join(WORK, "runtime")
    os.mkdir(RUNTIME, 0o700)
    book = read_book(BOOK)
    psalm = lambda n: book[("תהלים", n)]
    check_place("a chapter", "תהלים כג", "תהלים כג", psalm(23), psalm(24))
    check_place("a long chapter", "Ps 119", "תהלים קיט", psalm(119), psalm(118) + psalm(120), min_pages=3)
    check_place("a run of verses", "משלי ג:ה-ח", "משלי ג:ה-ח", book[("משלי", 3)][4:8],
                book[("משלי", 3)][:4] + book[("משלי", 3)][8:])
    check_place("a run of chapters", "תהלים כג-כד", "תהלים כג-כד", psalm(23) + psalm(24), psalm(22) + psalm(25))
    pdf = os.path.join(WORK, "picture.pdf")
    if run(["--pdf", "תהלים כג", "--out", pdf]).returncode == 0:
        ink_check(pdf)
    else:
        fail("page picture: no PDF")
    paper_by_locale()
    failures_leave_nothing()

sys.exit(1 if failures else 0)
