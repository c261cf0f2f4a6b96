#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the source package's autopkgtest (debian/tests) against the built
# package, with this machine as the testbed ("null"): autopkgtest installs
# the package and the tests' dependencies here, then runs each test.
#   check-autopkgtest.sh <folder holding the package (tools/package)> <output folder>
set -euo pipefail
folder=$1 output=$2
source "$(dirname "$0")/package-folder.sh"
deb=$(one "mokupita_*.deb")
dsc=$(one "*.dsc")
rm -rf "$output"
# The testbed is this machine: a package that was not installed before is
# taken off again, so that running the suite leaves no drill in /usr/bin.
if ! dpkg-query -W -f='${db:Status-Status}' mokupita 2>/dev/null | grep -qx installed; then
  trap 'DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq mokupita >/dev/null || echo "could not take mokupita off again" >&2' EXIT
fi
# Exit status 0: every test passed; 2: some were skipped; anything else fails.
status=0
autopkgtest --output-dir "$output" "$deb" "$dsc" -- null || status=$?
((status == 0)) || fail "autopkgtest ended with status $status (log: $output/log)"
cat "$output/summary"
