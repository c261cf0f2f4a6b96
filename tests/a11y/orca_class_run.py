#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the teacher's class window by keys while Orca reads it, and checks
that a cell of the table by pupil is read with its column's header, that a
lesson is chosen by keys with Orca reading it, and that the list of the
pupils who did not save on it is reached.

Runs inside a D-Bus session and a process namespace of its own
(orca_run.sh starts it) on an X display of its own, Orca started and heard
as orca_keyed_run.py does. The class program opens a folder written by
orca_class_folder (the drill's own writer): あおい, けんた and さくら save on
2026/12/01, あおい and けんた again on 2026/12/03. Tab leads from the focused
button past the lesson, view and sort choosers to the table, which is read
with its current cell (あおい's name), Down moves to the second row (けんた,
sorted by name) and Right twice to its 問題数 cell, which Orca reads with the
column's header. Then Alt+L, Alt+Down, Down and Enter choose the newer day in
the lesson chooser's list, where Orca reads it, and Tab leads on past the
table of that day (without さくら) to the list of the pupils who did not save
on it, read by its name and size; its item, さくら, and what the lesson
chooser shows are looked for in the program's accessible tree, where a
screen reader's review of the window finds them. So is the chart, which
takes no keyboard: its name and the bars in words (the chart is a module the
program loads with the first runs; it is there only if the module loaded).
Last, Ctrl+P opens the class sheet's preview, where Orca reads the dialog
and its print button, which has the keyboard; Tab leads to its close button
and on to the pages, read by their name, and Esc goes back to the window,
to the pupil in the list where the keyboard was.
What Orca spoke at each step and the checks land in
orca-class-transcript.txt, its whole debug log in orca-class-debug.log.
  orca_class_run.py <class program> <output folder> <work folder> <orca_class_folder>
"""
import os
import sys

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from orca_keyed_run import OrcaKeyedRun  # noqa: E402

PROGRAM, OUT, WORK, MAKE_FOLDER = sys.argv[1:5]

TABLE = "児童ごとの記録"
LESSON = "授業日"
WHOLE = "すべての日"
NEWER_DAY = "2026/12/03（木）"
MISSING = "保存していない児童"
MISSING_PUPIL = "さくら"
CHART = "わる数ごとの正答率のグラフ"
SHEET = "クラスの成績"
PRINT = "印刷 プッシュボタン"
CLOSE = "閉じる プッシュボタン"
PAGES = "印刷される紙面"


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def chart_description(pid):
    """The description of the chart in the program's accessible tree, or
    None while there is none."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            for obj in descendants(app):
                if obj.name == CHART:
                    return obj.description
    return None


def shown_lesson(pid):
    """What the lesson chooser shows, from the program's accessible tree (a
    chooser is named by what it shows), or None while there is none."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            for obj in descendants(app):
                if obj.getRole() == pyatspi.ROLE_COMBO_BOX and any(
                        target.name.startswith(LESSON)
                        for relation in obj.getRelationSet()
                        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                        for target in (relation.getTarget(k) for k in range(relation.getNTargets()))):
                    return obj.name
    return None


def list_items(pid, name):
    """The names of the items of the list `name` in the program's accessible
    tree."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            for obj in descendants(app):
                if obj.getRole() == pyatspi.ROLE_LIST and obj.name == name:
                    return [item.name for item in descendants(obj) if item.getRole() == pyatspi.ROLE_LIST_ITEM]
    return None


class Run(OrcaKeyedRun):
    def __init__(self):
        super().__init__(OUT, WORK, "orca-class")

    def play(self):
        folder = os.path.join(WORK, "class")
        self.spawn([MAKE_FOLDER, folder]).wait()
        self.check(sorted(os.listdir(folder))
                   == ["あおい.csv", "あおい_1203.csv", "けんた.csv", "けんた_1203.csv", "さくら.csv"],
                   "the class folder holds five runs of three pupils saved by the drill's writer")
        self.start([PROGRAM, folder])
        heard = self.heard("the class program opens the folder", "プッシュボタン.")
        self.check(any("もくぴた　クラスの成績" in u for u in heard), "the window is read with its title")
        self.until(lambda: chart_description(self.program.pid) is not None, 30)
        description = chart_description(self.program.pid)
        self.check(description is not None and description.startswith("わる数 1：")
                   and description.count("わる数 ") == 9,
                   "the chart is in the window, read as %s with its nine bars in words (read: %s)"
                   % (CHART, description))

        heard = self.press("Tab", "Tab", expect="プッシュボタン.")
        heard = self.press("Tab", "Tab", expect="プッシュボタン.")
        # Orca reads a chooser by its caption and kind alone: the chosen item
        # is not read (see below).
        heard = self.press("Tab to the lesson chooser", "Tab", expect=LESSON)
        self.check(any(LESSON in u and "コンボボックス" in u for u in heard),
                   "Tab reaches the lesson chooser, read by its name and kind (heard: %s)" % " / ".join(heard))
        heard = self.press("Tab to the view chooser", "Tab", expect="表示")
        self.check(any("表示" in u and "コンボボックス" in u for u in heard),
                   "Tab reaches the view chooser, read by its name and kind (heard: %s)" % " / ".join(heard))
        heard = self.press("Tab to the sort chooser", "Tab", expect="並べ替え")
        self.check(any("並べ替え" in u and "コンボボックス" in u for u in heard),
                   "Tab reaches the sort chooser, read by its name and kind")
        heard = self.press("Tab to the table", "Tab", expect="あおい")
        self.check(any(TABLE in u for u in heard), "Tab reaches the table, read by its name")
        self.check(any("あおい" in u for u in heard),
                   "Tab into the table reads its current cell, the first row's name (heard: %s)" % " / ".join(heard))

        heard = self.press("Down: the second row", "Down", expect="けんた")
        self.in_order(heard, ["けんた.", "2.", "30."], "Down reads the second row, けんた's, cell by cell")
        # Orca says a cell's column header when the column changes, with the
        # header's role: 「問題数 列ヘッダー 30.」
        heard = self.press("Right: 回数 of けんた", "Right", expect="回数")
        self.check(heard == ["回数 列ヘッダー 2."],
                   "Right reads the cell with its column's header: 「回数 列ヘッダー 2.」 (heard: %s)"
                   % " / ".join(heard))
        heard = self.press("Right: 問題数 of けんた", "Right", expect="問題数")
        self.check(heard == ["問題数 列ヘッダー 30."],
                   "Right reads the cell with its column's header: 「問題数 列ヘッダー 30.」 (heard: %s)"
                   % " / ".join(heard))

        # The lesson chooser lists the whole folder first, then the days
        # newest first. Orca reads its items in the list it opens (Alt+Down),
        # not a change of the closed chooser: there the newer day is chosen.
        heard = self.press("Alt+L: the lesson chooser", "alt+l", expect=LESSON)
        self.check(any(LESSON in u and "コンボボックス" in u for u in heard),
                   "Alt+L reaches the lesson chooser, read by its name and kind (heard: %s)" % " / ".join(heard))
        # 「List with 3 item.」: Orca 43 has no Japanese for it.
        heard = self.press("Alt+Down: the lesson chooser's list", "alt+Down", expect="3 item")
        self.check(any("3 item" in u for u in heard),
                   "Alt+Down opens the chooser's list of three: the whole folder and the two days (heard: %s)"
                   % " / ".join(heard))
        heard = self.press("Down: the newer day", "Down", expect=NEWER_DAY)
        self.once(heard, NEWER_DAY, "Down reads the newer day")
        heard = self.press("Enter: the newer day chosen", "Return", expect=LESSON)
        self.check(any(LESSON in u and "コンボボックス" in u for u in heard),
                   "Enter closes the list, back on the lesson chooser (heard: %s)" % " / ".join(heard))
        self.until(lambda: shown_lesson(self.program.pid) == NEWER_DAY, 30)
        self.check(shown_lesson(self.program.pid) == NEWER_DAY,
                   "the lesson chooser shows %s (shows: %s)" % (NEWER_DAY, shown_lesson(self.program.pid)))
        heard = self.press("Tab", "Tab", expect="表示")
        heard = self.press("Tab", "Tab", expect="並べ替え")
        heard = self.press("Tab to the table of the newer day", "Tab", expect=TABLE)
        self.check(not any(MISSING_PUPIL in u for u in heard),
                   "the table of the newer day has no row of %s (heard: %s)" % (MISSING_PUPIL, " / ".join(heard)))
        # Orca reads the list by its name and size as the focus comes in, and
        # then its current item, the pupil who did not save, as it reads a
        # table's current cell (readCurrentCellOnFocus).
        heard = self.press("Tab to the pupils who did not save", "Tab", expect=MISSING_PUPIL)
        self.check(any(MISSING in u for u in heard) and any("1 item" in u for u in heard),
                   "Tab reaches the list of the pupils who did not save, read by its name and as one item (heard: %s)"
                   % " / ".join(heard))
        self.once(heard, MISSING_PUPIL, "Tab into the list reads its current item, the pupil who did not save")
        names = list_items(self.program.pid, MISSING)
        self.check(names == [MISSING_PUPIL],
                   "the list holds %s alone, who did not save on the newer day (holds: %s)"
                   % (MISSING_PUPIL, names))

        # Into the class sheet's preview and back.
        heard = self.press("Ctrl+P: the class sheet's preview", "ctrl+p", expect=PRINT)
        self.check(any(SHEET in u and "ダイアログ" in u for u in heard),
                   "Ctrl+P opens the preview, read as the dialog %s (heard: %s)" % (SHEET, " / ".join(heard)))
        self.check(any(u.startswith(PRINT) for u in heard),
                   "the keyboard starts on the print button, read by its name and kind (heard: %s)"
                   % " / ".join(heard))
        heard = self.press("Tab to the close button", "Tab", expect=CLOSE)
        self.check(any(u.startswith(CLOSE) for u in heard),
                   "Tab reaches the close button, read by its name and kind (heard: %s)" % " / ".join(heard))
        heard = self.press("Tab to the pages", "Tab", expect=PAGES)
        self.check(any(PAGES in u for u in heard),
                   "Tab reaches the pages, read by their name (heard: %s)" % " / ".join(heard))
        # Orca reads the window and the list again as the focus comes back,
        # or, when it takes the focus for where it was, the current item
        # alone.
        heard = self.press("Esc: back to the class window", "Escape", expect=MISSING_PUPIL)
        self.check(any(MISSING_PUPIL in u for u in heard) and not any(PRINT in u or CLOSE in u for u in heard),
                   "Esc closes the preview, back on %s in the list of who did not save (heard: %s)"
                   % (MISSING_PUPIL, " / ".join(heard)))
        self.finish()


if __name__ == "__main__":
    Run().play()
