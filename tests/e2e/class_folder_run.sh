#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill and the teacher's program together, by keys alone: the drill
# saves three runs (1 of 2, 2 of 3 and 3 of 4 answers right) into a class
# folder; the teacher's program opens that folder and its table, saved by
# keys through its own save button, holds three rows with the counts of the
# drill's files and their rates; a fourth run (4 of 5) saved while it is open
# appears in it. The drill's clock stands still (libfaketime), so the
# problems it shows are those drill_answers prints for that time of day.
#   class_folder_run.sh <drill> <class program> <drill_answers>
# Needs Xvfb, xdotool, iconv and libfaketime; exits 77 (skipped) without.
set -uo pipefail
here=$(dirname "$0")
source "$here/drive.sh"

drill=$(realpath "${1:?drill}")
class_program=$(realpath "${2:?class program}")
drill_answers=$(realpath "${3:?drill_answers}")
need_tools Xvfb xdotool dbus-daemon iconv
faketime_lib=
for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
  [[ -f "$candidate" ]] && { faketime_lib=$candidate; break; }
done
# A drill built with AddressSanitizer needs its runtime first of all
# preloaded libraries.
asan_lib=$(ldd "$drill" | awk '/libasan/ { print $3 }')
preload=${asan_lib:+$asan_lib }$faketime_lib
if [[ -z "$faketime_lib" ]]; then
  echo "e2e: libfaketime is not installed (tools/setup test installs it)"
  exit 77
fi

export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=
trap drive_cleanup EXIT
class=$work/class
mkdir -p "$class" "$work/home" "$work/config" "$work/runtime" "$work/tables"
chmod 700 "$work/runtime"

drive_start_display

start() {
  (cd "$work/home" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$@") >>"$work/program.log" 2>&1 &
  app_pid=$!
}

# The drill's realtime clock stands at this time of day from its start on
# (its timers run on the monotonic clock, left as it is): the start button
# seeds its generator from it. TZ as well, so that the drill's local time is
# the one given.
clock_time='2026-12-01 09:30:00'
start_drill() {
  start env TZ=UTC LD_PRELOAD="$preload" FAKETIME="$clock_time" FAKETIME_DONT_FAKE_MONOTONIC=1 "$drill"
}
# The right answers of the problems it shows, "quotient remainder" each.
mapfile -t right_answers < <("$drill_answers" 9 30 0 0 5)
((${#right_answers[@]} == 5)) || fail "drill_answers printed ${#right_answers[@]} answers"
answered=0

# The drill: the next problem answered right, or wrong (one more than the
# quotient) with "wrong", then a save as the name given, in the class folder.
drill_title='^もくぴた$'
verdict_title='^こたえ　あわせ'
save_title='^名前を付けて保存$'
answer() {
  local quotient remainder
  read -r quotient remainder <<<"${right_answers[answered]}"
  answered=$((answered + 1))
  [[ "${1:-}" == wrong ]] && quotient=$((quotient + 1))
  xdotool type "$quotient"; xdotool key Return
  xdotool type "$remainder"; xdotool key Return
  within 30 has_window "$verdict_title" || fail "no verdict dialog opened"
  within 10 focus_is "$(visible_window "$verdict_title")" || fail "the verdict did not get the keyboard"
  xdotool key Return
  within 20 has_no_window "$verdict_title" || fail "Enter did not close the verdict"
  within 10 focus_is "$main" || fail "the keyboard did not come back to the practice window"
}
save_as() {
  xdotool key Tab Tab Tab Tab Return
  window_with_keyboard "$save_title" >/dev/null || fail "the save dialog did not open"
  xdotool key ctrl+a
  xdotool type "$class/$1"
  xdotool key Return
  within 20 has_no_window "$save_title" || fail "the save dialog did not close"
  within 20 test -s "$class/$1.csv" || fail "the drill did not save $1.csv"
  within 10 focus_is "$main" || fail "the keyboard did not come back after the save"
  # Back past start over, quit and start to the quotient entry.
  xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
}
# The counts of a drill file's first line: "answered right".
drill_counts() {
  head -n 1 "$1" | iconv -f CP932 -t UTF-8 | tr -d '\r' | sed -n 's/^"もんだい数：\([0-9]*\) せいかい数：\([0-9]*\)"$/\1 \2/p'
}

# The drill's file must hold the counts $2 (answered right).
check_counts() {
  local got
  got=$(drill_counts "$class/$1.csv")
  [[ "$got" == "$2" ]] || fail "$1.csv counts \"$got\" instead of \"$2\" (answered right)"
}

start_drill
main=$(window_with_keyboard "$drill_title") || fail "the practice window did not open"
xdotool key Return
answer
answer wrong
save_as aoi
answer
save_as ren
answer
save_as sora
check_counts aoi "2 1"
check_counts ren "3 2"
check_counts sora "4 3"
echo "e2e: the drill saved $(ls "$class" | tr '\n' ' ')"

# The teacher's program on that folder; its table saved by its own button.
class_title='^もくぴた　クラスの成績$'
table_title='^一覧を保存$'
table_rows() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | tail -n +2; }
# Saves the table (Alt+S) under a name not used yet; prints the file.
save_table() {
  local file
  file=$work/tables/table$(($(ls "$work/tables" | wc -l) + 1)).csv
  xdotool key alt+s
  window_with_keyboard "$table_title" >/dev/null || fail "the table's save dialog did not open"
  xdotool key ctrl+a
  xdotool type "$file"
  xdotool key Return
  within 20 has_no_window "$table_title" || fail "the table's save dialog did not close"
  xdotool windowfocus --sync "$window" 2>/dev/null
  within 20 test -s "$file" || fail "the table was not saved"
  echo "$file"
}
# Saves the table until it holds $1 rows (a look may still be under way).
table_with_rows() {
  local file
  for _ in $(seq 20); do
    file=$(save_table)
    (($(table_rows "$file" | wc -l) == $1)) && { echo "$file"; return 0; }
    sleep 0.5
  done
  return 1
}
# Every drill file's row as the table must have it: name, counts, rate.
expected_row() {
  local name=$1 answered right
  read -r answered right < <(drill_counts "$class/$name.csv")
  awk -v n="$name" -v a="$answered" -v r="$right" 'BEGIN { printf "\"%s\",\"%s\",\"%s\",\"%.1f\"\n", n, a, r, r * 100 / a }'
}
check_table() {
  local file=$1 name
  shift
  local got want
  got=$(table_rows "$file" | sed 's/^\("[^"]*"\),"[^"]*",/\1,/')
  want=$(for name in "$@"; do expected_row "$name"; done)
  [[ "$got" == "$want" ]] || fail "the class table holds
$got
instead of
$want"
}

drill_pid=$app_pid
start "$class_program" "$class"
class_pid=$app_pid
window=$(window_with_keyboard "$class_title") || fail "the class window did not open"
table=$(table_with_rows 3) || fail "the class table never held three rows"
check_table "$table" aoi ren sora
echo "e2e: the class table: $(table_rows "$table" | tr '\n' ' ')"

# A fourth pupil saves while the class window is open.
app_pid=$drill_pid
xdotool windowfocus --sync "$main" 2>/dev/null
within 10 focus_is "$main" || fail "the practice window did not get the keyboard back"
answer
save_as yui
check_counts yui "5 4"
app_pid=$class_pid
xdotool windowfocus --sync "$window" 2>/dev/null
within 10 focus_is "$window" || fail "the class window did not get the keyboard back"
table=$(table_with_rows 4) || fail "the fourth run did not appear in the class table"
check_table "$table" aoi ren sora yui
echo "e2e: after the fourth save: $(table_rows "$table" | tr '\n' ' ')"
drive_stop "$drill_pid"
drive_stop "$class_pid"
app_pid=
exit 0
