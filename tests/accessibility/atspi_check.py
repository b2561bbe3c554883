#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the running trainer as a screen reader sees it over AT-SPI: every control is found by its name and
# role, and pressing it through its action does what a click does. Run by tests/accessibility/run.sh.
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what)
    if not condition:
        failures.append(what)


def application(name, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit("no application %s on the accessibility bus" % name)


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        try:
            stack.extend(node[i] for i in range(node.childCount))
        except Exception:
            pass


def find(app, name, role):
    for node in nodes(app):
        try:
            if node.name == name and node.getRoleName() == role:
                return node
        except Exception:
            pass
    return None


def press(node):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, action_name in enumerate(names):
        if action_name.lower() in ("press", "click", "toggle"):
            return action.doAction(i)
    raise RuntimeError("no press among %s" % names)


def set_text(node, text):
    editable = node.queryEditableText()
    editable.setTextContents(text)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def settle(seconds=0.4):
    time.sleep(seconds)


def main():
    app = application("vardelume")
    print("top level: %s" % [(w.name, w.getRoleName()) for w in app])
    window = find(app, "Tarrowby Vardelume", "frame")
    check(window is not None, "main window 'Tarrowby Vardelume' as frame")

    expected = [
        ("Characteristic", "text"), ("Colour letters", "text"), ("Period in seconds", "text"),
        ("Go", "push button"), ("Repeat", "push button"), ("Clear", "push button"),
        ("Repeat once", "radio button"), ("Repeat five times", "radio button"), ("Repeat ten times", "radio button"),
        ("Lights", "push button"), ("Port traffic signals", "push button"), ("Cardinal buoy lights", "push button"),
        ("Help", "push button"), ("About Vardelume", "push button"), ("Exit", "push button"),
        ("Lamp", "image"), ("Characteristics", "label"),
        ("North cardinal lamp", "push button"), ("East cardinal lamp", "push button"),
        ("South cardinal lamp", "push button"), ("West cardinal lamp", "push button"),
        ("Quick", "radio button"), ("Very Quick", "radio button"), ("Topmark of the north buoy", "image"),
        ("Serious emergency signal, top lamp", "push button"),
        ("Vessels shall not proceed signal, middle lamp", "push button"),
        ("Exemption to specific orders signal, exemption lamp", "push button"),
    ]
    found = {}
    for name, role in expected:
        node = find(app, name, role)
        found[name] = node
        check(node is not None, "found %r as %s" % (name, role))

    # The characteristic label names its field.
    field = found["Characteristic"]
    if field is not None:
        labels = [t for r in field.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for t in (r.getTarget(i) for i in range(r.getNTargets()))]
        check(any(l.name == "Characteristics" for l in labels), "'Characteristic' is labelled by 'Characteristics'")

    # Tooltips reach the screen reader as descriptions of the pictures.
    for name, tip in [("Help", "Help (F1)"), ("Exit", "Exit (Ctrl+Q)"), ("About Vardelume", "About Vardelume")]:
        node = found[name]
        check(node is not None and node.description == tip, "%r describes itself as %r (got %r)"
              % (name, tip, node.description if node else None))

    # Type a light, press Go: the lamp tells what plays.
    set_text(found["Characteristic"], "fl(3)")
    set_text(found["Colour letters"], "r")
    set_text(found["Period in seconds"], "10")
    settle()
    press(found["Go"])
    settle()
    lamp = find(app, "Lamp", "image")
    check(lamp.description == "Fl(3), red, 10 s: period 1 of 5",
          "after Go the lamp says %r" % lamp.description)
    check(text_of(found["Characteristic"]) == "Fl(3)", "Go capitalised the characteristic")

    # Clear empties the fields while the light goes on.
    press(found["Clear"])
    settle()
    check(text_of(found["Characteristic"]) == "" and text_of(found["Colour letters"]) == "",
          "Clear emptied the fields")

    # Repeat once, then Go on an unknown light: no light, a hint.
    set_text(found["Characteristic"], "xyz")
    settle()
    found["Repeat once"].queryAction().doAction(0)
    settle()
    check(found["Repeat once"].getState().contains(pyatspi.STATE_CHECKED), "'Repeat once' became checked")
    press(found["Go"])
    settle()
    hints = [n for n in nodes(app) if n.getRoleName() == "tool tip" and "not a light the trainer knows" in n.name]
    check(len(hints) == 1 and hints[0].getState().contains(pyatspi.STATE_SHOWING) and "F1" in hints[0].name,
          "a hint is showing after Go on xyz: %r" % (hints[0].name if hints else None))
    check(lamp.description == "", "nothing plays on xyz (lamp description %r)" % lamp.description)

    # The cardinal panel opens and its east lamp plays.
    press(found["Cardinal buoy lights"])
    settle(1.5)
    east = find(app, "East cardinal lamp", "push button")
    check(east.getState().contains(pyatspi.STATE_SHOWING), "the cardinal panel shows its lamps")
    press(east)
    settle()
    check(text_of(found["Period in seconds"]) == "10", "the east light plays (period shows %r)"
          % text_of(found["Period in seconds"]))
    north = find(app, "North cardinal lamp", "push button")
    check(not north.getState().contains(pyatspi.STATE_ENABLED), "the other lamps take no press while it plays")

    # The port traffic panel: a signal's lamp shows its meaning.
    press(found["Port traffic signals"])
    settle(1.5)
    lamp22 = find(app, "Vessels shall not proceed signal, middle lamp", "push button")
    press(lamp22)
    settle()
    meaning = [n for n in nodes(app) if n.getRoleName() == "label" and n.name.startswith("Vessels shall not proceed.")]
    check(len(meaning) == 1, "the shall-not-proceed signal shows its meaning")

    # Back to the lights view: fields emptied.
    press(found["Lights"])
    settle(1.5)
    check(not east.getState().contains(pyatspi.STATE_SHOWING), "Lights hides the panels")

    # The Quiz command opens the learning window (its quiz is walked by quiz_walk.py).
    press(find(app, "Quiz and chart lights", "push button"))
    settle(2)
    check(find(app, "Vardelume Learning", "frame") is not None, "Quiz opens the learning window")

    # About opens its window, its flag closes it.
    press(found["About Vardelume"])
    settle(1)
    about = find(app, "Tarrowby Software", "frame")
    check(about is not None, "About opens 'Tarrowby Software'")
    if about is not None:
        legal = find(about, "Legal notice", "push button")
        check(legal is not None, "the about window's 'Legal notice' is a button")
        press(legal)
        settle(1)
        legals = find(app, "Tarrowby Legal Matters", "frame")
        check(legals is not None, "'Legal notice' opens 'Tarrowby Legal Matters'")
        if legals is not None:
            press(find(legals, "Close", "push button"))
            settle(1)
            check(find(app, "Tarrowby Legal Matters", "frame") is None, "its 'Close' closes the legal notice")
        press(find(about, "Close", "push button"))
        settle(1)
        check(find(app, "Tarrowby Software", "frame") is None, "its 'Close' closes the about window")

    # Help opens the help window.
    press(found["Help"])
    settle(1)
    check(find(app, "Vardelume Help", "frame") is not None, "Help opens 'Vardelume Help'")

    # Exit ends the program.
    press(found["Exit"])
    settle(1.5)
    gone = all(a is None or a.name != "vardelume" for a in pyatspi.Registry.getDesktop(0))
    check(gone, "Exit ended the program")

    print("%d checks failed" % len(failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
