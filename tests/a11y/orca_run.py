#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the drill by keys while Orca reads it, and checks what Orca spoke.

Runs inside a D-Bus session and a process namespace of its own
(orca_run.sh starts it) on an X display of its own, Orca started and heard
as orca_keyed_run.py does. The run:
the start button, a walk round the window with Tab and back with Shift+Tab,
a right answer, a wrong answer, Enter in the empty quotient entry, the
results window read line by line with the arrow keys, and the quit. The
problems are the ones Orca read out. What Orca spoke at each step and the
checks land in orca-transcript.txt, its whole debug log in orca-debug.log.
  orca_run.py <program> <output folder> <work folder>
"""
import re
import socket
import subprocess
import sys

from orca_keyed_run import OrcaKeyedRun

PROGRAM, OUT, WORK = sys.argv[1], sys.argv[2], sys.argv[3]


class Run(OrcaKeyedRun):
    def __init__(self):
        super().__init__(OUT, WORK, "orca")

    def new_problem(self, heard, shown, right):
        """The step ends in the quotient entry with a new problem: the entry,
        the problem and both tallies are heard, once each; returns the problem."""
        found = [re.fullmatch(r"(\d+) わる (\d+)、もんだいすう (\d+)、せいかいすう (\d+)\.", u) for u in heard]
        found = [match for match in found if match]
        self.check(len(found) == 1, "the problem and the tallies are heard once (heard %d times)" % len(found))
        if not found:
            self.abort("no problem was heard")
        problem = found[0]
        self.in_order(heard, ["こたえ テキスト.", problem.group(0)], "the quotient entry, then the problem")
        self.check(int(problem.group(3)) == shown and int(problem.group(4)) == right,
                   "the tallies are heard with their numbers: もんだいすう %d、せいかいすう %d" % (shown, right))
        return int(problem.group(1)), int(problem.group(2))

    def answer(self, problem, right):
        """Types an answer to `problem` by keys; the step ends with the
        verdict heard. Returns the answer typed."""
        dividend, divisor = problem
        quotient, remainder = divmod(dividend, divisor)
        typed = quotient if right else quotient + 1
        heard = self.typed("the quotient %d typed" % typed, str(typed))
        self.check(all(utterance.strip().isdigit() for utterance in heard), "only the typed digits are heard")
        heard = self.press("Enter in the quotient entry", "Return", expect="あまり テキスト.")
        self.in_order(heard, ["return ", "あまり テキスト."], "Enter leads to the remainder entry")
        self.typed("the remainder %d typed" % remainder, str(remainder))
        if not right:
            # Away and back: the entry is read with what it holds.
            self.press("Shift+Tab", "shift+Tab", expect="いんさつ プッシュボタン.")
            heard = self.press("Tab back to the remainder entry", "Tab", expect="あまり テキスト")
            self.in_order(heard, ["tab ", "あまり テキスト.", "%d." % remainder], "the entry is read with what it holds")
        played = "%d ÷ %d = %d あまり %d" % (dividend, divisor, typed, remainder)
        heard = self.press("Enter in the remainder entry: a %s answer (%s)" % ("right" if right else "wrong", played),
                           "Return", expect="OK プッシュボタン.")
        self.check("もくぴた フレーム." not in heard, "the practice window is not read again as the verdict opens")
        if right:
            self.in_order(heard, ["こたえ　あわせえ ダイアログ せいかい.", "OK プッシュボタン."],
                          "the right-answer dialog says its verdict, then its button")
            self.once(heard, "せいかい", "the verdict")
        else:
            line = "こたえは[ %d あまり %d ]です。" % (quotient, remainder)
            self.in_order(heard, ["こたえ　あわせ ダイアログ まちがい。" + line, "OK プッシュボタン."],
                          "the wrong-answer dialog says its verdict and the right answer, then its button")
            self.once(heard, "まちがい", "the verdict")
            self.once(heard, line, "the right answer")
        return typed

    def play(self):
        self.start([PROGRAM])
        heard = self.heard("the drill starts", "れんしゅう　を　はじめる プッシュボタン.")
        self.in_order(heard, ["もくぴた フレーム.", "れんしゅう　を　はじめる プッシュボタン."],
                      "the window, then the focused start button")

        # Tab walks once round the window; Shift+Tab goes back.
        for control in ["おわる プッシュボタン.", "はじめから　やりなおす プッシュボタン.", "ほぞん プッシュボタン.",
                        "こたえ　あわせ プッシュボタン.", "いんさつ プッシュボタン.", "あまり テキスト.", "こたえ テキスト.",
                        "れんしゅう　を　はじめる プッシュボタン."]:
            heard = self.press("Tab", "Tab", expect=control)
            self.in_order(heard, ["tab ", control], "Tab: the control")
        heard = self.press("Shift+Tab", "shift+Tab", expect="こたえ テキスト.")
        self.in_order(heard, ["こたえ テキスト."], "Shift+Tab: the control")
        self.press("Tab", "Tab", expect="れんしゅう　を　はじめる プッシュボタン.")

        heard = self.press("Enter on the start button: the first problem", "Return", expect="わる")
        first = self.new_problem(heard, 1, 0)
        self.answer(first, right=True)
        heard = self.press("Enter closes the verdict: the next problem", "Return", expect="わる")
        second = self.new_problem(heard, 2, 1)
        typed = self.answer(second, right=False)
        heard = self.press("Enter closes the verdict: the third problem", "Return", expect="わる")
        self.new_problem(heard, 3, 1)

        heard = self.press("Enter in the empty quotient entry", "Return", expect="OK プッシュボタン.")
        self.in_order(heard, ["こたえを　いれてね。", "OK プッシュボタン."], "the message box says its text")
        heard = self.press("Enter closes the message box", "Return", expect="わる")
        self.new_problem(heard, 3, 1)

        for _ in range(5):
            self.press("Tab", "Tab", expect="プッシュボタン.")
        heard = self.press("Tab", "Tab", expect="いんさつ プッシュボタン.")
        heard = self.press("Enter on いんさつ: the name prompt", "Return", expect="selected")
        self.in_order(heard, ["return ", "名前の入力 ダイアログ.", "名前を入れてください テキスト."],
                      "the name prompt says its title and its prompt")
        spoken = [u for u in heard if u != "return "]
        self.check(spoken[:2] == ["名前の入力 ダイアログ.", "名前を入れてください テキスト."],
                   "the title and the prompt come before the offered name (heard first: %s)"
                   % " / ".join(spoken[:2]))
        # The drill offers the computer's name up to its first dot.
        offered = socket.gethostname().split(".")[0]
        self.in_order(heard, ["名前を入れてください テキスト.", offered + " selected."],
                      "then the offered name, whole and selected")

        heard = self.press("Enter: the results window", "Return", expect="れんしゅう")
        self.in_order(heard, ["けっか ダイアログ.", "けっか　の　ないよう テキスト."],
                      "the results window, then its named report box")
        # The results window comes up before the name prompt goes: the
        # practice window is never active in between, nor read.
        self.check("もくぴた フレーム." not in heard, "the practice window is not read between the two windows")
        self.check(any("あまりのある わりざん の れんしゅう" in u for u in heard), "the report's first line is read")
        # A text change from the report box while Orca has nothing focused
        # (the name prompt just closed) makes Orca take the box as its focus
        # without a word; whether it then still speaks the box as the window
        # opens depends on the order of the window events.
        self.check(not any("けっか　の　ないよう]. Notify: False" in line for line in self.log.lines),
                   "Orca did not take the report box as its focus silently before it opened")
        dividend, divisor = first
        lines = [("the blank line", lambda u: u == "blank"),
                 ("the counts", lambda u: "もんだい数：2" in u and "せいかい数： 1" in u),
                 ("the blank line", lambda u: u == "blank"),
                 ("the first problem, right",
                  lambda u: re.match(r"\[○\]\( 1\) *%d ÷ +%d = +%d あまり" % (dividend, divisor, dividend // divisor), u)),
                 ("the second problem, wrong",
                  lambda u: re.match(r"\[×\]\( 2\) *%d ÷ +%d = +%d あまり" % (second[0], second[1], typed), u))]
        for what, line in lines:
            heard = self.press("Down: " + what, "Down", expect="")
            self.check(len(heard) == 1 and line(heard[0]), "Down reads the next line, %s" % what)
        heard = self.press("Up: the first problem again", "Up", expect="")
        self.check(len(heard) == 1 and lines[3][1](heard[0]), "Up reads the line before")
        self.press("Tab", "Tab", expect="いんさつする プッシュボタン.")
        self.press("Tab", "Tab", expect="おわる プッシュボタン.")
        heard = self.press("Enter on おわる: back in the practice window", "Return", expect="いんさつ プッシュボタン.")
        self.in_order(heard, ["もくぴた フレーム.", "いんさつ プッシュボタン."], "the window, then the focused button")

        for control in ["こたえ　あわせ", "ほぞん", "はじめから　やりなおす", "おわる"]:
            self.press("Shift+Tab", "shift+Tab", expect=control + " プッシュボタン.")
        heard = self.press("Enter on おわる: the question", "Return", expect="プッシュボタン.")
        self.in_order(heard, ["本当に終了しますか."], "the question is read")
        self.keys("Return")
        try:
            status = self.program.wait(30)
        except subprocess.TimeoutExpired:
            self.abort("the drill did not end after Yes")
        self.check(status == 0, "the drill ended with status 0 (it ended with %d)" % status)
        self.finish()


if __name__ == "__main__":
    Run().play()
