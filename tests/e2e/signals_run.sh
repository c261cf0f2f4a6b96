#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a logout, a shutdown or Ctrl+C leaves: both programs, each started on
# a private X display with a temporary folder (TMPDIR) of its own, are sent
# SIGTERM, SIGHUP or SIGINT and must end with status 0, their private
# settings folder gone with them. The teacher's program is sent its signal
# once with the folder chooser open over its window (a modal dialog's loop)
# and once with a class folder open. Before each start the temporary folder
# holds three folders named as the programs name theirs: one of a process
# that is gone and one of a process that started after the folder last
# changed (its id taken again), which the start must remove, and one of a
# process that runs and made it, which must stay.
#   signals_run.sh <drill> <class program>
# Needs Xvfb, xdotool and dbus-daemon; exits 77 (skipped) without.
set -uo pipefail
source "$(dirname "$0")/drive.sh"

drill=$(realpath "${1:?drill}")
class_program=$(realpath "${2:?class program}")
need_tools Xvfb xdotool dbus-daemon

export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=
holder_pid=
cleanup() {
  [[ -n "$holder_pid" ]] && { kill "$holder_pid" 2>/dev/null; wait "$holder_pid" 2>/dev/null; }
  drive_cleanup
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/class" "$work/runtime"
chmod 700 "$work/runtime"
drive_start_display

# A process id that no process holds: a process's that has ended.
true &
gone_pid=$!
wait "$gone_pid"
# A process that runs for the whole test, started before the folder it is
# said to have made.
sleep 600 &
holder_pid=$!

# The folders of the run $1 in $2, one a line.
folders_of() { (cd "$2" && ls -d mokupita-"$1"-?????? 2>/dev/null); }
has_folder_of() { [[ -n "$(folders_of "$1" "$2")" ]]; }

# One start: $1 a name for the messages, $2 the window's title, $3 the
# signal, then the program and its arguments.
run_and_signal() {
  local what=$1 title=$2 signal=$3
  shift 3
  local tmp=$work/tmp-$what
  mkdir -p "$tmp/mokupita-$gone_pid-Gone00" "$tmp/mokupita-$holder_pid-Reused" "$tmp/mokupita-$holder_pid-Holder"
  echo "[General]" >"$tmp/mokupita-$gone_pid-Gone00/QtProject.conf"
  # Last changed before its process started: another process's.
  touch -d '-1 hour' "$tmp/mokupita-$holder_pid-Reused"
  (cd "$work/home" && exec env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$tmp" "$@") >>"$work/program.log" 2>&1 &
  app_pid=$!
  window_with_keyboard "$title" >/dev/null || fail "$what: the window titled $title did not open"
  within 10 has_folder_of "$app_pid" "$tmp" || fail "$what: the program made no settings folder of its own in $tmp"
  [[ -d "$tmp/mokupita-$gone_pid-Gone00" ]] && fail "$what: the folder of a process that is gone was left"
  [[ -d "$tmp/mokupita-$holder_pid-Reused" ]] && fail "$what: the folder older than its process was left"
  [[ -d "$tmp/mokupita-$holder_pid-Holder" ]] || fail "$what: the folder of a process that runs was removed"
  kill "-$signal" "$app_pid"
  ended_with_status_0
  [[ "$(ls -A "$tmp")" == "mokupita-$holder_pid-Holder" ]] ||
    fail "$what: after SIG$signal the temporary folder holds $(ls -A "$tmp" | tr '\n' ' ')"
  echo "e2e: $what: SIG$signal ended it with status 0, its settings folder gone"
}

drill_title='^もくぴた$'
class_title='^もくぴた　クラスの成績$'
choose_title='^クラスのフォルダーを選んでください$'
run_and_signal drill-term "$drill_title" TERM "$drill"
run_and_signal drill-hup "$drill_title" HUP "$drill"
run_and_signal drill-int "$drill_title" INT "$drill"
run_and_signal class-chooser-term "$choose_title" TERM "$class_program"
run_and_signal class-hup "$class_title" HUP "$class_program" "$work/class"
run_and_signal class-int "$class_title" INT "$class_program" "$work/class"
exit 0
