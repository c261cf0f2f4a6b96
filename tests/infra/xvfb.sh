# SPDX-License-Identifier: GPL-3.0-or-later
# A private X server (Xvfb) for tests and benchmarks. Source this file from a
# bash script, then:
#
#   xvfb_start [WIDTHxHEIGHTxDEPTH]   (default 1024x768x24)
#       starts a server, waits until it accepts clients, and exports DISPLAY
#       (":<n>"); XVFB_PID is the server's process id, XVFB_LOG its output.
#       Returns non-zero, with the server's output on stderr, when no server
#       would start.
#   xvfb_stop
#       stops the server and frees its display number; safe to call twice
#       and when none was started. Call it from the script's EXIT trap.
#
# Call both from the script's own shell, not from a $(...) or a pipeline, so
# that DISPLAY and the server's process id stay with the script.
#
# Why not plain `Xvfb -displayfd`: a server started that way takes no lock
# file (/tmp/.X<n>-lock), even with a display number given, so two servers
# starting at the same moment can go for the same number; and without
# -noreset a server resets when its last client leaves (a readiness probe,
# say), which races with the next client. Here the display number is locked
# first, atomically and in the format every X server honours (the locking
# process id, ten characters wide), then the server is started on exactly that
# number with -noreset. It reports through -displayfd once it listens, which
# is when it is ready; if it fails because some server without a lock holds
# the number's socket, the next number is tried. The lock carries the id of
# the shell that sourced this file: while that shell lives no other X server
# takes the number, and if it is killed the lock goes stale, which X servers
# detect.
#
# XVFB_FIRST_DISPLAY (default 20) is the first number tried; the numbers
# below it are left to servers that pick the lowest free one themselves.

xvfb_start() {
  local geometry=${1:-1024x768x24}
  local first=${XVFB_FIRST_DISPLAY:-20}
  local n lock holder=$BASHPID
  if [[ -n "${XVFB_PID:-}" ]] && kill -0 "$XVFB_PID" 2>/dev/null; then
    echo "xvfb: this shell runs a server already ($DISPLAY)" >&2
    return 1
  fi
  _xvfb_work=$(mktemp -d "${TMPDIR:-/tmp}/xvfb.XXXXXX") || return 1
  XVFB_LOG=$_xvfb_work/xvfb.log
  for ((n = first; n < first + 200; n++)); do
    lock=/tmp/.X$n-lock
    # A socket without a lock belongs to a server that took no lock.
    [[ -e /tmp/.X11-unix/X$n ]] && continue
    # noclobber creates the file with O_EXCL: of two takers only one wins.
    (set -C; printf '%10d\n' "$holder" >"$lock") 2>/dev/null || continue
    chmod 444 "$lock"
    _xvfb_lock=$lock
    if _xvfb_try "$n" "$geometry"; then
      export DISPLAY=:$n
      return 0
    fi
    rm -f "$lock"
    _xvfb_lock=
  done
  echo "xvfb: no X server would start on displays :$first to :$((first + 199)); the last said:" >&2
  cat "$XVFB_LOG" >&2
  return 1
}

# Starts Xvfb on display $1 and waits for it to say it listens; fails if it
# ends first or takes longer than 30 seconds.
_xvfb_try() {
  local n=$1 geometry=$2 said=
  local ready=$_xvfb_work/ready
  rm -f "$ready"
  mkfifo "$ready" || return 1
  Xvfb ":$n" -displayfd 3 -noreset -nolisten tcp -screen 0 "$geometry" \
    3>"$ready" >"$XVFB_LOG" 2>&1 &
  XVFB_PID=$!
  # The server writes its number to the pipe once its sockets listen; if it
  # ends before that, the pipe closes and read returns at once.
  read -r -t 30 said <"$ready" || true
  rm -f "$ready"
  if [[ "$said" == "$n" ]] && kill -0 "$XVFB_PID" 2>/dev/null; then
    return 0
  fi
  _xvfb_end "$XVFB_PID"
  XVFB_PID=
  return 1
}

_xvfb_end() {
  local pid=$1
  kill "$pid" 2>/dev/null || true
  local i
  for ((i = 0; i < 50; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

xvfb_stop() {
  if [[ -n "${XVFB_PID:-}" ]]; then
    _xvfb_end "$XVFB_PID"
    XVFB_PID=
  fi
  if [[ -n "${_xvfb_lock:-}" ]]; then
    rm -f "$_xvfb_lock"
    _xvfb_lock=
  fi
  if [[ -n "${_xvfb_work:-}" ]]; then
    rm -rf "$_xvfb_work"
    _xvfb_work=
  fi
  return 0
}
