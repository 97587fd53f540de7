#!/usr/bin/env python3
"""Prints the paragraphs of a flat ODF text document that hold text, one a line: the writing mode
of the paragraph's style, a tab, its text (spaces written as <text:s> restored)."""
import sys
import xml.etree.ElementTree as ElementTree

STYLE = "{urn:oasis:names:tc:opendocument:xmlns:style:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def text_of(element):
    parts = [element.text or ""]
    for child in element:
        if child.tag == TEXT + "s":
            parts.append(" " * int(child.get(TEXT + "c", "1")))
        else:
            parts.append(text_of(child))
        parts.append(child.tail or "")
    return "".join(parts)


def main(path):
    root = ElementTree.parse(path).getroot()
    modes = {}
    for style in root.iter(STYLE + "style"):
        properties = style.find(STYLE + "paragraph-properties")
        if properties is not None:
            modes[style.get(STYLE + "name")] = properties.get(STYLE + "writing-mode", "")
    for paragraph in root.iter(TEXT + "p"):
        content = text_of(paragraph)
        if content.strip():
            print(modes.get(paragraph.get(TEXT + "style-name"), "") + "\t" + content)


if __name__ == "__main__":
    main(sys.argv[1])
