#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the teacher's class table by keys while Orca reads it, and checks
that a cell is read with its column's header.

Runs inside a D-Bus session and a process namespace of its own
(orca_run.sh starts it) on an X display of its own, Orca started and heard
as orca_keyed_run.py does. The class program opens a folder of three runs
written by orca_class_folder (the drill's own writer); Tab leads from the
focused button past the sort chooser to the table, which is read with its
current cell (あおい's name), Down moves to the second row (けんた, sorted
by name) and Right twice to its 問題数 cell, which Orca reads with the column's
header. The chart, which takes no keyboard, is looked for in the program's
accessible tree, where a screen reader's review of the window finds it: its
name and the bars in words (the chart is a module the program loads with the
first runs; it is there only if the module loaded). What Orca spoke at each
step and the checks land in orca-class-transcript.txt, its whole debug log
in orca-class-debug.log.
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
CHART = "わる数ごとの正答率のグラフ"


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


class Run(OrcaKeyedRun):
    def __init__(self):
        super().__init__(OUT, WORK, "orca-class")

    def play(self):
        folder = os.path.join(WORK, "class")
        self.spawn([MAKE_FOLDER, folder]).wait()
        self.check(sorted(os.listdir(folder)) == ["あおい.csv", "けんた.csv", "さくら.csv"],
                   "the class folder holds three runs saved by the drill's writer")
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
        heard = self.press("Tab to the sort chooser", "Tab", expect="並べ替え")
        self.check(any("並べ替え" in u and "コンボボックス" in u for u in heard),
                   "Tab reaches the sort chooser, read by its name and kind")
        heard = self.press("Tab to the table", "Tab", expect="あおい")
        self.check(any(TABLE in u for u in heard), "Tab reaches the table, read by its name")
        self.check(any("あおい" in u for u in heard),
                   "Tab into the table reads its current cell, the first row's name (heard: %s)" % " / ".join(heard))

        heard = self.press("Down: the second row", "Down", expect="けんた")
        self.in_order(heard, ["けんた.", "22.", "19."], "Down reads the second row, けんた's, cell by cell")
        # Orca says a cell's column header when the column changes, with the
        # header's role: 「問題数 列ヘッダー 22.」
        heard = self.press("Right: 保存日時", "Right", expect="保存日時")
        self.check(len(heard) == 1 and heard[0].startswith("保存日時 列ヘッダー "),
                   "Right reads the cell with its column's header, 保存日時 (heard: %s)" % " / ".join(heard))
        heard = self.press("Right: 問題数 of けんた", "Right", expect="問題数")
        self.check(heard == ["問題数 列ヘッダー 22."],
                   "Right reads the cell with its column's header: 「問題数 列ヘッダー 22.」 (heard: %s)"
                   % " / ".join(heard))
        self.finish()


if __name__ == "__main__":
    Run().play()
