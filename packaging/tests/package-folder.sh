# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks of a built package share. Source it with $folder set to the
# folder holding the package (tools/package), then:
#   fail MESSAGE...   says "FAIL: MESSAGE" and ends the check with status 1
#   one PATTERN       prints the one file of $folder matching the glob
#                     PATTERN; fails unless there is exactly one
fail() { echo "FAIL: $*" >&2; exit 1; }
one() {
  local found=("$folder"/$1)
  ((${#found[@]} == 1)) && [[ -f "${found[0]}" ]] || fail "expected one $1 in $folder"
  echo "${found[0]}"
}
