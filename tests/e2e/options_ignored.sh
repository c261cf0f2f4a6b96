#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program takes no command-line options, Qt's own included: started with
# any of them it opens the same practice window, drawn pixel for pixel as
# without them, on the display of its environment. The environment still
# counts: QT_SCALE_FACTOR=2 draws the window twice as large.
#   options_ignored.sh <program> <output folder>
# Each start is photographed (ImageMagick's import) once the window has the
# keyboard and compared with the plain start, pixel for pixel, and so are
# the window's place, its size and its class (WM_CLASS); a start drawn
# differently leaves its picture and the difference in the output folder.
# Each start ends with the quit button.
# Needs Xvfb, xdotool, dbus-daemon and ImageMagick; exits 77 (skipped)
# without.
set -uo pipefail
source "$(dirname "$0")/drive.sh"

program=$(realpath "${1:?program}")
out=${2:?output folder}
need_tools Xvfb xdotool dbus-daemon import compare
mkdir -p "$out"
rm -f "$out"/e2e-options-*.png

export LC_ALL=C.UTF-8
work=$(mktemp -d)
app_pid=
trap drive_cleanup EXIT

# A style sheet that would turn every button yellow with red writing on a
# pink window.
cat >"$work/yellow.qss" <<'QSS'
QPushButton { background-color: yellow; color: red; }
QWidget { background-color: #ffc0c0; }
QSS

drive_start_display

main_title='^もくぴた$'
quit_title='^確認$'

# Starts the program with the arguments given, waits for its window to have
# the keyboard and leaves its id in $main.
start() {
  (cd "$work" && exec "$program" "$@") >"$work/program.log" 2>&1 &
  app_pid=$!
  main=$(window_with_keyboard "$main_title") || fail "no practice window with the keyboard after: $*"
}

# The quit button (Tab from the start button) and Yes.
quit() {
  xdotool key Tab Return
  window_with_keyboard "$quit_title" >/dev/null || fail "the quit question did not open"
  xdotool key Return
  ended_with_status_0
}

shoot() { import -window "$main" "$1" 2>/dev/null; }
# Whether the window now looks as $1 does, to the pixel.
looks_like() {
  shoot "$work/now.png" || return 1
  [[ "$(compare -metric AE "$1" "$work/now.png" null: 2>&1)" == "0" ]]
}
# Whether two pictures taken one after the other are the same: the window is
# drawn and stays so.
settled() {
  shoot "$work/a.png" && shoot "$work/b.png" || return 1
  [[ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" == "0" ]]
}

# Where the window stands and how large it is, and the name and class it
# gives the desktop (WM_CLASS, which -name would change).
placing() {
  xdotool getwindowgeometry "$main" | sed -n 's/^ *Position: \([0-9,]*\).*/\1/p; s/^ *Geometry: //p' | tr '\n' ' '
  xdotool search --classname '^mokupita$' 2>/dev/null | grep -qxF "$main" && echo "class mokupita"
}

start
within 20 settled || fail "the plain start's window did not settle"
cp "$work/b.png" "$work/plain.png"
plain_placing=$(placing)
plain_size=$(xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: //p')
echo "e2e: plain start: $plain_placing"
[[ "$plain_placing" == *"class mokupita" ]] || fail "the window's class is not mokupita"
quit

n=0
check_ignored() {
  n=$((n + 1))
  start "$@"
  if ! within 20 looks_like "$work/plain.png"; then
    cp "$work/now.png" "$out/e2e-options-$n.png"
    compare "$work/plain.png" "$work/now.png" "$out/e2e-options-$n-difference.png" 2>/dev/null
    fail "started with \"$*\", the window is drawn differently (see $out/e2e-options-$n.png)"
  fi
  [[ "$(placing)" == "$plain_placing" ]] || fail "started with \"$*\", the window is placed or named differently: $(placing)"
  echo "e2e: ignored: $*"
  quit
}

check_ignored -stylesheet "$work/yellow.qss"
check_ignored -stylesheet="$work/yellow.qss"
check_ignored -reverse
check_ignored -style windows
check_ignored -platform offscreen
check_ignored -display :1999
check_ignored -qwindowgeometry 200x100+0+0
check_ignored -qwindowtitle もくぴたではない
check_ignored -name other
check_ignored kekka.csv --help

# The desktop's environment is taken.
QT_SCALE_FACTOR=2 start
scaled_size=$(xdotool getwindowgeometry "$main" | sed -n 's/^ *Geometry: //p')
echo "e2e: with QT_SCALE_FACTOR=2: $scaled_size"
IFS=x read -r w h <<<"$plain_size"
[[ "$scaled_size" == "$((w * 2))x$((h * 2))" ]] || fail "QT_SCALE_FACTOR=2 did not draw the window twice as large"
quit
