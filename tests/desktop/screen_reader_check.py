"""What a screen reader finds over AT-SPI in a running reader that shows Psalm 119: the page as
text in reading order, and after Page Down the new page, announced as inserted text with the
caret at its start. Prints what it saw; exits 1 on the first thing that is not so."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HEADING = "פרק קיט\nתהלים ספר חמישי\n"
WAIT_SECONDS = 15


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def find_reader():
    deadline = time.time() + WAIT_SECONDS
    while time.time() < deadline:
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == "Orvanel":
                return application
        time.sleep(0.2)
    fail("no application named Orvanel on the accessibility bus")


def find_page(application):
    """The read-only text in the main window (the frame named Orvanel, after the open chapter)."""
    for frame in application:
        if frame is None or not (frame.name == "Orvanel" or frame.name.endswith(" \u2014 Orvanel")):
            continue
        page = pyatspi.findDescendant(frame, lambda node: node is not None and node.getRole() == pyatspi.ROLE_TEXT)
        if page is not None:
            return page
    fail("no text element in the main window")


def read(page):
    text = page.queryText()
    return text.getText(0, text.characterCount)


def main():
    page = find_page(find_reader())
    if not page.getState().contains(pyatspi.STATE_MULTI_LINE) or page.getState().contains(pyatspi.STATE_EDITABLE):
        fail("the page is not read-only multi-line text")
    first = read(page)
    if not first.startswith(HEADING + "א "):
        fail("the first page does not start with the heading and verse 1 as read: %r" % first[:80])
    print("first page: %d lines, starts %r" % (first.count("\n") + 1, first[:40]))
    page.queryText().setCaretOffset(5)

    inserted = []
    carets = []

    def heard(event):
        if event.source != page:
            return
        if event.type.startswith("object:text-changed:insert"):
            inserted.append(event.any_data)
        elif event.type.startswith("object:text-caret-moved"):
            carets.append(event.detail1)
        if inserted and carets:
            pyatspi.Registry.stop()

    def page_down():
        subprocess.run(["xdotool", "key", "Next"], check=True)
        return False

    def give_up():
        pyatspi.Registry.stop()
        return False

    pyatspi.Registry.registerEventListener(heard, "object:text-changed:insert", "object:text-caret-moved")
    GLib.timeout_add(300, page_down)
    GLib.timeout_add(WAIT_SECONDS * 1000, give_up)
    pyatspi.Registry.start()

    second = read(page)
    if second == first or second.startswith(HEADING):
        fail("Page Down did not change the page's text")
    if inserted != [second]:
        fail("the new page was not announced as inserted text: %r" % [t[:40] for t in inserted])
    if carets != [0] or page.queryText().caretOffset != 0:
        fail("the caret did not go to the new page's start: events %r, offset %d"
             % (carets, page.queryText().caretOffset))
    print("after Page Down: %d lines, starts %r, announced, caret at 0" % (second.count("\n") + 1, second[:40]))


main()
