# SPDX-License-Identifier: GPL-3.0-or-later
# What the end-to-end scripts share to drive the program on a private X
# display with xdotool. Source it from a bash script; the script sets $work
# (its scratch folder) and $app_pid (the program's process id, empty while
# none runs), calls drive_start_display before it starts the program and
# drive_cleanup from its EXIT trap.
_drive_infra=$(cd "$(dirname "${BASH_SOURCE[0]}")/../infra" && pwd)
source "$_drive_infra/xvfb.sh"
source "$_drive_infra/session-bus.sh"
source "$_drive_infra/need-tools.sh"

# Ends the process $1 (if it still runs) and reaps it.
drive_stop() {
  local pid=$1
  [[ -n "$pid" ]] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
  fi
  wait "$pid" 2>/dev/null
}

drive_cleanup() {
  drive_stop "${app_pid:-}"
  app_pid=
  session_bus_stop
  xvfb_stop
  [[ -n "${work:-}" ]] && rm -rf "$work"
}

# Says what went wrong, with the program's and the X server's output, and
# ends the script with status 1.
fail() {
  echo "e2e: $*"
  if [[ -s "$work/program.log" ]]; then
    echo "--- program output"
    cat "$work/program.log"
  fi
  if [[ -s "${XVFB_LOG:-}" ]]; then
    echo "--- X server output"
    cat "$XVFB_LOG"
  fi
  # What was on the screen, and which window had the keyboard: a key sent to
  # the wrong place shows here.
  if [[ -n "${DISPLAY:-}" ]] && command -v xdotool >/dev/null; then
    echo "--- windows shown (the keyboard's marked *)"
    local focus id
    focus=$(xdotool getwindowfocus 2>/dev/null || true)
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
      printf '%s %s %s\n' "$([[ $id == "$focus" ]] && echo '*' || echo ' ')" "$id" \
        "$(xdotool getwindowname "$id" 2>/dev/null)"
    done
    # A picture of the screen shows what the program's entries held; kept in
    # the folder E2E_FAILURE_DIR names, for the scratch folder goes with the
    # run.
    if [[ -n "${E2E_FAILURE_DIR:-}" ]] && command -v import >/dev/null; then
      local shot
      mkdir -p "$E2E_FAILURE_DIR" &&
        shot=$(mktemp "$E2E_FAILURE_DIR/$(basename "$0" .sh)-XXXXXX.png") &&
        import -window root "$shot" 2>/dev/null && echo "--- the screen: $shot"
    fi
  fi
  exit 1
}

# A private X display and a session bus of the run's own, as a desktop gives
# a program both; what the program then starts inherits DISPLAY and
# DBUS_SESSION_BUS_ADDRESS.
drive_start_display() {
  xvfb_start 1024x768x24 || fail "Xvfb did not start"
  session_bus_start || fail "no session bus would start"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  echo "e2e: display $DISPLAY"
}

# Runs "$@" every tenth of a second until it succeeds, for at most $1 seconds.
within() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
has_window() { [[ -n "$(visible_window "$1")" ]]; }
has_no_window() { [[ -z "$(visible_window "$1")" ]]; }
focus_is() { [[ "$(xdotool getwindowfocus 2>/dev/null)" == "$1" ]]; }
program_gone() { ! kill -0 "$app_pid" 2>/dev/null; }
# Whether a visible window titled $1 other than the window $2 is there.
has_other_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [[ "$id" != "$2" ]] && return 0
  done
  return 1
}
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    [[ "$id" != "$2" ]] && { echo "$id"; return 0; }
  done
}

# Waits for the window titled $1 and for it to have the keyboard; prints its
# id. There is no window manager on these displays to give a new top-level
# window the keyboard, so it is given here.
window_with_keyboard() {
  local title=$1 id
  within 30 has_window "$title" || return 1
  id=$(visible_window "$title")
  xdotool windowfocus --sync "$id" 2>/dev/null || return 1
  within 10 focus_is "$id" || return 1
  echo "$id"
}

# Waits for the program to end and checks that it ended with status 0.
ended_with_status_0() {
  within 20 program_gone || fail "the program did not end"
  wait "$app_pid"
  local status=$?
  app_pid=
  [[ $status -eq 0 ]] || fail "the program ended with status $status"
}
