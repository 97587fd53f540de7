"""What a screen reader finds over AT-SPI in the reader's dialogs, driven by keys alone (xdotool):
"Choose Section" as a tree whose focused item follows the keys, with its items' levels and open or
closed states; "Search" with its pattern as text that reads back what was typed; "Font" with its
named controls and a Tab order that visits each once. Prints what it saw; exits 1 on the first
thing that is not so. The reader shows Psalm 41; its window's X id is the argument."""
import subprocess
import sys
import time

import pyatspi

WAIT_SECONDS = 15
# Qt's bridge gives a tree's items the role of a table's cells.
ITEM_ROLES = (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(names), check=True)


def wait_for(what, probe):
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail("waited %d s for %s" % (WAIT_SECONDS, what))


def give_reader_the_keyboard():
    """Without a window manager a click is what gives a window the keyboard back after a dialog:
    in the upper half of the first page, where a tap pages back and so changes nothing."""
    window = sys.argv[1]
    subprocess.run(["xdotool", "mousemove", "--window", window, "200", "60", "click", "1"], check=True)
    wait_for("the keyboard on the reader", lambda: subprocess.run(
        ["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip() == window)


def reader():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Orvanel":
            return application
    return None


def dialog(name):
    application = reader()
    if application is None:
        return None
    for frame in application:
        if frame is not None and frame.name == name and frame.getRole() == pyatspi.ROLE_DIALOG:
            if frame.getState().contains(pyatspi.STATE_SHOWING):
                return frame
    return None


def gone(name):
    return dialog(name) is None


def descendants(node, keep):
    found = []
    for child in node:
        if child is None:
            continue
        if keep(child):
            found.append(child)
        found.extend(descendants(child, keep))
    return found


def tree_items(node, depth=1):
    """(depth, name, 'open' / 'closed' / '', focused) of every item, top to bottom."""
    items = []
    for child in node:
        if child is None or child.getRole() not in ITEM_ROLES:
            continue
        state = child.getState()
        kind = "open" if state.contains(pyatspi.STATE_EXPANDED) else (
            "closed" if state.contains(pyatspi.STATE_EXPANDABLE) else "")
        items.append((depth, child.name, kind, state.contains(pyatspi.STATE_FOCUSED)))
        items.extend(tree_items(child, depth + 1))
    return items


def focused_item(tree):
    focused = [item for item in tree_items(tree) if item[3]]
    return focused[0] if len(focused) == 1 else None


def check_index():
    keys("ctrl+d")
    index = wait_for('"Choose Section"', lambda: dialog("Choose Section"))
    trees = descendants(index, lambda node: node.getRole() == pyatspi.ROLE_TREE)
    if len(trees) != 1:
        fail("the index holds %d trees" % len(trees))
    tree = trees[0]
    items = wait_for("the tree's items", lambda: tree_items(tree))
    expected = [
        (1, "תהלים", "open", False), (2, "ספר ראשון (א-מא)", "open", False), (3, "תהלים מא", "", True),
        (2, "ספר שני (מב-עב)", "closed", False), (1, "משלי", "closed", False), (1, "קהלת", "closed", False),
        (1, "שיר השירים", "closed", False),
    ]
    if items != expected:
        fail("the index's items: %r" % items)
    print("index: %d items, focus on %s" % (len(items), items[2][1]))
    steps = [
        ("Down", (2, "ספר שני (מב-עב)", "closed", True)),
        ("Right", (2, "ספר שני (מב-עב)", "open", True)),
        ("Right", (3, "תהלים מב", "", True)),
        ("Left", (2, "ספר שני (מב-עב)", "open", True)),
        ("Up", (3, "תהלים מא", "", True)),
    ]
    for key, wanted in steps:
        keys(key)
        wait_for("%s to focus %r" % (key, wanted), lambda: focused_item(tree) == wanted)
        print("after %s: %s" % (key, wanted[1]))
    keys("Escape")
    wait_for("the index to close", lambda: gone("Choose Section"))


def check_search():
    give_reader_the_keyboard()
    keys("alt+F3")
    search = wait_for('"Search"', lambda: dialog("Search"))
    edits = descendants(search, lambda node: node.name == "Pattern")
    if len(edits) != 1 or edits[0].getRole() not in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        fail("no text named Pattern in the search dialog: %r" % [(e.getRoleName(), e.name) for e in edits])
    pictures = descendants(search, lambda node: node.getRole() == pyatspi.ROLE_IMAGE)
    if [picture.name for picture in pictures] != ["Hebrew keyboard"]:
        fail("the keyboard picture: %r" % [picture.name for picture in pictures])
    pattern = edits[0].queryText()
    subprocess.run(["setxkbmap", "il"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "80", "שלום"], check=True)
    subprocess.run(["setxkbmap", "us"], check=True)
    wait_for("the pattern to read שלום", lambda: pattern.getText(0, -1) == "שלום")
    print("search: Pattern reads %r" % pattern.getText(0, -1))
    keys("Escape")
    wait_for("the search dialog to close", lambda: gone("Search"))


def focused_name(frame):
    """The control with the focus; a list's entries and an edit's inner area say so too."""
    focused = descendants(frame, lambda node: node.getState().contains(pyatspi.STATE_FOCUSED)
                          and node.getRole() not in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_FILLER))
    return focused[-1].name if focused else None


def check_font():
    give_reader_the_keyboard()
    keys("ctrl+shift+f")
    font = wait_for('"Font"', lambda: dialog("Font"))
    radios = descendants(font, lambda node: node.getRole() == pyatspi.ROLE_RADIO_BUTTON)
    names = sorted(radio.name for radio in radios)
    if names != ["8-bit Hebrew", "Latin letters", "Unicode Hebrew"]:
        fail("the mapping buttons: %r" % names)
    wait_for("the focus on the face list", lambda: focused_name(font) == "Font")
    # The mapping buttons are one stop, as a group of radio buttons is on the desktop (the arrows
    # move within it); the preview lets Tab and Ctrl+Tab through.
    mappings = ("Latin letters", "8-bit Hebrew", "Unicode Hebrew")
    cycle = [("Tab", ("Size",)), ("Tab", ("Preview",)), ("ctrl+Tab", mappings), ("Tab", ("OK",)), ("Tab", ("Font",))]
    went = []
    for key, wanted in cycle:
        keys(key)
        wait_for("%s to reach %s" % (key, " or ".join(wanted)), lambda: focused_name(font) in wanted)
        went.append(focused_name(font))
    print("font: Tab went %s" % " > ".join(went))
    preview = descendants(font, lambda node: node.name == "Preview")[0].queryText()
    if "\t" in preview.getText(0, -1):
        fail("a tab character went into the preview")
    keys("shift+Tab")
    wait_for("Shift+Tab back to OK", lambda: focused_name(font) == "OK")
    keys("Escape")
    wait_for("the font dialog to close", lambda: gone("Font"))


def main():
    wait_for("the reader on the accessibility bus", reader)
    check_index()
    check_search()
    check_font()


main()
