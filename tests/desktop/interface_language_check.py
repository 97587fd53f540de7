"""What a screen reader finds over AT-SPI in a running reader, in the language the test expects:
the names of the menu bar's menus and their order across the bar (the menus' items are checked on
the widgets, where no open popup can hold the keyboard), and
the caption of the Go To dialog once it is open, and the Find All dialog's check boxes, mirrored
under Hebrew. It opens the dialogs itself through
the keyboard (xdotool), in one connection to the accessibility bus.
Usage: interface_language_check.py hebrew|english WINDOW_ID Prints what it saw; exits 1 on the first thing that is not so."""
import subprocess
import sys
import time

import pyatspi

WAIT_SECONDS = 15
EXPECTED = {
    "english": {"menus": ["File", "Go"], "go_to": "Go To", "find_all": "Find All",
                "checks": ["Final letters match their plain forms", "Whole words"]},
    "hebrew": {"menus": ["קובץ", "מעבר"], "go_to": "מעבר אל", "find_all": "מציאת הכול",
               "checks": ["אותיות סופיות כאותיות רגילות", "מילים שלמות"]},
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


def check_find_all(application, expected, right_to_left):
    """The two check boxes by name, the one the template puts first on the right under Hebrew."""
    dialog = wait_for("the Find All dialog", lambda: frame_named(application, lambda name: name == expected["find_all"]))
    boxes = {box.name: box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
             for box in pyatspi.findAllDescendants(dialog, lambda node: node is not None
                                                   and node.getRole() == pyatspi.ROLE_CHECK_BOX)}
    print("check boxes:", boxes)
    first, second = expected["checks"]
    if first not in boxes or second not in boxes:
        fail(f"the Find All dialog's check boxes are {list(boxes)}")
    if (boxes[first] > boxes[second]) != right_to_left:
        fail("the Find All dialog is " + ("" if right_to_left else "not ") + "laid out from the left")


def focus(window):
    """A click gives the main window the keyboard (there is no window manager to do it)."""
    subprocess.run(["xdotool", "mousemove", "--window", window, "200", "200", "click", "1"], check=True)
    wait_for("the keyboard on the main window", lambda: True if subprocess.run(
        ["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip() == window else None)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def main():
    language, window = sys.argv[1], sys.argv[2]
    expected = EXPECTED[language]
    right_to_left = language == "hebrew"
    application = wait_for("an application named Orvanel on the accessibility bus", reader)
    main_frame = wait_for("the main window", lambda: frame_named(application, lambda name: name.endswith("Orvanel")))
    bar = pyatspi.findDescendant(main_frame, lambda node: node is not None and node.getRole() == pyatspi.ROLE_MENU_BAR)
    if bar is None:
        fail("no menu bar in the main window")
    menus = [menu for menu in bar if menu is not None]
    names = [without_mnemonic(menu.name) for menu in menus]
    print("menus:", names)
    if names != expected["menus"]:
        fail(f"the menu bar's menus are {names}, not {expected['menus']}")
    first, second = (menu.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for menu in menus[:2])
    print("first menu at", first.x, "second at", second.x)
    if (first.x > second.x) != right_to_left:
        fail("the menu bar runs " + ("right to left" if first.x > second.x else "left to right"))
    focus(window)
    key("ctrl+f")
    check_find_all(application, expected, right_to_left)
    key("Escape")
    focus(window)
    key("ctrl+g")
    dialog = wait_for("the Go To dialog", lambda: frame_named(application, lambda name: name == expected["go_to"]))
    print("dialog:", dialog.name)
    key("Escape")


main()
