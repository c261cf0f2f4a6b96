#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed AppStream metainfo files (the drill's and the teacher's
# program's) pass the validator (offline), and each points at its installed
# desktop entry.
#   check-metainfo.sh <staging folder>
set -euo pipefail
stage=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
files=("$stage"/usr/share/metainfo/*.metainfo.xml)
((${#files[@]} == 2)) || fail "expected two metainfo files, found ${#files[@]}"

# The tree check also looks for the desktop entries and icons the components
# name.
appstreamcli validate-tree --no-net "$stage/usr" || fail "appstreamcli rejects the installed tree"
for id in org.example.mokupita org.example.mokupita.class; do
  file=$stage/usr/share/metainfo/$id.metainfo.xml
  [[ -f "$file" ]] || fail "no metainfo $id"
  appstreamcli validate --no-net "$file" || fail "appstreamcli rejects $file"
  grep -q "<id>$id</id>" "$file" || fail "the component's id is not $id, the file's name"
  launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$file")
  [[ "$launchable" == "$id.desktop" ]] || fail "$id launches $launchable"
  [[ -f "$stage/usr/share/applications/$launchable" ]] \
    || fail "launchable $launchable is not an installed desktop entry"
  echo "metainfo $id: valid, launches $launchable"
done
