#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the quiz of the learning window as a screen reader does, over AT-SPI alone: the Quiz command starts
# the deck (the question has the focus, the lamp plays), the tone on, every deck opened, its question heard,
# an answer pressed until it counts (once the light has played a whole period) and the result heard; a
# mark's picture asked is heard as what the eye sees, named only once answered. Run by
# tests/accessibility/run.sh.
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


def lamp(app):
    return find(app, "Quiz lamp", "image") or find(app, "Quiz lamp", "panel") or find(app, "Quiz lamp", "filler")


def lamp_states(app, seconds=3.0):
    """What the lamp tells over a few seconds: more than one state while it plays."""
    node = lamp(app)
    states = set()
    end = time.time() + seconds
    while node is not None and time.time() < end:
        states.add(node.description)
        time.sleep(0.1)
    return states


def shown_choice(app):
    for node in nodes(app):
        try:
            if node.getRoleName() == "push button" and node.description.endswith("Key 1.") and showing(node):
                return node
        except Exception:
            pass
    return None


def result_heard(app):
    result = focused(app)
    if result is not None and (result.name.startswith("Right") or result.name.startswith("Not")):
        return result
    return None


def answer_with(app, choice, seconds=40):
    """Presses the choice until it counts: an answer counts once the light has played one whole period."""
    end = time.time() + seconds
    while choice is not None and time.time() < end:
        press(choice)
        time.sleep(1)
        result = result_heard(app)
        if result is not None:
            return result
        time.sleep(1)
    return None


def mark_to_name(app):
    for node in nodes(app):
        try:
            if node.getRoleName() == "image" and node.name == "The mark to name" and showing(node):
                return node
        except Exception:
            pass
    return None


def walk_marks_by_day(app):
    """Answers on in the Marks deck until a mark's picture is asked; it is named only once answered."""
    picture = mark_to_name(app)
    for asked in range(8):
        if picture is not None:
            break
        press(find(app, "Next", "push button"))
        time.sleep(1)
        picture = mark_to_name(app)
        if picture is None and answer_with(app, shown_choice(app)) is None:
            break
    check(picture is not None and picture.description != "",
          "Marks: the picture asked is the mark to name, heard as: %s" % (picture.description if picture else None))
    if picture is None:
        return
    seen = picture.description
    check(answer_with(app, shown_choice(app)) is not None, "Marks: the picture's question is answered")
    named = [n for n in nodes(app) if n.getRoleName() == "image" and n.description == seen
             and n.name not in ("", "The mark to name")]
    check(bool(named), "Marks: answered, the picture is named: %s" % (named[0].name if named else None))


def next_question(app):
    """Goes on to another question: the one asked is answered first where it offers choices."""
    choice = shown_choice(app)
    if choice is not None:
        answer_with(app, choice)
    press(find(app, "Next", "push button"))
    time.sleep(1.5)


def until(app, wanted, tries=6):
    """Asks on until a question is as wanted: a deck draws its questions at random, and some (a light
    recalled from its name, a light to find on the chart) neither play the lamp nor offer choices."""
    for _ in range(tries):
        if wanted():
            return True
        next_question(app)
    return wanted()


app = application("vardelume")
quiz = first(app, "push button", ["Quiz and chart lights", "Quiz"])
check(quiz is not None, "the Quiz command is on the bus")
press(quiz)
time.sleep(2)
question = focused(app)
check(question is not None and question.name.endswith("?"),
      "the Quiz command puts the focus on the question: %s" % (question.name if question else None))
states = lamp_states(app)
asked = question.name if question else ""
if len(states) <= 1 and asked.startswith("From memory"):
    # A light recalled from its name plays nothing until answered: the next question that plays does.
    until(app, lambda: not focused(app).name.startswith("From memory"))
    states = lamp_states(app)
check(len(states) > 1, "the Quiz command plays the lamp: %s" % sorted(states))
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
    until(app, lambda: shown_choice(app) is not None)
    choice = shown_choice(app)
    check(choice is not None, "%s: the first choice is heard: %s / %s"
          % (deck, choice.name if choice else None, choice.description if choice else None))
    result = answer_with(app, choice)
    check(result is not None, "%s: the result is heard: %s" % (deck, result.name if result else None))
    if deck == "Marks":
        walk_marks_by_day(app)
node = lamp(app)
check(node is not None, "the lamp says what it shows: %s" % (node.description if node else None))
sys.exit(1 if failures else 0)
