# SPDX-License-Identifier: GPL-3.0-or-later
# A D-Bus session bus of a script's own, as every desktop session has one.
# Source this file from a bash script, then:
#
#   session_bus_start
#       starts a session bus (dbus-daemon --session) and exports
#       DBUS_SESSION_BUS_ADDRESS; SESSION_BUS_PID is the bus's process id.
#       Returns non-zero, with the bus's output on stderr, when none would
#       start.
#   session_bus_stop
#       ends the bus and whatever it started for its clients (the
#       accessibility bus's launcher, say); safe to call twice and when none
#       was started. Call it from the script's EXIT trap.
#
# Call both from the script's own shell, not from a $(...) or a pipeline, so
# that the address and the process id stay with the script.
#
# Why: a Qt program on X that finds no DBUS_SESSION_BUS_ADDRESS asks
# dbus-launch (package dbus-x11, where installed) to start a bus for it. That
# bus writes into ~/.dbus of the program's home and outlives the program; no
# desktop starts a program that way. The bus here keeps its socket in the
# temporary folder and no state anywhere, and ends with the script.
#
# dbus-daemon --fork makes the bus the leader of a process session of its
# own (setsid), and the services it starts on demand inherit that session:
# the session's id, the bus's process id, names them all.

session_bus_start() {
  if [[ -n "${SESSION_BUS_PID:-}" ]] && kill -0 "$SESSION_BUS_PID" 2>/dev/null; then
    echo "session-bus: this shell runs a bus already ($DBUS_SESSION_BUS_ADDRESS)" >&2
    return 1
  fi
  local said errors
  errors=$(mktemp "${TMPDIR:-/tmp}/session-bus.XXXXXX") || return 1
  # The bus's address and process id, one a line, on its standard output.
  if ! said=$(dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1 2>"$errors"); then
    echo "session-bus: no session bus would start:" >&2
    cat "$errors" >&2
    rm -f "$errors"
    return 1
  fi
  rm -f "$errors"
  DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$said")
  SESSION_BUS_PID=$(sed -n 2p <<<"$said")
  export DBUS_SESSION_BUS_ADDRESS
  if [[ -z "$DBUS_SESSION_BUS_ADDRESS" || ! "$SESSION_BUS_PID" =~ ^[0-9]+$ ]]; then
    echo "session-bus: the bus said neither its address nor its process id: $said" >&2
    return 1
  fi
  return 0
}

# The processes of the session $1, from /proc (procps need not be
# installed): a session's id is the sixth field of a process's stat, counted
# after the command's name in parentheses, which may hold spaces. Read with
# builtins only, for it looks at every process of the machine.
_session_bus_members() {
  local sid=$1 proc stat session
  for proc in /proc/[0-9]*; do
    read -r stat 2>/dev/null <"$proc/stat" || continue
    stat=${stat##*) }
    read -r _ _ _ session _ <<<"$stat"
    [[ "$session" == "$sid" ]] && echo "${proc#/proc/}"
  done
  # Not the last test's status: under set -e that would end the caller.
  return 0
}

session_bus_stop() {
  if [[ -n "${SESSION_BUS_PID:-}" ]]; then
    local members pid i alive
    members=$(_session_bus_members "$SESSION_BUS_PID")
    # The id names the bus's session only while the bus leads it: a bus that
    # ended already took its session with it, and the id may be another's.
    if grep -qxF "$SESSION_BUS_PID" <<<"$members"; then
      for pid in $members; do kill "$pid" 2>/dev/null || true; done
      for ((i = 0; i < 50; i++)); do
        alive=
        for pid in $members; do kill -0 "$pid" 2>/dev/null && alive=1; done
        [[ -z "$alive" ]] && break
        sleep 0.1
      done
      for pid in $members; do kill -9 "$pid" 2>/dev/null || true; done
    fi
    SESSION_BUS_PID=
  fi
  unset DBUS_SESSION_BUS_ADDRESS
  return 0
}
