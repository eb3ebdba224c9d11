#!/usr/bin/python3
"""Prints the accessibility tree of the running tovrel window as a screen
reader sees it through AT-SPI: role, name, states of note, and the text of
labels and text boxes, a few rows of the game list.
Usage: accessibility-tree.py [--wait SECONDS]"""

import sys
import time

import pyatspi

NOTABLE_STATES = {
    pyatspi.STATE_FOCUSABLE: "focusable",
    pyatspi.STATE_FOCUSED: "focused",
    pyatspi.STATE_EDITABLE: "editable",
    pyatspi.STATE_READ_ONLY: "read-only",
    pyatspi.STATE_SELECTED: "selected",
}


def find_application(name, wait):
    deadline = time.monotonic() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        if time.monotonic() > deadline:
            sys.exit(f"no application named {name} on the accessibility bus")
        time.sleep(0.5)


def describe(node):
    parts = [node.getRoleName(), repr(node.name)]
    states = node.getState()
    parts += [label for state, label in NOTABLE_STATES.items() if states.contains(state)]
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            parts.append(f"labelled-by {relation.getTarget(0).name!r}")
    try:
        text = node.queryText()
        content = text.getText(0, min(text.characterCount, 60))
        if content and content != node.name:
            parts.append(f"text {content!r}" + ("..." if text.characterCount > 60 else ""))
    except NotImplementedError:
        pass
    return " ".join(parts)


def dump(node, depth, rows_shown):
    print("  " * depth + describe(node))
    shown = 0
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        # A list's rows repeat one pattern: a few are enough.
        if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST) and child.getRole() in (
            pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM):
            shown += 1
            if shown > rows_shown:
                print("  " * (depth + 1) + f"... {node.childCount - index} more")
                break
        dump(child, depth + 1, rows_shown)


def main():
    wait = float(sys.argv[sys.argv.index("--wait") + 1]) if "--wait" in sys.argv else 30
    application = find_application("tovrel", wait)
    dump(application, 0, rows_shown=4)


if __name__ == "__main__":
    main()
