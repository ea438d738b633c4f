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

Each call is a fresh connection, so no cached name or state from an earlier
call can hide a change. The caller bounds how long it waits.
"""
import sys

import pyatspi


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
    return "%s %r text=%r [%s]" % (node.getRoleName(), node.name,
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
    if command == "tree":
        for node, depth in walk(app):
            print("  " * depth + describe(node))
        return 0
    print("unknown command " + command, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
