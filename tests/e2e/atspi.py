#!/usr/bin/python3
"""The running program as a screen reader sees it, through AT-SPI.

The functions find the program's windows and controls in the accessibility tree and read
or press them; the commands at the end are the checks of the end-to-end scenarios.
Debian's own python3 is named, as python3-pyatspi installs for it alone.

Usage: atspi.py COMMAND [ARGUMENT...]
  wait-window TITLE             waits until the program shows a window of that title
  describes TITLE               every setting-bearing control of that window has a name and
                                a description; prints them, one "name | description" a line
  role TITLE ROLE               the window's role is ROLE (as pyatspi spells it: dialog, frame)
  says TITLE ROLE TEXT          the window has that role and its description holds TEXT
  names TITLE NAME...           the window holds controls of these names
  press TITLE NAME              the control's first action (a click)
  focused TITLE                 prints the name of the window's control that has the focus
  focused-role TITLE            prints the role of the window's control that has the focus
  focus TITLE NAME              gives the control the keyboard focus
  tabs TITLE NAME=HEIGHT...     presses each named page tab through AT-SPI: it is then the one
                                selected tab, and the window's height follows the tab's fixed
                                height (in twips, at 96 dpi)
  walk TITLE NAME...            from each named page tab, Tab (xdotool) goes through every
                                enabled control shown on that tab, in screen order, and back
"""
import subprocess
import sys
import time

import pyatspi

APP_NAME = "Ambrel"

# The roles of the controls that show a setting.
SETTING_ROLES = {
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PUSH_BUTTON,
}
# The controls of the window that act rather than show or choose a setting, the field that
# shows the font size while the window is resized by its corner, and the About panel, whose
# buttons open web pages.
NOT_SETTINGS = {"Save", "Help", "Close", "Enable Corner Resize", "Current font"}
ABOUT_PANEL = "About"


class Failure(Exception):
    pass


def wait_for(condition, seconds=10.0, what="the condition"):
    end = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # a node that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.2)


def application(name=APP_NAME):
    """The program's node on the desktop."""
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for(find, what="the application " + name)


def windows(app=None):
    app = app or application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window(title, seconds=10.0):
    """The program's shown top-level window of that title."""
    def find():
        for w in windows():
            if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return wait_for(find, seconds, "the window \"%s\"" % title)


def descendants(node, skip=lambda n: False):
    """Every node below this one, depth first in the tree's order, leaving out the subtrees
    that skip picks."""
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None or skip(child):
            continue
        yield child
        yield from descendants(child, skip)


def find(node, name, roles=None):
    for n in descendants(node):
        if n.name == name and (roles is None or n.getRole() in roles):
            return n
    raise Failure("no \"%s\" in \"%s\"" % (name, node.name))


def focused(win):
    """The control of a window that holds the keyboard focus, or None."""
    for n in descendants(win, lambda n: not n.getState().contains(pyatspi.STATE_SHOWING)):
        if n.getState().contains(pyatspi.STATE_FOCUSED):
            return n
    return None


def press(node):
    action = node.queryAction()
    if action.nActions < 1:
        raise Failure("\"%s\" has no action" % node.name)
    action.doAction(0)


def setting_controls(win):
    """The controls of a preferences window that show or choose a setting, on every tab."""
    def about(n):
        return n.name == ABOUT_PANEL and n.getRole() not in SETTING_ROLES
    return [n for n in descendants(win, about)
            if n.getRole() in SETTING_ROLES and n.name not in NOT_SETTINGS]


def command_describes(title):
    controls = setting_controls(window(title))
    if len(controls) < 30:
        raise Failure("only %d setting controls found" % len(controls))
    missing = []
    for c in controls:
        print("%s | %s" % (c.name, c.description))
        if not c.name.strip() or not c.description.strip():
            missing.append("%s (%s)" % (c.name or "?", c.getRoleName()))
    if missing:
        raise Failure("without a name or a description: " + ", ".join(missing))


def command_role(title, role):
    w = window(title)
    if w.getRoleName() != role:
        raise Failure("\"%s\" has the role %s, not %s" % (title, w.getRoleName(), role))


def command_says(title, role, text):
    command_role(title, role)
    description = window(title).description
    if text not in description:
        raise Failure("\"%s\" says \"%s\", without \"%s\"" % (title, description, text))


def command_names(title, *names):
    w = window(title)
    for name in names:
        find(w, name)


def command_press(title, name):
    press(find(window(title), name))


def command_focused(title, what=lambda control: control.name):
    control = focused(window(title))
    if control is None:
        raise Failure("no control of \"%s\" has the focus" % title)
    print(what(control))


def command_focus(title, name):
    if not find(window(title), name).queryComponent().grabFocus():
        raise Failure("\"%s\" did not take the focus" % name)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def page_tab(win, name):
    return find(win, name, {pyatspi.ROLE_PAGE_TAB})


def selected_tabs(win):
    return [n.name for n in descendants(win)
            if n.getRole() == pyatspi.ROLE_PAGE_TAB and n.getState().contains(pyatspi.STATE_SELECTED)]


def height(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height


TWIPS_PER_PIXEL = 15  # at 96 dpi


def command_tabs(title, *tabs):
    """Each tab's press shows it; the window is then as high as that tab's fixed height and
    the same margins as every other tab take."""
    win = window(title)
    margin = None
    for entry in tabs:
        name, twips = entry.rsplit("=", 1)
        fixed = round(int(twips) / TWIPS_PER_PIXEL)
        press(page_tab(win, name))
        wait_for(lambda: selected_tabs(win) == [name], 5, "\"%s\" to be the one selected tab" % name)
        if margin is None:
            margin = wait_for(lambda: height(win) - fixed, 5, "the window's height")
        try:
            wait_for(lambda: abs(height(win) - fixed - margin) <= 2, 5, "the height")
        except Failure:
            raise Failure("on \"%s\" (%d px) the window is %d px high; the first tab's margin was %d"
                          % (name, fixed, height(win), margin))
        print("%s %d" % (name, height(win)))


def box(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def label(node):
    return "%s \"%s\" at %s" % (node.getRoleName(), node.name, box(node))


def tab_stops(win):
    """The enabled, focusable controls shown in the window, leaving out the strip's tabs (one
    Tab stop among them, the selected one) and the insides of controls."""
    stops = []
    for n in descendants(win, lambda n: not showing(n)):
        state = n.getState()
        if n.getRole() == pyatspi.ROLE_PAGE_TAB:
            continue
        if state.contains(pyatspi.STATE_FOCUSABLE) and state.contains(pyatspi.STATE_ENABLED):
            stops.append(n)
    return stops


def in_screen_order(a, b):
    """Whether b comes after a, reading top to bottom and, within a row, left to right."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    same_row = by < ay + ah and ay < by + bh
    return bx > ax if same_row else by > ay


def command_walk(title, *names):
    win = window(title)
    for name in names:
        tab = page_tab(win, name)
        press(tab)
        wait_for(lambda: selected_tabs(win) == [name], 5, "\"%s\" to be selected" % name)
        if not tab.queryComponent().grabFocus():
            raise Failure("\"%s\" did not take the focus" % name)
        wait_for(lambda: focused(win) is not None and focused(win).name == name, 5, "the focus on \"%s\"" % name)
        expected = {box(n): n for n in tab_stops(win)}
        walked = []
        for _ in range(len(expected) + 5):
            before = box(focused(win))
            subprocess.run(["xdotool", "key", "Tab"], check=True)
            now = wait_for(lambda: focused(win) is not None and box(focused(win)) != before and focused(win),
                           5, "Tab to move the focus on \"%s\"" % name)
            if now.getRole() == pyatspi.ROLE_PAGE_TAB:
                if now.name != name:
                    raise Failure("Tab came back to the strip at \"%s\", not \"%s\"" % (now.name, name))
                break
            walked.append(now)
        else:
            raise Failure("Tab never came back to the strip from \"%s\"" % name)
        boxes = [box(n) for n in walked]
        missed = [label(n) for b, n in expected.items() if b not in boxes]
        if missed:
            raise Failure("on \"%s\" Tab never reached: %s" % (name, ", ".join(missed)))
        for a, b in zip(walked, walked[1:]):
            if not in_screen_order(box(a), box(b)):
                raise Failure("on \"%s\" Tab goes from %s back to %s" % (name, label(a), label(b)))
        print("%s: %s" % (name, " > ".join(n.name or n.getRoleName() for n in walked)))


def main(argv):
    commands = {
        "wait-window": lambda title: window(title),
        "describes": command_describes,
        "role": command_role,
        "says": command_says,
        "names": command_names,
        "press": command_press,
        "focused": command_focused,
        "focused-role": lambda title: command_focused(title, lambda control: control.getRoleName()),
        "focus": command_focus,
        "tabs": command_tabs,
        "walk": command_walk,
    }
    if len(argv) < 2 or argv[1] not in commands:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        commands[argv[1]](*argv[2:])
    except Failure as failure:
        print("atspi.py %s: %s" % (argv[1], failure), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
