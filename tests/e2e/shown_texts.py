#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a program's windows show, read from its accessible tree, for an
end-to-end script to check what a label or a list holds where no key gives
it out. Runs on the session bus of the script (tests/infra/session-bus.sh),
which starts the accessibility bus of at-spi2-core on demand.
  shown_texts.py on
      says on the session bus that assistive technologies are on
      (org.a11y.Status IsEnabled), as a desktop does when the user turns
      them on; a Qt program started afterwards opens itself to the
      accessibility bus.
  shown_texts.py <process id>
      prints what the windows of that process show on the screen, one
      object a line: its role, a tab and its name; an item of a list or a
      table as the list's name, a tab and the item's. Objects not showing
      (a hidden list, say) are left out. Prints nothing while the program is
      not on the accessibility bus yet.
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

ITEMS = {pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL}


def turn_on():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def showing(obj):
    try:
        return obj.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:  # an object that went away meanwhile
        return False


def lines(obj, holder=""):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None or not showing(child):
            continue
        role = child.getRole()
        if role in ITEMS:
            yield "%s\t%s" % (holder, child.name)
        else:
            yield "%s\t%s" % (child.getRoleName(), child.name)
        yield from lines(child, child.name if role in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE) else holder)


def main():
    if sys.argv[1:] == ["on"]:
        turn_on()
        return
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            for line in lines(app):
                print(line)


if __name__ == "__main__":
    main()
