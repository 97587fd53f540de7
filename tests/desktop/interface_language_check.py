"""What a screen reader finds over AT-SPI in a running reader, in the language the test expects:
the names of the menu bar's menus and of the File menu's items, their order across the bar, and
the caption of the Go To dialog once it is open. Usage: interface_language_check.py hebrew|english
[dialog]. Prints what it saw; exits 1 on the first thing that is not so."""
import sys
import time

import pyatspi

WAIT_SECONDS = 15
EXPECTED = {
    "english": {"menus": ["File", "Go"], "print": "Print...", "go_to": "Go To"},
    "hebrew": {"menus": ["קובץ", "מעבר"], "print": "הדפסה...", "go_to": "מעבר אל"},
}


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    fail("waited for " + what)


def reader():
    for application in pyatspi.Registry.getDesktop(0):
        if application is not None and application.name == "Orvanel":
            return application
    return None


def frame_named(application, test):
    for frame in application:
        if frame is not None and test(frame.name):
            return frame
    return None


def without_mnemonic(name):
    return name.replace("&", "")


def opened_items(application):
    """The names of the items of the menu that is open, or None while none is."""
    for window in application:
        if window is None:
            continue
        items = pyatspi.findAllDescendants(
            window, lambda node: node is not None and node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name != ""
            and node.getState().contains(pyatspi.STATE_SHOWING))
        if items:
            return [without_mnemonic(item.name).split("\t")[0] for item in items]
    return None


def main():
    expected = EXPECTED[sys.argv[1]]
    application = wait_for("an application named Orvanel on the accessibility bus", reader)
    if sys.argv[2:] == ["dialog"]:
        dialog = wait_for("the Go To dialog", lambda: frame_named(application, lambda name: name == expected["go_to"]))
        print("dialog:", dialog.name)
        return
    main_frame = wait_for("the main window", lambda: frame_named(application, lambda name: name.endswith("Orvanel")))
    bar = pyatspi.findDescendant(main_frame, lambda node: node is not None and node.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        fail("no menu bar in the main window")
    menus = [menu for menu in bar if menu is not None]
    names = [without_mnemonic(menu.name) for menu in menus]
    print("menus:", names)
    if names != expected["menus"]:
        fail(f"the menu bar's menus are {names}, not {expected['menus']}")
    # A menu's items are there once it has been opened, as a screen reader's user opens it.
    menus[0].queryAction().doAction(0)
    items = wait_for("the File menu's items", lambda: opened_items(application))
    print("File:", items)
    if expected["print"] not in items:
        fail(f"the File menu holds no {expected['print']}: {items}")
    hebrew_items = [item for item in items if any("\u05d0" <= unit <= "\u05ea" for unit in item)]
    if (len(hebrew_items) == len(items)) != (sys.argv[1] == "hebrew"):
        fail(f"the File menu's items are not all in the expected language: {items}")
    first, second = (menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for menu in menus[:2])
    right_to_left = first.x > second.x
    print("first menu at", first.x, "second at", second.x)
    if right_to_left != (sys.argv[1] == "hebrew"):
        fail("the menu bar runs " + ("right to left" if right_to_left else "left to right"))


main()
