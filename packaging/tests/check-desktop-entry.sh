#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry is valid and the menu item it makes starts the
# installed program, shows the installed icon and the window's own name.
#   check-desktop-entry.sh <staging folder>
set -euo pipefail
stage=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
entries=("$stage"/usr/share/applications/*.desktop)
((${#entries[@]} == 1)) || fail "expected one desktop entry, found ${#entries[@]}"
entry=${entries[0]}
id=$(basename "$entry" .desktop)

desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"

key() { sed -n "s/^$1=//p" "$entry"; }
exec_line=$(key Exec)
program=${exec_line%% *}
[[ "$program" != */* ]] || fail "Exec names a path ($program); the menu should find it on PATH"
[[ -x "$stage/usr/bin/$program" ]] || fail "Exec=$exec_line: no usr/bin/$program installed"

icon=$(key Icon)
[[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] \
  || fail "Icon=$icon: no scalable icon of that name installed"
[[ -f "$stage/usr/share/icons/hicolor/128x128/apps/$icon.png" ]] \
  || fail "Icon=$icon: no 128x128 icon of that name installed"
[[ "$icon" == "$id" ]] || fail "Icon=$icon differs from the entry's id $id"

# The menu shows the window's caption, on a Japanese desktop and elsewhere.
[[ "$(key 'Name')" == "もくぴた" ]] || fail "Name is '$(key Name)'"
[[ "$(key 'Name\[ja\]')" == "もくぴた" ]] || fail "Name[ja] is '$(key 'Name\[ja\]')'"
comment_ja=$(key 'Comment\[ja\]')
[[ "$comment_ja" == *わりざん* ]] || fail "Comment[ja] '$comment_ja' does not say わりざん"
categories=";$(key Categories)"
[[ "$categories" == *";Education;"* && "$categories" == *";Math;"* ]] \
  || fail "Categories=$(key Categories) lacks Education or Math"
echo "desktop entry $id: valid, starts $program, icon $icon"
