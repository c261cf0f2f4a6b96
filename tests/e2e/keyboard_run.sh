#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill on a real X display, driven by the keyboard alone: Enter on the
# start button, a quotient, Enter, a remainder, Enter; the verdict dialog
# opens and the whole screen is photographed; Enter closes the verdict; Tab to
# the quit button, Enter, Enter in the quit box; the program must end with
# status 0.
#   keyboard_run.sh <program> <output folder> [screenshot file name]
# The screenshot is e2e-verdict.png unless named. The answer typed, 3
# remainder 1, is almost always wrong, so it shows the wrong-answer dialog
# over the practice window: docs/screenshots/screen-wrong-answer.png is made
# this way.
# The program gets a session bus of its own, as on a desktop.
# Needs Xvfb, xdotool, dbus-daemon and ImageMagick's import; exits 77
# (skipped) without.
set -uo pipefail
source "$(dirname "$0")/drive.sh"

program=${1:?program}
out=${2:?output folder}
need_tools Xvfb xdotool dbus-daemon import
mkdir -p "$out"
shot="$out/${3:-e2e-verdict.png}"
rm -f "$shot"

# Window titles are Japanese; the title patterns need a UTF-8 locale.
export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=

trap drive_cleanup EXIT

# A display of our own that no other server can take while we use it, and a
# session bus.
drive_start_display

"$program" >"$work/program.log" 2>&1 &
app_pid=$!

main_title='^もくぴた$'
verdict_title='^こたえ　あわせ'
quit_title='^確認$'

main=$(window_with_keyboard "$main_title") || fail "the practice window did not open or get the keyboard"

xdotool key Return       # the start button has the focus
xdotool type 3           # the quotient
xdotool key Return       # on to the remainder
xdotool type 1           # the remainder
xdotool key Return       # check

within 30 has_window "$verdict_title" || fail "no verdict dialog opened"
verdict=$(visible_window "$verdict_title")
echo "e2e: verdict \"$(xdotool getwindowname "$verdict")\""
within 10 focus_is "$verdict" || fail "the verdict dialog did not get the keyboard"
import -window root "$shot" || fail "no screenshot"
echo "e2e: screenshot $shot"

xdotool key Return       # closes the verdict
within 20 has_no_window "$verdict_title" || fail "Enter did not close the verdict"
within 10 focus_is "$main" || fail "the keyboard did not come back to the practice window"

# From the quotient entry, Tab leads to the start button and then to quit.
xdotool key Tab Tab Return
within 20 has_window "$quit_title" || fail "the quit question did not open"
question=$(visible_window "$quit_title")
# The program itself gives its modal question the keyboard.
within 10 focus_is "$question" || fail "the quit question did not get the keyboard"
xdotool key Return       # Yes is the default answer
ended_with_status_0
echo "e2e: the program ended with status 0"
