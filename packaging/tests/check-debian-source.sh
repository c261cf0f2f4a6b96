#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# debian/ says what the rest of the tree says: the build dependencies of
# debian/control are the build group of tools/packages.txt (less g++ and make,
# which build-essential brings and Debian forbids declaring), plus debhelper;
# the upstream part of the package's version is the project's version.
#   check-debian-source.sh <source dir> <project version>
set -euo pipefail
src=$1 project_version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

# The field and its continuation lines, one package a line: its name and its
# build profile, without the version.
declared=$(awk '/^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
                on && /^ / { print; next } { on = 0 }' "$src/debian/control" \
  | tr ',' '\n' | sed 's/([^)]*)//; s/^ *//; s/ *$//; s/  */ /g' | grep -v '^$' | sort)
build_essential="g++ make"
wanted=$( (awk '$2 == "build" { print $1 }' "$src/tools/packages.txt" \
  | grep -vxF -f <(tr ' ' '\n' <<<"$build_essential")
  awk '$2 == "check" { print $1 " <!nocheck>" }' "$src/tools/packages.txt"
  echo debhelper-compat) | sort)
if [[ "$declared" != "$wanted" ]]; then
  diff <(echo "$wanted") <(echo "$declared") >&2 || true
  fail "Build-Depends differ from the build group of tools/packages.txt (< wanted, > declared)"
fi

version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
[[ "${version%-*}" == "$project_version" ]] \
  || fail "debian/changelog is at $version, the project at $project_version"
echo "debian/: $(wc -l <<<"$declared") build dependencies as tools/packages.txt; version $version"
