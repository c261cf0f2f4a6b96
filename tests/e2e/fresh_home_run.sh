#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A pupil's whole run on a fresh home folder, by keys alone, and what it
# leaves behind. The program runs on a private X display with a HOME of its
# own and config and data folders of its own (XDG_CONFIG_HOME,
# XDG_DATA_HOME): two answers; a save as kekka in the home folder, a second
# save under the name the dialog offers (which replaces the file), a third
# save cancelled; the results window with the computer's name as the pupil's
# name, printed; the results window closed; the quit button. Afterwards the
# only new file in those folders (and so in ~/.cache and ~/.local, which are
# in the home folder) must be the saved kekka.csv, the program's temporary
# folder (TMPDIR) must be empty again, and the printed report's title must
# carry the computer's name as the system gives it (uname -n, cut to 15
# characters).
#   fresh_home_run.sh <program> <output folder>
# Prints on the CUPS sandbox named by CUPS_SERVER, whose queue keeps each job
# in MOKUPITA_CAPTURE_DIR (the CTest fixture cups_default sets both).
# The program gets a session bus of its own, as on a desktop.
# Needs Xvfb, xdotool, dbus-daemon, iconv and pdftotext; exits 77 (skipped)
# without.
set -uo pipefail
source "$(dirname "$0")/drive.sh"

program=$(realpath "${1:?program}")
out=${2:?output folder}
need_tools Xvfb xdotool dbus-daemon iconv pdftotext
if [[ -z "${CUPS_SERVER:-}" || ! -d "${MOKUPITA_CAPTURE_DIR:-}" ]]; then
  echo "e2e: no CUPS sandbox: start one with tests/infra/cups-sandbox and set CUPS_SERVER and MOKUPITA_CAPTURE_DIR"
  exit 1
fi
mkdir -p "$out"

# Window titles are Japanese; the title patterns need a UTF-8 locale.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=
trap drive_cleanup EXIT

pupil_home=$work/home
config=$work/config
data=$work/data
runtime=$work/runtime
scratch=$work/tmp
mkdir -p "$pupil_home" "$config" "$data" "$runtime" "$scratch"
chmod 700 "$runtime"
results_file=$pupil_home/kekka.csv

# Every file and folder in the places a run could leave something.
everything() { find "$pupil_home" "$config" "$data" -mindepth 1 | LC_ALL=C sort; }
everything >"$work/before"

drive_start_display

# Only the program sees the fresh home; the tools driving it, and the session
# bus, keep theirs.
(cd "$pupil_home" && exec env HOME="$pupil_home" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" \
  XDG_RUNTIME_DIR="$runtime" TMPDIR="$scratch" "$program") >"$work/program.log" 2>&1 &
app_pid=$!

main_title='^もくぴた$'
verdict_title='^こたえ　あわせ'
save_title='^名前を付けて保存$'
name_title='^名前の入力$'
results_title='^けっか$'
quit_title='^確認$'

main=$(window_with_keyboard "$main_title") || fail "the practice window did not open or get the keyboard"

# One answer by keys: the quotient, Enter, the remainder, Enter, and Enter in
# the verdict.
answer() {
  xdotool type 3; xdotool key Return
  xdotool type 1; xdotool key Return
  within 30 has_window "$verdict_title" || fail "no verdict dialog opened"
  local verdict
  verdict=$(visible_window "$verdict_title")
  within 10 focus_is "$verdict" || fail "the verdict dialog did not get the keyboard"
  xdotool key Return
  within 20 has_no_window "$verdict_title" || fail "Enter did not close the verdict"
  within 10 focus_is "$main" || fail "the keyboard did not come back to the practice window"
}

# The first line of the results file, as UTF-8.
counts_line() { head -n 1 "$results_file" 2>/dev/null | iconv -f CP932 -t UTF-8 2>/dev/null | tr -d '\r'; }
counts_are() { [[ "$(counts_line)" =~ ^\"もんだい数：$1\ せいかい数：[0-9]+\"$ ]]; }

# From the quotient entry, Tab leads to the start button, quit, start over,
# save, check and the results button.
open_save_dialog() {
  xdotool key Tab Tab Tab Tab Return
  save=$(window_with_keyboard "$save_title") || fail "the save dialog did not open or get the keyboard"
}

xdotool key Return       # the start button has the focus
answer

open_save_dialog
xdotool type "$pupil_home/kekka"
xdotool key Return
within 20 has_no_window "$save_title" || fail "the save dialog did not close"
within 20 counts_are 1 || fail "the first save did not write kekka.csv with one answer: $(counts_line)"
echo "e2e: first save: $(counts_line)"

within 10 focus_is "$main" || fail "the keyboard did not come back after the save"
# The keyboard is back on the save button; Shift+Tab leads back past start
# over, quit and start to the quotient entry.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
answer

# The dialog offers the name chosen last, in its folder: Enter saves there
# again, and the program asks before replacing kekka.csv (No is the default).
open_save_dialog
xdotool key Return
within 20 has_other_window "$save_title" "$save" || fail "no question before replacing kekka.csv"
question=$(other_window "$save_title" "$save")
within 10 focus_is "$question" || fail "the replace question did not get the keyboard"
xdotool key y
within 20 counts_are 2 || fail "the second save did not replace kekka.csv: $(counts_line)"
within 20 has_no_window "$save_title" || fail "the replace question did not close"
echo "e2e: second save: $(counts_line)"
cp "$results_file" "$work/saved.csv"

within 10 focus_is "$main" || fail "the keyboard did not come back after the second save"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
open_save_dialog
xdotool key Escape
within 20 has_no_window "$save_title" || fail "Esc did not close the save dialog"
cmp -s "$results_file" "$work/saved.csv" || fail "the cancelled save changed kekka.csv"
within 10 focus_is "$main" || fail "the keyboard did not come back after the cancelled save"
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab

# The results: the name prompt offers the computer's name; Enter keeps it.
jobs_before=$(ls "$MOKUPITA_CAPTURE_DIR")
xdotool key Tab Tab Tab Tab Tab Tab Return
prompt=$(window_with_keyboard "$name_title") || fail "the name prompt did not open or get the keyboard"
xdotool key Return
results=$(window_with_keyboard "$results_title") || fail "the results window did not open or get the keyboard"
# The report has the keyboard; Tab leads to the print button.
xdotool key Tab Return

new_job() {
  local job
  for job in $(ls "$MOKUPITA_CAPTURE_DIR"); do
    grep -qxF "$job" <<<"$jobs_before" || { echo "$MOKUPITA_CAPTURE_DIR/$job"; return 0; }
  done
  return 1
}
has_new_job() { [[ -n "$(new_job)" ]]; }
within 60 has_new_job || fail "nothing was printed on the sandbox's queue"
job=$(new_job)
cp "$job" "$out/e2e-fresh-home-report.pdf"
title=$(pdftotext -layout "$job" - | grep -m 1 'れんしゅう')
echo "e2e: printed title \"$title\""
host=$(uname -n | cut -c 1-15)
[[ -n "$host" ]] || fail "the system gives no host name to compare with"
# pdftotext gives the ideographic space before "[" back as a plain one.
[[ "$title" == *"れんしゅう"?"[$host ]" ]] || fail "the printed title does not carry the computer's name \"$host\""

# Tab leads on to おわる, which empties and closes the results window.
xdotool key Tab Return
within 20 has_no_window "$results_title" || fail "おわる did not close the results window"
# X gives the keyboard to no window when the one that had it goes; a window
# manager would hand it back to the practice window. Do its part.
xdotool windowfocus --sync "$main" 2>/dev/null
within 10 focus_is "$main" || fail "the practice window did not get the keyboard back"

# The keyboard is back on the results button; Shift+Tab leads back past
# check, save and start over to the quit button.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab Return
question=$(window_with_keyboard "$quit_title") || fail "the quit question did not open or get the keyboard"
xdotool key Return       # Yes is the default answer
ended_with_status_0
echo "e2e: the program ended with status 0"

# What the run left: only the results file is new.
everything >"$work/after"
expected=$( (cat "$work/before"; echo "$results_file") | LC_ALL=C sort)
if [[ "$(cat "$work/after")" != "$expected" ]]; then
  echo "e2e: the run left more than $results_file:"
  diff <(echo "$expected") "$work/after" | sed -n 's/^> /  /p'
  for f in $(diff <(echo "$expected") "$work/after" | sed -n 's/^> //p'); do
    [[ -f "$f" ]] && { echo "--- $f"; head -c 2000 "$f"; echo; }
  done
  fail "files were left behind"
fi
# The settings Qt kept during the run went with it.
if [[ -n "$(ls -A "$scratch")" ]]; then
  echo "e2e: left in the temporary folder: $(ls -A "$scratch" | tr '\n' ' ')"
  fail "the run left temporary files behind"
fi
if [[ -n "$(ls -A "$runtime")" ]]; then
  echo "e2e: in the runtime folder (not checked): $(ls -A "$runtime" | tr '\n' ' ')"
fi
echo "e2e: the only new file is $results_file"
