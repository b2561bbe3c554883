#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Walks the learning window's lookout as a screen reader sees it over AT-SPI: its view found by its tab, its
# controls by their names, the lights in view read as a list, under way pressed on and off. Run by
# WALK=lookout_walk.py tests/accessibility/run.sh.
import sys

import pyatspi

from atspi_check import application, check, failures, find, nodes, press, settle


def main():
    app = application("vardelume")
    press(find(app, "Quiz and chart lights", "push button"))
    settle(2)
    learning = find(app, "Vardelume Learning", "frame")
    check(learning is not None, "the learning window opens")
    tab = find(learning, "Lookout", "page tab")
    check(tab is not None, "the learning window has a 'Lookout' tab")
    action = tab.queryAction()
    print("the tab's actions: %s" % [action.getName(i) for i in range(action.nActions)])
    action.doAction(0)
    settle(1)
    for name, role in [("Vessel position", "text"), ("Heading", "spin button"), ("Speed", "spin button"),
                       ("Height of eye", "spin button"), ("Visibility", "spin button"), ("A minute back", "push button"),
                       ("A minute on", "push button"), ("Horizon", "filler")]:
        node = find(learning, name, role)
        check(node is not None and node.getState().contains(pyatspi.STATE_SHOWING),
              "the lookout shows %r as %s" % (name, role))
    # A combo box is named by what it shows; its label names what it chooses.
    for label, shown in [("Field", "180°"), ("Rate", "Real time")]:
        boxes = [n for n in nodes(learning) if n.getRoleName() == "combo box"
                 and any(t.name.replace("&", "") == label for r in n.getRelationSet()
                         if r.getRelationType() == pyatspi.RELATION_LABELLED_BY
                         for t in (r.getTarget(i) for i in range(r.getNTargets())))]
        check(len(boxes) == 1, "a combo box labelled %r (showing %r)" % (label, boxes[0].name if boxes else None))
    lights = find(learning, "Lights in view from the lookout", "list")
    check(lights is not None, "the lights in view are a list")
    if lights is not None:
        said = [lights[i].name for i in range(lights.childCount)]
        print("the list says: %s" % said)
        check(len(said) > 0 and all(s for s in said), "every line of the list says something")
        check(all("bearing" in s for s in said) or said == ["No light in view from here tonight"],
              "each line names a light by its bearing, or says the horizon is empty")
    under_way = [n for n in nodes(learning) if n.name == "Under way" and n.getRoleName() in ("push button", "toggle button", "check box")]
    check(len(under_way) == 1, "'Under way' is a button")
    if under_way:
        press(under_way[0])
        settle()
        check(under_way[0].getState().contains(pyatspi.STATE_CHECKED), "'Under way' is on once pressed")
        press(under_way[0])
        settle()
        check(not under_way[0].getState().contains(pyatspi.STATE_CHECKED), "and off again")
    if failures:
        sys.exit("%d failed" % len(failures))
    print("all passed")


if __name__ == "__main__":
    main()
