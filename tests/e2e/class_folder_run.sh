#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill and the teacher's program together, by keys alone, over two
# lessons. On the first day (the drill's clock held at 2026-12-01 09:30) aoi,
# ren and sora save a run each into the class folder; on the second
# (2026-12-03 10:45, another run of the drill) aoi and ren save again, as
# "aoi-1203" and "ren-1203", and sora does not. The teacher's program opens
# the folder after aoi's second save: its table by pupil, saved by keys
# through its own save button, holds the three pupils with the counts of
# their files; ren's second save, made while it is open, shows in it. The
# second day chosen by keys in the lesson chooser, the window says that two
# of the three pupils saved and names sora in the list of those who did not,
# and the saved table holds that day's two pupils alone. The drill's clock
# stands still (libfaketime), so the problems it shows are those
# drill_answers prints for that time of day. The teacher's program is worked
# by keys alone as well: the folder chosen in the chooser it opens with, the
# table sorted by name downwards with the sort chooser (Alt+R), a pupil's
# window opened with Enter on the table (Alt+T) and closed with Esc, the
# class sheet's preview opened with Ctrl+P and printed from there with
# Ctrl+P and Enter in the print dialog, onto the CUPS sandbox's queue, whose
# job must hold the sheet; the table saved again, sorted as chosen.
#   class_folder_run.sh <drill> <class program> <drill_answers>
# Prints on the CUPS sandbox named by CUPS_SERVER, whose queue keeps each job
# in MOKUPITA_CAPTURE_DIR (the CTest fixture cups_default sets both).
# The label and the list the saved table does not hold are read from the
# window's accessible tree (shown_texts.py), as the screen shows them.
# Needs Xvfb, xdotool, iconv, libfaketime, at-spi2-core and python3-pyatspi;
# exits 77 (skipped) without.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/drive.sh"

drill=$(realpath "${1:?drill}")
class_program=$(realpath "${2:?class program}")
drill_answers=$(realpath "${3:?drill_answers}")
need_tools Xvfb xdotool dbus-daemon iconv pdftotext
if [[ -z "${CUPS_SERVER:-}" || ! -d "${MOKUPITA_CAPTURE_DIR:-}" ]]; then
  echo "e2e: no CUPS sandbox: start one with tests/infra/cups-sandbox and set CUPS_SERVER and MOKUPITA_CAPTURE_DIR"
  exit 1
fi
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
# The session bus starts the accessibility bus on demand, from at-spi2-core;
# pyatspi is a package of the system's Python, whatever python3 is first on
# PATH.
python=/usr/bin/python3
if [[ ! -x /usr/libexec/at-spi-bus-launcher ]] || ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "e2e: at-spi2-core or python3-pyatspi is not installed (tools/setup test installs them)"
  exit 77
fi

export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=
trap drive_cleanup EXIT
class=$work/class
mkdir -p "$class" "$work/home" "$work/config" "$work/runtime" "$work/tables"
chmod 700 "$work/runtime"
# Every bus of this run keeps its sockets here, not in the machine's own
# runtime folder.
export XDG_RUNTIME_DIR=$work/runtime
unset AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON

drive_start_display
"$python" "$here/shown_texts.py" on 2>>"$work/program.log" || fail "the accessibility bus did not start"

# Both programs in one time zone, so that a file's time falls on the day the
# drill's clock said.
export TZ=UTC
start() {
  (cd "$work/home" && exec env HOME="$work/home" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb "$@") \
    >>"$work/program.log" 2>&1 &
  app_pid=$!
}

# The drill's realtime clock stands at the lesson's time from its start on
# (its timers run on the monotonic clock, left as it is): the start button
# seeds its generator from it. A lesson starts a drill of its own on its day.
clock_time=
start_drill() {
  clock_time=$1
  start env LD_PRELOAD="$preload" FAKETIME="$clock_time" FAKETIME_DONT_FAKE_MONOTONIC=1 "$drill"
  main=$(window_with_keyboard "$drill_title") || fail "the practice window did not open"
  # The right answers of the problems it shows, "quotient remainder" each.
  local hour minute
  IFS=: read -r hour minute _ <<<"${clock_time#* }"
  mapfile -t right_answers < <("$drill_answers" "$((10#$hour))" "$((10#$minute))" 0 0 5)
  ((${#right_answers[@]} == 5)) || fail "drill_answers printed ${#right_answers[@]} answers"
  answered=0
  xdotool key Return
}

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
# The files saved, one a line: pupil, day, time, answered, right.
saves=$work/saves
# Saves the run as $2.csv, pupil $1's run of the lesson.
save_as() {
  local file=$class/$2.csv counts
  xdotool key Tab Tab Tab Tab Return
  window_with_keyboard "$save_title" >/dev/null || fail "the save dialog did not open"
  xdotool key ctrl+a
  xdotool type "$class/$2"
  xdotool key Return
  within 20 has_no_window "$save_title" || fail "the save dialog did not close"
  within 20 test -s "$file" || fail "the drill did not save $2.csv"
  # libfaketime holds the drill's clock, not the kernel's, which stamps the
  # file with the machine's own time: the file is given the time the
  # lesson's clock said, as the kernel would have stamped it that day.
  touch -m -d "$clock_time" "$file" || fail "$2.csv could not be stamped"
  counts=$(drill_counts "$file")
  [[ -n "$counts" ]] || fail "$2.csv has no counts on its first line"
  echo "$1 $clock_time $counts" >>"$saves"
  within 10 focus_is "$main" || fail "the keyboard did not come back after the save"
  # Back past start over, quit and start to the quotient entry.
  xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
}
# The counts of a drill file's first line: "answered right".
drill_counts() {
  head -n 1 "$1" | iconv -f CP932 -t UTF-8 | tr -d '\r' | sed -n 's/^"もんだい数：\([0-9]*\) せいかい数：\([0-9]*\)"$/\1 \2/p'
}
# The drill's file $1.csv must hold the counts $2 (answered right).
check_counts() {
  local got
  got=$(drill_counts "$class/$1.csv")
  [[ "$got" == "$2" ]] || fail "$1.csv counts \"$got\" instead of \"$2\" (answered right)"
}

# The first lesson: three pupils save in turn from one run of the drill.
start_drill '2026-12-01 09:30:00'
answer
answer wrong
save_as aoi aoi
answer
save_as ren ren
answer
save_as sora sora
check_counts aoi "2 1"
check_counts ren "3 2"
check_counts sora "4 3"
drive_stop "$app_pid"
# The second lesson: aoi saves; ren saves later, while the class window is
# open; sora is away.
start_drill '2026-12-03 10:45:00'
answer
save_as aoi aoi-1203
check_counts aoi-1203 "1 1"
echo "e2e: the drill saved $(ls "$class" | tr '\n' ' ')"

# The teacher's program on that folder; its table saved by its own button.
class_title='^もくぴた　クラスの成績$'
table_title='^一覧を保存$'
table_rows() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r' | tail -n +2; }
# Saves the table (Alt+S) under a name not used yet, $table.
table=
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
  table=$file
}
# The table by pupil as it must be over the day $1 (yyyy-mm-dd; the whole
# folder without one), worked out from the drill's files alone: each pupil
# with a run then, by name, with the runs, the answers and right answers
# summed, the rate as the drill rounds it, the last time saved, and the
# change of the rate (in points, to a tenth) from the pupil's lesson before
# the last of the period.
expected_table() {
  sort -k1,1 -k2,2 "$saves" | awk -v period="${1:-}" '
    function rate(a, r) { return sprintf("%.1f", r * 100 / a) }
    function tenths(text) { sub(/\./, "", text); return text + 0 }
    {
      pupil = $1; day = $2; time = $3
      if (!(pupil in seen)) { seen[pupil] = 1; order[++pupils] = pupil }
      key = pupil SUBSEP day
      if (!(key in lessonAnswered)) lessonDays[pupil] = lessonDays[pupil] " " day
      lessonAnswered[key] += $4; lessonRight[key] += $5
      if (period != "" && day != period) next
      runs[pupil]++; answered[pupil] += $4; right[pupil] += $5
      if (day " " time > last[pupil]) last[pupil] = day " " time
    }
    END {
      for (p = 1; p <= pupils; ++p) {
        pupil = order[p]
        if (!(pupil in runs)) continue
        n = split(substr(lessonDays[pupil], 2), days, " ")
        lastDay = period != "" ? period : days[n]
        change = ""
        for (d = 2; d <= n; ++d) {
          if (days[d] != lastDay) continue
          now = tenths(rate(lessonAnswered[pupil, days[d]], lessonRight[pupil, days[d]]))
          then = tenths(rate(lessonAnswered[pupil, days[d - 1]], lessonRight[pupil, days[d - 1]]))
          change = sprintf("%s%.1f", now > then ? "+" : "", (now - then) / 10)
        }
        saved = substr(last[pupil], 1, 16); gsub(/-/, "/", saved)
        printf "\"%s\",\"%d\",\"%d\",\"%d\",\"%s\",\"%s\",\"%s\"\n", pupil, runs[pupil], answered[pupil],
          right[pupil], rate(answered[pupil], right[pupil]), saved, change
      }
    }'
}
# Saves the table until it holds what it must over the day $1 (a look may
# still be under way), by name upwards, or downwards with $2 "downwards".
check_table() {
  local want
  want=$(expected_table "${1:-}")
  [[ "${2:-}" == downwards ]] && want=$(tac <<<"$want")
  for _ in $(seq 20); do
    save_table
    [[ "$(table_rows "$table")" == "$want" ]] && return 0
    sleep 0.5
  done
  fail "the class table holds
$(table_rows "$table")
instead of
$want"
}
# What the class window shows, from its accessible tree: its role, a tab
# and its name, one line an object (an item of a list or table: the list's
# name, a tab, the item).
shown() { "$python" "$here/shown_texts.py" "$class_pid" 2>>"$work/program.log"; }
shown_has() { grep -qxF "$1" <<<"$(shown)"; }
# The items of the list named $1, one a line.
list_items() { shown | awk -F '\t' -v list="$1" '$1 == list { print $2 }'; }

drill_pid=$app_pid
# Started without a folder, it asks for one.
start "$class_program"
class_pid=$app_pid
choose_title='^クラスのフォルダーを選んでください$'
window_with_keyboard "$choose_title" >/dev/null || fail "the class program did not ask for a folder"
xdotool key ctrl+a
xdotool type "$class"
xdotool key Return
within 20 has_no_window "$choose_title" || fail "the folder chooser did not close"
window=$(window_with_keyboard "$class_title") || fail "the class window did not open"
check_table
echo "e2e: the class table: $(table_rows "$table" | tr '\n' ' ')"
within 30 shown_has $'label\t児童 3人' || fail "the window does not say 「児童 3人」 over the whole folder; it shows:
$(shown)"
if shown_has $'list\t保存していない児童' || [[ -n "$(list_items 保存していない児童)" ]]; then
  fail "the list of pupils who did not save shows over the whole folder"
fi

# ren saves the second lesson's run while the class window is open.
app_pid=$drill_pid
xdotool windowfocus --sync "$main" 2>/dev/null
within 10 focus_is "$main" || fail "the practice window did not get the keyboard back"
answer wrong
save_as ren ren-1203
check_counts ren-1203 "2 1"
app_pid=$class_pid
xdotool windowfocus --sync "$window" 2>/dev/null
within 10 focus_is "$window" || fail "the class window did not get the keyboard back"
check_table
echo "e2e: after ren's second save: $(table_rows "$table" | tr '\n' ' ')"

# The second lesson chosen by keys: the lesson chooser (Alt+L) lists every
# day, then the days newest first.
xdotool key alt+l Down
within 30 shown_has $'combo box\t2026/12/03（木）' || fail "Alt+L and Down did not choose 2026/12/03（木）; the window shows:
$(shown)"
within 30 shown_has $'label\t3人中2人が保存' || fail "the second lesson chosen, the window does not say 「3人中2人が保存」; it shows:
$(shown)"
missing=$(list_items 保存していない児童)
[[ "$missing" == sora ]] || fail "the list of pupils who did not save on 2026/12/03 holds \"$missing\" instead of sora; the window shows:
$(shown)"
echo "e2e: on 2026/12/03 the window says 3人中2人が保存, and names $missing as not saved"
check_table 2026-12-03
echo "e2e: the class table of 2026/12/03: $(table_rows "$table" | tr '\n' ' ')"

# Sorted by name downwards: the sort chooser (Alt+R) lists each column up,
# then down.
xdotool key alt+r Down
check_table 2026-12-03 downwards
echo "e2e: sorted by name downwards: $(table_rows "$table" | tr '\n' ' ')"
# The first pupil so sorted, ren, opened by Enter on the table (Alt+T); Esc
# closes the pupil's window.
pupil_title='^ren の記録$'
xdotool key alt+t Return
window_with_keyboard "$pupil_title" >/dev/null || fail "Enter on the table did not open ren's window"
xdotool key Escape
within 20 has_no_window "$pupil_title" || fail "Esc did not close ren's window"
xdotool windowfocus --sync "$window" 2>/dev/null
within 10 focus_is "$window" || fail "the class window did not get the keyboard back"
# The class sheet's preview by Ctrl+P; Ctrl+P there opens the print dialog,
# whose Enter prints on the default printer, the sandbox's queue.
preview_title='^クラスの成績$'
print_title='^印刷$'
jobs_before=$(ls "$MOKUPITA_CAPTURE_DIR")
xdotool key ctrl+p
window_with_keyboard "$preview_title" >/dev/null || fail "Ctrl+P did not open the preview"
xdotool key ctrl+p
window_with_keyboard "$print_title" >/dev/null || fail "Ctrl+P in the preview did not open the print dialog"
xdotool key Return
within 20 has_no_window "$print_title" || fail "Enter did not close the print dialog"
within 20 has_no_window "$preview_title" || fail "the preview did not close once printed"
new_job() {
  local job
  for job in $(ls "$MOKUPITA_CAPTURE_DIR"); do
    grep -qxF "$job" <<<"$jobs_before" || { echo "$MOKUPITA_CAPTURE_DIR/$job"; return 0; }
  done
  return 1
}
has_new_job() { [[ -n "$(new_job)" ]]; }
within 60 has_new_job || fail "nothing was printed on the sandbox's queue"
sheet=$(pdftotext -layout "$(new_job)" - | tr -d ' ')
grep -q 'クラスの成績' <<<"$sheet" || fail "the printed job holds no class sheet: $sheet"
grep -q '授業日：2026/12/03' <<<"$sheet" || fail "the printed sheet is not of 2026/12/03: $sheet"
grep -q '保存していない児童：sora' <<<"$sheet" || fail "the printed sheet does not name sora as not saved: $sheet"
echo "e2e: the class sheet of 2026/12/03 printed by keys on the sandbox's queue"
xdotool windowfocus --sync "$window" 2>/dev/null
within 10 focus_is "$window" || fail "the class window did not get the keyboard back after printing"
check_table 2026-12-03 downwards
echo "e2e: saved again after printing: $(table_rows "$table" | tr '\n' ' ')"
drive_stop "$drill_pid"
drive_stop "$class_pid"
app_pid=
exit 0
