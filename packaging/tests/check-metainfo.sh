#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed AppStream metainfo passes the validator (offline) and points
# at the installed desktop entry.
#   check-metainfo.sh <staging folder>
set -euo pipefail
stage=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
files=("$stage"/usr/share/metainfo/*.metainfo.xml)
((${#files[@]} == 1)) || fail "expected one metainfo file, found ${#files[@]}"
file=${files[0]}
id=$(basename "$file" .metainfo.xml)

appstreamcli validate --no-net "$file" || fail "appstreamcli rejects $file"
# The tree check also looks for the desktop entry and icons the component
# names.
appstreamcli validate-tree --no-net "$stage/usr" || fail "appstreamcli rejects the installed tree"

grep -q "<id>$id</id>" "$file" || fail "the component's id is not $id, the file's name"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$file")
[[ -f "$stage/usr/share/applications/$launchable" ]] \
  || fail "launchable $launchable is not an installed desktop entry"
echo "metainfo $id: valid, launches $launchable"
