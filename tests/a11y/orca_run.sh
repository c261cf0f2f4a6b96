#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill as a blind pupil hears it: Orca itself, the screen reader of the
# Debian desktop, with its speech going nowhere, reads the drill while
# orca_run.py plays a run by keys; what Orca spoke at each step is checked
# and lands in orca-transcript.txt of the output folder, Orca's whole debug
# log in orca-debug.log.
#   orca_run.sh <program> <output folder> [run [argument...]]
# The run is the Python script that plays the keys (orca_run.py, the drill's
# run, unless named; orca_class_run.py plays the teacher's program); it is
# started as  run <program> <output folder> <work folder> [argument...].
# Exits 77 (skipped) when a tool is missing, no session bus will start, or
# Orca cannot be given a process namespace of its own while another Orca runs.
#
# Orca is never started with --replace (that kills every Orca of the user).
# The session bus, openbox, speech-dispatcher, Orca and the drill run in a
# process namespace of their own, so that Orca sees no other Orca of the
# machine and everything of this run ends with it; the X server runs outside,
# from tests/infra/xvfb.sh, so that its display lock names a process the other X
# servers of the machine can see. The session bus is the one place where this
# run does not use tests/infra/session-bus.sh: it must be inside the
# namespace, and dbus-run-session there ends it with the namespace's first
# process.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../infra/xvfb.sh"
source "$here/../infra/need-tools.sh"
source "$here/../infra/work-folder.sh"

program=${1:?program}
out=${2:?output folder}
run=${3:-$here/orca_run.py}
shift $(($# < 3 ? $# : 3))

skip() {
  echo "orca: $*"
  exit 77
}
need_tools Xvfb xdotool dbus-run-session dbus-daemon orca openbox speech-dispatcher script unshare
[[ -x /usr/libexec/at-spi-bus-launcher ]] || skip "at-spi2-core is not installed (tools/setup test installs it)"
[[ -x /usr/lib/speech-dispatcher-modules/sd_dummy ]] || skip "speech-dispatcher has no dummy output module"
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed (tools/setup test installs it)"

# A process namespace of its own: directly where this user may make one (as
# root), otherwise inside a user namespace where the kernel allows one.
# Without either, Orca would see every Orca of this user, and refuses to
# start beside one: then the test does not start at all.
namespace=()
if unshare --fork --pid --mount-proc true 2>/dev/null; then
  namespace=(unshare --fork --pid --mount-proc --kill-child)
elif unshare --user --map-root-user --fork --pid --mount-proc true 2>/dev/null; then
  namespace=(unshare --user --map-root-user --fork --pid --mount-proc --kill-child)
elif pgrep -u "$(id -u)" -x orca >/dev/null; then
  skip "another Orca of this user runs and no process namespace is to be had; not starting a second one"
else
  echo "orca: no process namespace is to be had; running beside the machine's processes"
fi

cleanup() {
  xvfb_stop
  work_folder_stop
}
trap cleanup EXIT
work_folder_start || { echo "orca: no work folder"; exit 1; }
work=$WORK_FOLDER
dbus-run-session -- true 2>"$work/bus.log" || skip "no D-Bus session bus will start: $(cat "$work/bus.log")"

xvfb_start 1024x768x24 || { echo "orca: Xvfb did not start"; exit 1; }
export QT_QPA_PLATFORM=xcb
echo "orca: display $DISPLAY"

mkdir -p "$out"
"${namespace[@]}" dbus-run-session -- "$python" "$run" "$program" "$out" "$work" "$@" \
  2>"$work/session.log"
status=$?
if [[ $status -ne 0 ]]; then
  echo "--- session bus output"
  cat "$work/session.log"
fi
exit "$status"
