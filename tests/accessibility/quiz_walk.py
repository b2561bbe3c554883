#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the quiz of the learning window as a screen reader does, over AT-SPI alone: the tone on, every
# deck opened, its question heard, an answer pressed and the result heard. Run by tests/accessibility/run.sh.
import sys
import time

import pyatspi

sys.path.insert(0, sys.path[0])
from atspi_check import application, check, failures, find, nodes, press  # noqa: E402


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def focused(app):
    """The control that has the keyboard's focus (the tabs of the views keep a focused state of their own)."""
    for node in nodes(app):
        try:
            if (node.getState().contains(pyatspi.STATE_FOCUSED) and showing(node)
                    and node.getRoleName() not in ("page tab", "page tab list", "frame")):
                return node
        except Exception:
            pass
    return None


def first(app, role, names):
    for name in names:
        node = find(app, name, role)
        if node is not None:
            return node
    return None


app = application("vardelume")
quiz = first(app, "push button", ["Quiz and chart lights", "Quiz"])
check(quiz is not None, "the Quiz command is on the bus")
press(quiz)
time.sleep(2)
tone = find(app, "Tone while lit", "check box")
check(tone is not None, "the tone's switch is heard")
if tone is not None:
    press(tone)
    time.sleep(0.3)
    check(tone.getState().contains(pyatspi.STATE_CHECKED), "the tone is on")
for deck in ["Rhythms", "Marks", "Real lights", "Night passage"]:
    button = first(app, "check box", [deck]) or first(app, "push button", [deck])
    check(button is not None, "deck %s is heard" % deck)
    if button is None:
        continue
    press(button)
    time.sleep(1.5)
    question = focused(app)
    check(question is not None and question.name != "", "%s: the question is heard: %s / %s"
          % (deck, question.name if question else None, question.description if question else None))
    choice = None
    for node in nodes(app):
        try:
            if node.getRoleName() == "push button" and node.description.endswith("Key 1.") and showing(node):
                choice = node
                break
        except Exception:
            pass
    check(choice is not None, "%s: the first choice is heard: %s / %s"
          % (deck, choice.name if choice else None, choice.description if choice else None))
    if choice is None:
        continue
    press(choice)
    time.sleep(1)
    result = focused(app)
    check(result is not None and (result.name.startswith("Right") or result.name.startswith("Not")),
          "%s: the result is heard: %s" % (deck, result.name if result else None))
lamp = find(app, "Quiz lamp", "image") or find(app, "Quiz lamp", "panel") or find(app, "Quiz lamp", "filler")
check(lamp is not None, "the lamp says what it shows: %s" % (lamp.description if lamp else None))
sys.exit(1 if failures else 0)
