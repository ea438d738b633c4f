#!/usr/bin/python3
"""Reads one running program through the AT-SPI accessibility bus, as a
screen reader does: only what the program's bridge publishes is seen.

  atspi_tree.py registered PID          succeeds once PID is on the bus
  atspi_tree.py focus-is PID NAME [TEXT]
        succeeds when the focused object of PID is an editable text named
        NAME (and holding TEXT, when given); otherwise says what has focus
  atspi_tree.py window-lines PID TITLE  prints every line a screen reader
        can read inside the window TITLE: names, descriptions, text contents
  atspi_tree.py tree PID                prints the whole tree, for a log
  atspi_tree.py press PID NAME          presses the push button NAME, as a
        screen reader's "activate" does
  atspi_tree.py focused PID             prints the focused object's role and
        name
  atspi_tree.py names PID               prints "role|name|description" of
        every object, one a line
  atspi_tree.py set-text PID NAME TEXT  replaces the text of the editable
        text named NAME, as a screen reader's editing command does
  atspi_tree.py text-requests PID [TITLE]
        asks every text object (of the window TITLE, or of every window) for
        the text before, at and after every offset from 0 to its length, at
        every boundary, and for the attribute run at every offset; fails on
        the first request that gets no answer within REQUEST_SECONDS, an
        answer outside the text, or a run that does not cover the whole text

Each call is a fresh connection, so no cached name or state from an earlier
call can hide a change. The caller bounds how long it waits.
"""
import sys

import pyatspi

# A program that answers at all answers a text request at once; this only
# bounds the wait for one that never does (Qt 6.4's text box looped for ever
# on the word at the end of its text).
REQUEST_SECONDS = 5

BOUNDARIES = {
    pyatspi.TEXT_BOUNDARY_CHAR: "char",
    pyatspi.TEXT_BOUNDARY_WORD_START: "word start",
    pyatspi.TEXT_BOUNDARY_WORD_END: "word end",
    pyatspi.TEXT_BOUNDARY_SENTENCE_START: "sentence start",
    pyatspi.TEXT_BOUNDARY_SENTENCE_END: "sentence end",
    pyatspi.TEXT_BOUNDARY_LINE_START: "line start",
    pyatspi.TEXT_BOUNDARY_LINE_END: "line end",
}


# Roles by their enum rather than by getRoleName(), whose words change with
# at-spi2-core: 2.52 and later name a push button "button".
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
}


def role_name(node):
    return ROLE_NAMES.get(node.getRole(), node.getRoleName())


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    states = sorted(pyatspi.stateToString(s)
                    for s in node.getState().getStates())
    return "%s %r text=%r [%s]" % (role_name(node), node.name,
                                   text_of(node), ", ".join(states))


def focus_is(app, name, text):
    focused = [node for node, _ in walk(app)
               if node.getState().contains(pyatspi.STATE_FOCUSED)]
    if not focused:
        print("nothing has focus")
        return False
    node = focused[0]
    ok = (node.getState().contains(pyatspi.STATE_EDITABLE) and
          node.name == name and (text is None or text_of(node) == text))
    if not ok:
        print("focused: " + describe(node))
    return ok


def window_lines(app, title):
    windows = [w for w in app if w is not None and w.name == title]
    if not windows:
        print("no window named %r; windows: %r"
              % (title, [w.name for w in app if w is not None]),
              file=sys.stderr)
        return False
    for node, _ in walk(windows[0]):
        for said in (node.name, node.description, text_of(node)):
            if said:
                print(said)
    return True


def press(app, name):
    buttons = [node for node, _ in walk(app)
               if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and
               node.name == name]
    if not buttons:
        print("no push button named %r" % name, file=sys.stderr)
        return False
    action = buttons[0].queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        print("%r offers no Press action: %r" % (name, names), file=sys.stderr)
        return False
    return action.doAction(names.index("Press"))


def editable_named(app, name):
    for node, _ in walk(app):
        if (node.name == name and
                node.getState().contains(pyatspi.STATE_EDITABLE)):
            return node
    return None


def text_requests(app, title):
    """Returns the number of requests answered, or None after a failure."""
    pyatspi.setTimeout(REQUEST_SECONDS * 1000, REQUEST_SECONDS * 1000)
    windows = [w for w in app if w is not None and
               (title is None or w.name == title)]
    if not windows:
        print("no window named %r" % title)
        return None
    answered = 0
    objects = 0
    for window in windows:
        for node, _ in walk(window):
            try:
                text = node.queryText()
            except NotImplementedError:
                continue
            objects += 1
            where = "%s %r" % (role_name(node), node.name)
            count = text.characterCount
            whole = text.getText(0, -1)
            for offset in range(count + 1):
                for boundary, boundary_name in BOUNDARIES.items():
                    for request in ("getTextBeforeOffset", "getTextAtOffset",
                                    "getTextAfterOffset"):
                        asked = "%s: %s(%d, %s) on %r" % (
                            where, request, offset, boundary_name, whole)
                        try:
                            got, start, end = getattr(text, request)(
                                offset, boundary)
                        except Exception as error:  # No answer in time.
                            print("%s: no answer: %s" % (asked, error))
                            return None
                        if not (0 <= start <= end <= count and
                                got == whole[start:end]):
                            print("%s answered %r [%d, %d)" % (
                                asked, got, start, end))
                            return None
                        answered += 1
                try:
                    _, start, end = text.getAttributeRun(offset, False)
                except Exception as error:
                    print("%s: no attribute run at %d: %s" % (
                        where, offset, error))
                    return None
                if (start, end) != (0, count):
                    print("%s: the attribute run at %d of %r is [%d, %d), "
                          "not the whole text" % (where, offset, whole,
                                                  start, end))
                    return None
                answered += 1
    print("%d text objects answered %d requests" % (objects, answered))
    return answered


def main(argv):
    command, pid = argv[1], int(argv[2])
    app = application(pid)
    if app is None:
        print("process %d is not on the accessibility bus" % pid,
              file=sys.stderr)
        return 1
    if command == "registered":
        return 0
    if command == "focus-is":
        return 0 if focus_is(app, argv[3],
                             argv[4] if len(argv) > 4 else None) else 1
    if command == "window-lines":
        return 0 if window_lines(app, argv[3]) else 1
    if command == "press":
        return 0 if press(app, argv[3]) else 1
    if command == "focused":
        for node, _ in walk(app):
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                print("%s|%s" % (role_name(node), node.name))
                return 0
        return 1
    if command == "names":
        for node, _ in walk(app):
            print("%s|%s|%s" % (role_name(node), node.name,
                                node.description))
        return 0
    if command == "set-text":
        node = editable_named(app, argv[3])
        if node is None:
            print("no editable text named %r" % argv[3], file=sys.stderr)
            return 1
        return 0 if node.queryEditableText().setTextContents(argv[4]) else 1
    if command == "text-requests":
        title = argv[3] if len(argv) > 3 else None
        return 0 if text_requests(app, title) is not None else 1
    if command == "tree":
        for node, depth in walk(app):
            print("  " * depth + describe(node))
        return 0
    print("unknown command " + command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
