#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checks on the built package: lintian must find nothing but the
# maintainer's address, which stays a placeholder until the project has a
# home (it stands in the Maintainer field and, as Debian wants, in the
# changelog's trailer). Any other tag, warnings included, fails.
#   check-lintian.sh <folder holding the one .deb>
set -euo pipefail
folder=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
debs=("$folder"/*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || fail "expected one .deb in $folder"
deb=${debs[0]}
address=$(dpkg-deb -f "$deb" Maintainer | sed -n 's/.*<\(.*\)>.*/\1/p')
[[ -n "$address" ]] || fail "no address in the Maintainer field"

# lintian's exit status says only whether errors were found; read its tags.
report=$(lintian --no-tag-display-limit "$deb" 2>/dev/null || true)
echo "$report"
tags=$(grep -E '^[A-Z]: ' <<<"$report" || true)
[[ -n "$tags" ]] || fail "lintian printed no tags: the placeholder address should be one"
placeholder="^E: mokupita: (bogus-mail-host Maintainer|bogus-mail-host-in-debian-changelog) ${address//./\\.}( |$)"
others=$(grep -Ev "$placeholder" <<<"$tags" || true)
[[ -z "$others" ]] || fail "lintian found more than the placeholder address: $others"
echo "lintian: only the placeholder address $address"
