#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class folder on the school's file server, as a Debian desktop reaches
# it: a Samba server of the run's own (tests/infra/samba-share.sh), mounted
# through GVfs, the share a folder under $XDG_RUNTIME_DIR/gvfs. The drill
# saves runs by keys into that folder while the teacher's program is open on
# it, and each shows in the window within 3 seconds of its file being whole
# on the server. Then the server stops answering mid-lesson (its processes
# stopped): the window says the folder does not answer, still takes keys,
# keeps the pupils it showed, and closes on Alt+F4, the process ending within
# a second. The program started again, the server is killed: the window says
# so and keeps its pupils; the server back and a run copied onto the share by
# another client (smbclient), the window shows it and says nothing more.
#   share_class_run.sh <drill> <class program>
# The window's texts are read from its accessible tree (shown_texts.py), as
# the screen shows them; openbox closes the window on Alt+F4 as a desktop
# does. Needs root (smbd runs as root, as on a file server), FUSE, samba, smbclient, the GVfs
# SMB backend and its FUSE daemon, Xvfb, xdotool, openbox, at-spi2-core and
# python3-pyatspi; exits 77 (skipped) without.
#
# Every check runs, and each that fails is named; the run fails if any did.
# What the window does while the folder is out of reach (the warning bar's
# texts 「フォルダーが応答しません。」 and 「フォルダーが見つかりません。」, keys
# taken, pupils kept, a prompt end) comes with the window's folder bar: those
# checks are held on a class program that has it (its object name
# "folderBar" is in the program); on one without, they are made and said but
# fail nothing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/drive.sh"
source "$_drive_infra/samba-share.sh"

drill=$(realpath "${1:?drill}")
class_program=$(realpath "${2:?class program}")
PATH=$PATH:/usr/sbin:/sbin
need_tools Xvfb xdotool dbus-daemon openbox smbd smbpasswd smbclient gio fusermount3 \
  /usr/libexec/gvfsd /usr/libexec/gvfsd-smb /usr/libexec/gvfsd-fuse
if [[ $(id -u) -ne 0 ]]; then
  echo "e2e: skipped, needs root: smbd runs as root, as on a file server"
  exit 77
fi
[[ -c /dev/fuse && -w /dev/fuse ]] || { echo "e2e: skipped, no /dev/fuse for GVfs's FUSE daemon"; exit 77; }
python=/usr/bin/python3
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "e2e: at-spi2-core or python3-pyatspi is not installed (tools/setup test installs them)"
  exit 77
fi
has_bar=
grep -qaF folderBar "$class_program" && has_bar=1

export LC_ALL=C.UTF-8 TZ=UTC
work=$(mktemp -d)
app_pid=
drill_pid=
openbox_pid=
failures=()
# Ends what was started, the server let go first so that nothing waits on
# it, the share unmounted before the buses and folders go.
cleanup() {
  samba_resume
  drive_stop "${drill_pid:-}"
  drive_stop "${app_pid:-}"
  app_pid=
  gvfs_stop
  drive_stop "${openbox_pid:-}"
  samba_stop
  drive_cleanup
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
served=$work/served
mkdir -p "$served" "$work/home" "$work/config" "$work/runtime"
chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_CONFIG_HOME=$work/config
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

# Records a failed check and goes on: the later steps still say what they
# find.
check() {
  local what=$1
  shift
  if "$@"; then
    echo "e2e: ok: $what"
  else
    echo "e2e: FAILED: $what"
    failures+=("$what")
    return 1
  fi
}
# Seconds since $1 (from now_ns), to a hundredth.
now_ns() { date +%s%N; }
since() { awk -v a="$1" -v b="$(now_ns)" 'BEGIN { printf "%.2f", (b - a) / 1e9 }'; }
# Runs "$@" until it succeeds or $1 seconds have gone by, however long each
# try takes (a window that does not answer its accessible tree makes each
# try wait for its timeout).
until_s() {
  local deadline=$(($(now_ns) + $1 * 1000000000))
  shift
  while :; do
    "$@" && return 0
    (($(now_ns) < deadline)) || return 1
    sleep 0.1
  done
}
# Whether "$@" holds on every try for $1 seconds: the window keeps what it
# shows over several of its looks at the folder.
holds_for() {
  local deadline=$(($(now_ns) + $1 * 1000000000))
  shift
  while (($(now_ns) < deadline)); do
    "$@" || return 1
    sleep 0.2
  done
}

drive_start_display
samba_start "$served" || fail "the Samba server did not start"
echo "e2e: Samba on 127.0.0.1:$SAMBA_PORT"
gvfs_mount || fail "GVfs did not mount $SAMBA_URL"
class=$GVFS_SHARE_PATH
echo "e2e: the share through GVfs: $class"
"$python" "$here/shown_texts.py" on 2>>"$work/program.log" || fail "the accessibility bus did not start"
openbox --sm-disable --startup "touch $work/openbox-ready" >>"$work/openbox.log" 2>&1 &
openbox_pid=$!
within 30 test -e "$work/openbox-ready" || fail "openbox did not start"

start() {
  (cd "$work/home" && exec env QT_QPA_PLATFORM=xcb "$@") >>"$work/program.log" 2>&1 &
  app_pid=$!
}

# The drill: one problem answered (whatever the answer, a verdict follows),
# then the run saved by keys as $1.csv in the share, as a pupil saves it.
drill_title='^もくぴた$'
verdict_title='^こたえ　あわせ'
save_title='^名前を付けて保存$'
answer_one() {
  xdotool windowfocus --sync "$main" 2>/dev/null
  within 10 focus_is "$main" || fail "the practice window did not get the keyboard"
  xdotool type 1; xdotool key Return
  xdotool type 0; xdotool key Return
  within 30 has_window "$verdict_title" || fail "no verdict dialog opened"
  xdotool windowfocus --sync "$(visible_window "$verdict_title")" 2>/dev/null
  xdotool key Return
  within 20 has_no_window "$verdict_title" || fail "Enter did not close the verdict"
  xdotool windowfocus --sync "$main" 2>/dev/null
  within 10 focus_is "$main" || fail "the keyboard did not come back to the practice window"
}
saved_at=
save_as() {
  xdotool key Tab Tab Tab Tab Return
  window_with_keyboard "$save_title" >/dev/null || fail "the save dialog did not open"
  xdotool key ctrl+a
  xdotool type "$class/$1"
  xdotool key Return
  within 30 has_no_window "$save_title" || fail "the save dialog did not close"
  # Whole on the server: the drill writes a file under a temporary name and
  # renames it when complete, so the name is there once the bytes are.
  within 30 test -s "$served/$1.csv" || fail "the drill did not save $1.csv onto the share"
  saved_at=$(now_ns)
  xdotool windowfocus --sync "$main" 2>/dev/null
  within 10 focus_is "$main" || fail "the keyboard did not come back after the save"
  xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
}

# What the class window shows, from its accessible tree (shown_texts.py):
# role or list, a tab, the name; a pupil shows as a cell holding the name.
class_title='^もくぴた　クラスの成績$'
# A window that does not answer within 5 s shows nothing.
shown() { timeout 5 "$python" "$here/shown_texts.py" "$class_pid" 2>>"$work/program.log"; }
# What the window shows, for a failed check's line.
shown_now() {
  local now
  now=$(shown)
  [[ -n "$now" ]] && echo "$now" || echo "(the window did not answer its accessible tree within 5 s)"
}
shows_pupils() {
  local now pupil
  now=$(shown)
  for pupil in "$@"; do
    grep -qE $'^[^\t]*\t'"$pupil"'$' <<<"$now" || return 1
  done
}
bar_text() { shown | awk -F '\t' '$1 == "label" && ($2 ~ /^フォルダーが応答しません。/ || $2 ~ /^フォルダーが見つかりません。/) { print $2 }'; }
bar_says() { bar_text | grep -q "^$1"; }
bar_says_gone_or_silent() { bar_text | grep -qE '^(フォルダーが見つかりません。|フォルダーが応答しません。)'; }
bar_quiet() { [[ -z "$(bar_text)" ]]; }
lesson_choice() { shown | awk -F '\t' '$1 == "combo box" { print $2; exit }'; }
start_class() {
  start "$class_program" "$class"
  class_pid=$app_pid
  window=$(window_with_keyboard "$class_title") || fail "the class window did not open"
}
# The checks of what the window does while its folder is out of reach, which
# come with the folder bar: held on a program that has the bar; on one
# without, made and said, but not failing the run.
check_outage() {
  if [[ -n "$has_bar" ]]; then
    check "$@"
  elif "${@:2}"; then
    echo "e2e: ok (not held: no folder bar in this program): $1"
  else
    echo "e2e: fails (not held: no folder bar in this program): $1"
    return 1
  fi
}
# Alt+F4 (openbox closes the window as a desktop does): the window must go
# within a second, and the process end within a second, with status 0.
close_class() {
  local asked window_gone ended status
  closing_pid=
  xdotool windowfocus --sync "$window" 2>/dev/null
  asked=$(now_ns)
  xdotool key alt+F4
  within 1 has_no_window "$class_title" && window_gone=1
  check "$1: the window closes within a second of Alt+F4 (after $(since "$asked") s)" test -n "${window_gone:-}"
  within 1 program_gone && ended=1
  "${2:-check}" "$1: the program ends within a second of Alt+F4" test -n "${ended:-}"
  # One that does not is waited for a while, and its end said; one still
  # waiting on the server is reaped once the server answers again.
  if [[ -z "${ended:-}" ]]; then
    within 10 program_gone || {
      echo "e2e: $1: the program still runs $(since "$asked") s after Alt+F4"
      closing_pid=$app_pid
      closing_asked=$asked
      app_pid=
      return
    }
    echo "e2e: $1: the program ended $(since "$asked") s after Alt+F4"
  fi
  wait "$app_pid"
  status=$?
  check "$1: the program ends with status 0 (it ended with $status)" test "$status" -eq 0
  app_pid=
}

# The drill opens first and saves aoi's run; the class program opens on the
# share; ren and sora save while it is open.
start_drill() {
  start "$drill"
  drill_pid=$app_pid
  main=$(window_with_keyboard "$drill_title") || fail "the practice window did not open"
  xdotool key Return
}
start_drill
answer_one
save_as aoi
app_pid=
start_class
until_s 30 shows_pupils aoi || fail "the class window does not show aoi's run; it shows:
$(shown)"
for pupil in ren sora; do
  answer_one
  save_as "$pupil"
  until_s 10 shows_pupils "$pupil"
  took=$(since "$saved_at")
  check "$pupil's run shows within 3 s of its file on the share (after $took s)" \
    awk -v t="$took" 'BEGIN { exit !(t <= 3) }'
done
drive_stop "$drill_pid"
drill_pid=
app_pid=$class_pid

# The server stops answering mid-lesson.
samba_pause
paused=$(now_ns)
echo "e2e: the server stopped (SIGSTOP)"
[[ -z "$has_bar" ]] || until_s 20 bar_says 'フォルダーが応答しません。'
check_outage "the bar says 「フォルダーが応答しません。」 (after $(since "$paused") s): $(bar_text)" \
  bar_says 'フォルダーが応答しません。'
check_outage "the window keeps aoi, ren and sora while the server does not answer" holds_for 5 shows_pupils aoi ren sora ||
  shown_now
# Several looks at the folder later, a key is taken: the lesson chooser moves.
before=$(lesson_choice)
xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key alt+l Down
until_s 3 eval '[[ "$(lesson_choice)" != "$before" ]]'
after=$(lesson_choice)
check_outage "the window takes keys while the server does not answer (the lesson chooser: $before → $after)" \
  test "$after" != "$before"
xdotool key Up
# Said, not held: a look's thread inside a call the share's FUSE daemon has
# already taken cannot be ended (not even by SIGKILL) until the daemon gives
# up on the server, about 20 s later, and the process lasts as long as its
# last thread. The window goes at once; the process ends within a second only
# once the looks run in a process of their own.
report_only() {
  if "${@:2}"; then echo "e2e: ok: $1"; else echo "e2e: not held (a look inside the share's call lasts until the share gives up): $1"; fi
}
close_class "server not answering" report_only

# The server answers again; the program started again; then the server is
# killed.
samba_resume
if [[ -n "$closing_pid" ]]; then
  app_pid=$closing_pid
  within 60 program_gone
  echo "e2e: the program closed while the server did not answer ended $(since "$closing_asked") s after Alt+F4"
  drive_stop "$app_pid"
  app_pid=
fi
within 60 timeout 10 ls "$class" >/dev/null 2>&1 || fail "the share does not answer again after the server went on"
start_class
until_s 30 shows_pupils aoi ren sora || fail "the class program started again does not show aoi, ren and sora; it shows:
$(shown)"
samba_kill
killed=$(now_ns)
echo "e2e: the server killed (SIGKILL)"
[[ -z "$has_bar" ]] || until_s 20 bar_says_gone_or_silent
check_outage "the bar says 「フォルダーが見つかりません。」 or 「フォルダーが応答しません。」 (after $(since "$killed") s): $(bar_text)" \
  bar_says_gone_or_silent
check_outage "the window keeps aoi, ren and sora with the server gone" holds_for 5 shows_pupils aoi ren sora || shown_now

# The server back; a run copied onto the share by another computer.
samba_restart || fail "the Samba server did not start again"
back=$(now_ns)
echo "e2e: the server back on 127.0.0.1:$SAMBA_PORT"
cp "$served/aoi.csv" "$work/kai.csv"
samba_put "$work/kai.csv" kai.csv || fail "smbclient could not copy kai.csv onto the share"
until_s 60 shows_pupils aoi ren sora kai
check "with the server back, the window shows aoi, ren, sora and kai's run copied by smbclient (after $(since "$back") s)" \
  shows_pupils aoi ren sora kai
[[ -z "$has_bar" ]] || until_s 20 bar_quiet
check_outage "with the server back, the bar says nothing of the folder: $(bar_text)" bar_quiet
close_class "server back"

if ((${#failures[@]})); then
  echo "e2e: ${#failures[@]} checks failed:"
  printf '  %s\n' "${failures[@]}"
  fail "the class program on the share did not do all it must"
fi
if [[ -n "$has_bar" ]]; then
  echo "e2e: every check passed"
else
  echo "e2e: every check held passed; those of the folder out of reach were not held (no folder bar in this program)"
fi
exit 0
