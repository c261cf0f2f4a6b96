#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entries (the drill's and the teacher's program's)
# are valid, and the menu item each makes starts the installed program,
# shows the installed icon and the window's own name.
#   check-desktop-entry.sh <staging folder>
set -euo pipefail
stage=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
apps=$stage/usr/share/applications
entries=("$apps"/*.desktop)
((${#entries[@]} == 2)) || fail "expected two desktop entries, found ${#entries[@]}"

# check <id> <Name> <word in Comment[ja]> <categories...>
check() {
  local id=$1 name=$2 word=$3
  shift 3
  local entry=$apps/$id.desktop
  [[ -f "$entry" ]] || fail "no desktop entry $id"
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  key() { sed -n "s/^$1=//p" "$entry"; }
  local exec_line program icon comment_ja categories
  exec_line=$(key Exec)
  program=${exec_line%% *}
  [[ "$program" != */* ]] || fail "$id: Exec names a path ($program); the menu should find it on PATH"
  [[ -x "$stage/usr/bin/$program" ]] || fail "$id: Exec=$exec_line: no usr/bin/$program installed"
  # Both show the drill's icon.
  icon=$(key Icon)
  [[ "$icon" == org.example.mokupita ]] || fail "$id: Icon=$icon is not the drill's icon"
  [[ -f "$stage/usr/share/icons/hicolor/scalable/apps/$icon.svg" ]] \
    || fail "$id: Icon=$icon: no scalable icon of that name installed"
  [[ -f "$stage/usr/share/icons/hicolor/128x128/apps/$icon.png" ]] \
    || fail "$id: Icon=$icon: no 128x128 icon of that name installed"
  # The menu shows the window's caption, on a Japanese desktop and elsewhere.
  [[ "$(key 'Name')" == "$name" ]] || fail "$id: Name is '$(key Name)'"
  [[ "$(key 'Name\[ja\]')" == "$name" ]] || fail "$id: Name[ja] is '$(key 'Name\[ja\]')'"
  comment_ja=$(key 'Comment\[ja\]')
  [[ "$comment_ja" == *"$word"* ]] || fail "$id: Comment[ja] '$comment_ja' does not say $word"
  categories=";$(key Categories)"
  for category in "$@"; do
    [[ "$categories" == *";$category;"* ]] || fail "$id: Categories=$(key Categories) lacks $category"
  done
  echo "desktop entry $id: valid, starts $program, icon $icon"
}

check org.example.mokupita "もくぴた" "わりざん" Education Math
check org.example.mokupita.class "もくぴた　クラスの成績" "間違いの多い問題" Education
