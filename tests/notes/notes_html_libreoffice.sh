#!/bin/sh
# The HTML export as a word processor reads it: LibreOffice converts it into a flat OpenDocument
# text, whose paragraphs must carry the notes' places, titles and text in order, on a page laid
# out right to left. Usage: notes_html_libreoffice.sh ORVANEL AWKWARD_MD
set -u
orvanel=$1
fixture=$2
if ! command -v soffice >/dev/null 2>&1; then
    echo "LibreOffice (soffice) is not installed; scripts/setup installs libreoffice-writer-nogui"
    exit 77
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
export XDG_DATA_HOME="$dir/data"
"$orvanel" --import-notes "$fixture" >/dev/null || exit 1
"$orvanel" --export-notes "$dir/notes.html" >/dev/null || exit 1
soffice "-env:UserInstallation=file://$dir/profile" --headless --infilter="HTML (StarWriter)" \
    --convert-to fodt --outdir "$dir" "$dir/notes.html" >"$dir/soffice.log" 2>&1 ||
    { cat "$dir/soffice.log"; exit 1; }
python3 - "$dir/notes.fodt" <<'PYTHON'
import sys
import xml.etree.ElementTree as tree

ns = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (ns[prefix], local)

document = tree.parse(sys.argv[1]).getroot()
layouts = {}
for layout in document.iter(q("style:page-layout")):
    properties = layout.find("style:page-layout-properties", ns)
    layouts[layout.get(q("style:name"))] = properties.get(q("style:writing-mode"))
masters = {m.get(q("style:name")): layouts.get(m.get(q("style:page-layout-name")))
           for m in document.iter(q("style:master-page"))}
paragraph_masters = {s.get(q("style:name")): s.get(q("style:master-page-name"))
                     for s in document.iter(q("style:style")) if s.get(q("style:master-page-name"))}
body = document.find("office:body/office:text", ns)
blocks = [b for b in body if b.tag in (q("text:h"), q("text:p"))]
def text_of(element):
    """The element's text, with its line breaks as new lines."""
    out = element.text or ""
    for child in element:
        out += "\n" if child.tag == q("text:line-break") else text_of(child)
        out += child.tail or ""
    return out

texts = [text_of(b) for b in blocks]
failures = []
first_master = paragraph_masters.get(blocks[0].get(q("text:style-name"))) if blocks else None
if masters.get(first_master) != "rl-tb":
    failures.append("the page is laid out %s, not right to left" % masters.get(first_master))
# Every heading and paragraph that holds something, in order (HTML folds runs of spaces, so the
# last note's indented line is left out).
wanted = ["תהלים א:א", "ערבוב *כותרת*",
          "יהוה רעי לא אחסר — The LORD is my shepherd\n# not a heading\n- not a list\n\n"
          "after a blank line \\ and a backslash",
          "תהלים כג:א-ו", "<b>not bold</b> [not](a link) &amp; a_b_c `x` | ~x~", "משלי ג:ה", "a title alone",
          "שיר השירים ב:א", "two\nlines"]
position = 0
for want in wanted:
    found = [i for i in range(position, len(texts)) if texts[i] == want]
    if not found:
        failures.append("no paragraph %r after paragraph %d: %r" % (want, position, texts))
        break
    position = found[0] + 1
for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
PYTHON
