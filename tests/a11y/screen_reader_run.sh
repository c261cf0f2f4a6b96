#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill as a screen reader meets it: a D-Bus session of its own with the
# accessibility bus of at-spi2-core, the program on a private X display, and
# screen_reader.py listening through pyatspi while it plays one right and one
# wrong answer by keys. What the reader would say at each step lands in
# a11y-transcript.txt of the output folder.
#   screen_reader_run.sh <program> <output folder>
# The session bus (tests/infra/session-bus.sh) ends with the run, and with it
# the accessibility bus it started.
# Exits 77 (skipped) when a tool is missing or no session bus will start.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../infra/xvfb.sh"
source "$here/../infra/session-bus.sh"
source "$here/../infra/need-tools.sh"
source "$here/../infra/work-folder.sh"

program=${1:?program}
out=${2:?output folder}

skip() {
  echo "a11y: $*"
  exit 77
}
need_tools Xvfb xdotool dbus-daemon
# The session bus starts the accessibility bus on demand, from at-spi2-core.
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "at-spi2-core is not installed (tools/setup test installs it)"
# pyatspi is a package of the system's Python, whatever python3 is first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (tools/setup test installs it)"

export LC_ALL=C.UTF-8
cleanup() {
  session_bus_stop
  xvfb_stop
  work_folder_stop
}
trap cleanup EXIT
work_folder_start || { echo "a11y: no work folder"; exit 1; }
work=$WORK_FOLDER
session_bus_start 2>"$work/bus.log" || skip "no D-Bus session bus will start: $(cat "$work/bus.log")"

xvfb_start 1024x768x24 || { echo "a11y: Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb
echo "a11y: display $DISPLAY"

mkdir -p "$out"
"$python" "$here/screen_reader.py" "$program" "$out/a11y-transcript.txt" 2>"$work/session.log"
status=$?
if [[ $status -ne 0 ]]; then
  echo "--- session bus and program output"
  cat "$work/session.log"
fi
exit "$status"
