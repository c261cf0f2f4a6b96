# SPDX-License-Identifier: GPL-3.0-or-later
# What a test script needs installed, checked before it starts anything.
# Source this file from a bash script, then:
#
#   need_tools NAME...
#       ends the script with status 77 (CTest's "skipped", the tests'
#       SKIP_RETURN_CODE) and one line naming every command of NAME... that
#       is not installed; returns when all are. A NAME with a slash is a
#       program's path, which must be executable.

need_tools() {
  local name missing=()
  for name in "$@"; do
    if [[ "$name" == */* ]]; then
      [[ -x "$name" ]] || missing+=("$name")
    else
      command -v "$name" >/dev/null 2>&1 || missing+=("$name")
    fi
  done
  ((${#missing[@]} == 0)) && return 0
  echo "$(basename "$0"): skipped, not installed: ${missing[*]} (tools/setup test installs them)"
  exit 77
}
