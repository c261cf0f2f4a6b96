#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the drill by keys and listens to it as a screen reader does.

Runs inside a D-Bus session of its own (screen_reader_run.sh starts it) on an
X display of its own. It says on the session bus that a screen reader is
running, as a screen reader does when it starts, so that the program opens
its accessibility to the AT-SPI bus; then it starts the program, walks its
accessible tree and hears its events through pyatspi while xdotool types:
start, a right answer, a wrong answer, Enter in an empty quotient, quit.

What it takes as "read" is what a screen reader such as Orca says:
  - for a control: its name, then what it holds (the text of an entry, the
    value of a control with a value, a label's text where it differs from
    the name), then its description;
  - when the focus lands on a control: that control;
  - when a window or dialog becomes active: its name and description, then
    the labels and pictures in it (a dialog is read whole as it opens);
  - when a control's name, value or description changes: that control.
Every check of a step is made and reported; the run fails if any failed.
The text heard at each step is written to the transcript.
  screen_reader.py <program> <transcript file>
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402
from keyed_run import KeyedRun  # noqa: E402

PROGRAM, TRANSCRIPT = sys.argv[1], sys.argv[2]

MAIN_TITLE = "もくぴた"
ANSWER_PLEASE = "こたえを　いれてね。"
QUIT_QUESTION = "本当に終了しますか"

# The events a screen reader listens to for speech.
EVENTS = [
    "object:state-changed:focused",
    "window:activate",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:value-changed",
    "object:text-changed",
    "object:announcement",
]


def pump():
    """Delivers every event that has arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def within(seconds, condition):
    """Delivers events until condition() holds; False if it never does."""
    end = time.monotonic() + seconds
    while True:
        pump()
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            return None
        time.sleep(0.05)


def interface(obj, query):
    try:
        return getattr(obj, query)()
    except (NotImplementedError, AttributeError):
        return None


def number(value):
    return str(int(value)) if float(value).is_integer() else str(value)


def held(obj):
    """What a control holds: an entry's text, a value, a label's own text."""
    text = interface(obj, "queryText")
    if text is not None:
        content = text.getText(0, -1)
        if content != obj.name:
            return content
        return ""
    value = interface(obj, "queryValue")
    if value is not None:
        return number(value.currentValue)
    return ""


def spoken(obj):
    """What a reader says for one object."""
    try:
        parts = [obj.name, held(obj), obj.description]
    except Exception as error:  # the object has gone while being read
        return "<gone: %s>" % error
    return " ".join(part for part in parts if part)


def said(line):
    """The words of a heard line, without what kind of line it is and the role."""
    line = line.strip()
    for kind in ("focus: ", "window: ", "changed: ", "announced: "):
        if line.startswith(kind):
            line = line[len(kind):]
    if line.endswith(")") and " (" in line:
        line = line[:line.rindex(" (")]
    return line


def role(obj):
    try:
        return obj.getRoleName()
    except Exception:
        return "?"


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def contents(window):
    """The labels and pictures of a window, read as it opens."""
    return [spoken(o) for o in descendants(window)
            if role(o) in ("label", "static", "image", "icon") and showing(o) and spoken(o)]


class Listener:
    def __init__(self):
        self.heard = []      # what the reader says, in order
        self.events = []     # every event, for the transcript
        self.focus = None
        self.active = None
        for kind in EVENTS:
            pyatspi.Registry.registerEventListener(self.on_event, kind)

    def say(self, line):
        self.heard.append(line)

    def on_event(self, event):
        kind, source = event.type, event.source
        self.events.append("%s %s %r" % (kind, role(source), spoken(source)))
        if kind.startswith("object:state-changed:focused"):
            if event.detail1:
                self.focus = source
                self.say("focus: %s (%s)" % (spoken(source), role(source)))
        elif kind.startswith("window:activate"):
            self.active = source
            self.say("window: %s (%s)" % (spoken(source), role(source)))
            for line in contents(source):
                self.say("  " + line)
        elif kind.startswith("object:announcement"):
            self.say("announced: %s" % event.any_data)
        elif kind.startswith(("object:property-change", "object:value-changed")):
            self.say("changed: %s (%s)" % (spoken(source), role(source)))


class Run(KeyedRun):
    def __init__(self):
        super().__init__("a11y", TRANSCRIPT, 50)
        self.listener = Listener()
        self.mark = 0
        self.program = None
        self.app = None
        self.window = None

    # --- the program and its windows

    def start(self, log):
        self.program = self.spawn([PROGRAM], stdout=log, stderr=subprocess.STDOUT)

        def registered():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.program.pid:
                    return app
            return None

        self.app = within(30, registered)
        if self.app is None:
            self.abort("the program did not appear on the accessibility bus")
        self.window = within(30, lambda: self.find_window(MAIN_TITLE))
        if self.window is None:
            self.abort("no window %s in the accessible tree" % MAIN_TITLE)

    def find_window(self, title):
        for i in range(self.app.childCount):
            window = self.app.getChildAtIndex(i)
            if window is not None and window.name == title and showing(window):
                return window
        return None

    def find(self, predicate, root=None):
        for obj in descendants(root or self.window):
            if predicate(obj):
                return obj
        return None

    def entry(self, name):
        obj = self.find(lambda o: role(o) == "text" and o.name == name and showing(o))
        if obj is None:
            self.abort("no entry named %s" % name)
        return obj

    def entry_text(self, name):
        return self.entry(name).queryText().getText(0, -1)

    def entry_number(self, name):
        """The number a control shows, read as the pupil sees it."""
        obj = self.find(lambda o: o.name.split(" ")[0] == name and showing(o))
        if obj is None:
            self.abort("nothing named %s" % name)
        text = interface(obj, "queryText")
        return int(text.getText(0, -1) if text is not None else obj.name.split(" ")[1])

    def give_keyboard(self):
        # No window manager runs on this display to give the new window the
        # keyboard; do its part.
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^%s$" % MAIN_TITLE],
                               capture_output=True, text=True, timeout=30)
        window = found.stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=30)

    def settle(self):
        """Waits until every event the program sent so far has been heard:
        a call answered by the program comes after the events it sent."""
        self.app.get_process_id()
        interface(self.entry("こたえ"), "queryText").characterCount
        pump()

    def focused_on(self, name):
        def landed():
            focus = self.listener.focus
            return focus is not None and focus.name == name and focus.getState().contains(pyatspi.STATE_FOCUSED)
        return within(30, landed)

    def active_dialog(self, previous=None):
        def opened():
            window = self.listener.active
            if window is not None and window != previous and window.name != MAIN_TITLE and showing(window):
                return window
            return None
        return within(30, opened)

    # --- steps and checks

    def step(self, title):
        self.settle()
        heard = self.listener.heard[self.mark:]
        self.mark = len(self.listener.heard)
        return super().step(title, heard)

    def tree(self, root=None):
        return [spoken(o) for o in descendants(root or self.window) if showing(o)]

    def check_read(self, lines, text, what):
        self.check(any(said(line) == text for line in lines), what + ': "%s"' % text)

    def record_tree(self, title, root=None):
        self.transcript.append("  -- %s, read control by control:" % title)
        for obj in descendants(root or self.window):
            state = "" if showing(obj) else " [hidden]"
            self.transcript.append("     %s (%s)%s" % (spoken(obj) or "<no name>", role(obj), state))

    def write_outputs(self):
        self.transcript.append("")
        self.transcript.append("== events received")
        self.transcript.extend("  " + line for line in self.listener.events)
        self.say("transcript %s" % TRANSCRIPT)

    def passed(self):
        self.say("everything a screen reader needs was read")

    # --- the run

    def play(self, log):
        self.start(log)
        self.give_keyboard()
        if not self.focused_on("れんしゅう　を　はじめる"):
            self.abort("the focus did not land on the start button")
        heard = self.step("the practice window opens")
        self.record_tree("the practice window")
        tree = self.tree()
        self.check_read(tree, "わられるかず", "the empty dividend is read without a number")
        self.check_read(tree, "わるかず", "the empty divisor is read without a number")
        self.check_read(tree, "もんだいすう 0", "the problem tally is read with its number")
        self.check_read(tree, "せいかいすう 0", "the right-answer tally is read with its number")
        hidden = [o for o in descendants(self.window) if not showing(o)]
        self.check(not hidden, "nothing hidden is in the tree (found %d: %s)"
                   % (len(hidden), ", ".join("%s %r" % (role(o), o.name) for o in hidden[:4])))
        unnamed = [o for o in descendants(self.window)
                   if showing(o) and o.getState().contains(pyatspi.STATE_FOCUSABLE) and not o.name]
        self.check(not unnamed, "every control the keyboard reaches has a name")

        self.keys("Return")
        first = self.new_problem("Enter on the start button: the first problem",
                                 "Enter on the start button did not lead to the quotient entry", None, 1, 0, False)
        dialog = self.answer(first, right=True, previous=None)

        self.keys("Return")
        second = self.new_problem("Enter closes the verdict: the next problem", "Enter did not close the verdict",
                                  first, 2, 1, True)
        dialog = self.answer(second, right=False, previous=dialog)

        self.keys("Return")
        self.new_problem("Enter closes the verdict: the third problem", "Enter did not close the verdict",
                         second, 3, 1, False)

        self.keys("Return")
        box = self.active_dialog(dialog)
        if box is None:
            self.abort("Enter in the empty quotient entry opened no message box")
        heard = self.step("Enter in the empty quotient entry: the message box")
        self.message_box(heard, box, ANSWER_PLEASE)
        self.keys("Return")
        if not self.focused_on("こたえ"):
            self.abort("Enter did not close the message box")
        self.step("Enter closes the message box")

        self.keys("Tab", "Tab", "Return")
        box = self.active_dialog(box)
        if box is None:
            self.abort("the quit button asked nothing")
        heard = self.step("the quit button: the question")
        self.message_box(heard, box, QUIT_QUESTION)
        self.keys("Return")
        try:
            status = self.program.wait(30)
        except subprocess.TimeoutExpired:
            self.abort("the program did not end after Yes")
        self.check(status == 0, "the program ended with status 0 (it ended with %d)" % status)
        self.finish()

    def new_problem(self, title, otherwise, previous, problem_no, right_count, right_changed):
        """The step that ends with a new problem shown and the focus in the
        quotient entry; returns the problem as (dividend, divisor)."""
        if not self.focused_on("こたえ"):
            self.abort(otherwise)
        heard = self.step(title)
        problem = self.entry_number("わられるかず"), self.entry_number("わるかず")
        dividend, divisor = problem
        self.problem_on_focus(heard, dividend, divisor, problem_no, right_count)
        tree = self.tree()
        self.check_read(tree, "わられるかず %d" % dividend, "the dividend is read with its number")
        self.check_read(tree, "わるかず %d" % divisor, "the divisor is read with its number")
        self.check_read(tree, "もんだいすう %d" % problem_no, "the problem tally is read with its number")
        self.check_read(tree, "せいかいすう %d" % right_count, "the right-answer tally is read with its number")
        changed = [line for line in heard if line.startswith(("changed:", "announced:"))]
        # A number that stays as it was (the same problem drawn again) has
        # nothing new to tell.
        if previous is None or dividend != previous[0]:
            self.check_read(changed, "わられるかず %d" % dividend, "the new dividend is announced")
        if previous is None or divisor != previous[1]:
            self.check_read(changed, "わるかず %d" % divisor, "the new divisor is announced")
        self.check_read(changed, "もんだいすう %d" % problem_no, "the changed problem tally is announced")
        if right_changed:
            self.check_read(changed, "せいかいすう %d" % right_count, "the changed right-answer tally is announced")
        return problem

    def answer(self, problem, right, previous):
        """Types a right or a wrong answer to `problem` by keys; the step
        ends with its verdict open, which is returned."""
        dividend, divisor = problem
        quotient, remainder = divmod(dividend, divisor)
        typed = quotient if right else quotient + 1
        self.type(str(typed))
        self.check(within(10, lambda: self.entry_text("こたえ") == str(typed)), "the quotient entry holds what was typed")
        # The entry's description, the problem and the tallies, follows what it holds.
        self.check(spoken(self.entry("こたえ")).startswith("こたえ %d " % typed),
                   'the quotient entry is read with what it holds: "%s"' % spoken(self.entry("こたえ")))
        self.keys("Return")
        self.type(str(remainder))
        self.check(within(10, lambda: self.entry_text("あまり") == str(remainder)),
                   "the remainder entry holds what was typed")
        self.check_read(self.tree(), "あまり %d" % remainder, "the remainder entry is read with what it holds")
        self.keys("Return")
        played = "%d ÷ %d = %d あまり %d" % (dividend, divisor, typed, remainder)
        dialog = self.active_dialog(previous)
        if dialog is None:
            self.abort("no verdict dialog opened for " + played)
        self.focused_on("OK")
        heard = self.step("a %s answer (%s): the verdict opens" % ("right" if right else "wrong", played))
        self.record_tree("the verdict dialog", dialog)
        if right:
            self.verdict(heard, dialog, "せいかい", None)
        else:
            self.verdict(heard, dialog, "まちがい", "こたえは[ %d あまり %d ]です。" % (quotient, remainder))
        return dialog

    def problem_on_focus(self, heard, dividend, divisor, problem_no, right_count):
        focus = [line for line in heard if line.startswith("focus: こたえ")]
        expected = " %d わる %d、もんだいすう %d、せいかいすう %d (text)" % (dividend, divisor, problem_no, right_count)
        self.check(any(line.endswith(expected) for line in focus[-1:]),
                   "the problem and the tallies are heard as the focus lands in the quotient entry (heard: %s)"
                   % (focus[-1] if focus else "nothing"))

    def verdict(self, heard, dialog, verdict, answer_line):
        # The dialog as it opens and the labels read with it. (Qt tells of
        # the practice window's activation as the dialog opens; Orca says
        # nothing for it, which tests/a11y/orca_run.py checks.)
        opening = [line for line in heard if line.startswith(("window:", "announced:", "  "))]
        self.check(any(verdict in line for line in opening),
                   'the dialog says "%s" as it opens (it says: %s)' % (verdict, " / ".join(opening) or "nothing"))
        pictures = [o for o in descendants(dialog) if role(o) in ("image", "icon")]
        self.check(bool(pictures) and all(o.name == verdict for o in pictures),
                   'the picture is named "%s" (named: %s)' % (verdict, ", ".join(repr(o.name) for o in pictures)))
        if answer_line is not None:
            self.check(any(line.strip().startswith(verdict + "。" + answer_line) for line in opening),
                       'the answer line is read as the dialog opens, after the verdict: "%s。%s"'
                       % (verdict, answer_line))
        self.check(any(line.startswith("focus: OK") for line in heard), "the focus is on OK")

    def message_box(self, heard, box, text):
        self.check(role(box) == "alert", "the box is a message box (role: %s)" % role(box))
        self.check(any(text in line for line in heard), 'its text is read as it opens: "%s"' % text)


def say_screen_reader_runs():
    """What a screen reader says on the session bus as it starts. A Qt 6.4
    program opens its AT-SPI bridge while this (or IsEnabled) is set on
    org.a11y.Status, whether it was set before the program started or after;
    with neither the program stays off the accessibility bus."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 10000, None)


def main():
    say_screen_reader_runs()
    run = Run()
    with open(os.path.join(os.path.dirname(TRANSCRIPT), "a11y-program.log"), "w") as log:
        try:
            run.play(log)
        except subprocess.CalledProcessError as error:
            run.abort("a key could not be sent: %s" % error)


if __name__ == "__main__":
    main()
