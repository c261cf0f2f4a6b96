# SPDX-License-Identifier: GPL-3.0-or-later
# A folder of a script's own for one run (its logs, a home, the buses'
# sockets), with the run's runtime folder in it, and none of the desktop the
# script was started from. Source this file from a bash script, then:
#
#   work_folder_start
#       makes the folder, WORK_FOLDER, and XDG_RUNTIME_DIR in it (exported,
#       mode 700, as a login session's is), and unsets what would lead the
#       run's programs to the calling desktop: its session bus and
#       accessibility bus, its Wayland display, and Qt's switch that opens
#       the accessibility bridge without a screen reader. Returns non-zero,
#       with the reason on stderr, when no folder is made.
#   work_folder_stop
#       removes the folder; safe to call twice and when none was made. Call
#       it from the script's EXIT trap, after what keeps its sockets there
#       (xvfb_stop, session_bus_stop) has ended.
#
# Call both from the script's own shell, not from a $(...) or a pipeline, so
# that the folder and the environment stay with the script.

work_folder_start() {
  if [[ -n "${WORK_FOLDER:-}" ]]; then
    echo "work-folder: this shell has one already ($WORK_FOLDER)" >&2
    return 1
  fi
  WORK_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/work.XXXXXX") || return 1
  # Every bus of the run keeps its sockets and state here, not in the
  # machine's own runtime folder.
  export XDG_RUNTIME_DIR=$WORK_FOLDER/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR" || return 1
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY QT_LINUX_ACCESSIBILITY_ALWAYS_ON
  return 0
}

work_folder_stop() {
  if [[ -n "${WORK_FOLDER:-}" ]]; then
    rm -rf "$WORK_FOLDER"
    WORK_FOLDER=
  fi
  return 0
}
