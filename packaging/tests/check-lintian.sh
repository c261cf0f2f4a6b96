#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's own checks on the source and the binary packages: lintian must
# find nothing but what a project without a home cannot give yet. That is the
# maintainer's address, a placeholder (it stands in the Maintainer field of
# each package and, as Debian wants, in the changelog's trailer), and the bug
# the first upload of a package closes: Debian's request for it (ITP) is
# filed once the project has a home, and its number goes into the changelog.
# Any other tag, warnings included, fails.
#   check-lintian.sh <folder holding the package (tools/package)>
set -euo pipefail
folder=$1
source "$(dirname "$0")/package-folder.sh"
deb=$(one "mokupita_*.deb")
dbgsym=$(one "mokupita-dbgsym_*.deb")
dsc=$(one "*.dsc")
address=$(dpkg-deb -f "$deb" Maintainer | sed -n 's/.*<\(.*\)>.*/\1/p')
[[ -n "$address" ]] || fail "no address in the Maintainer field"

# lintian's exit status says only whether errors were found; read its tags.
report=$(lintian --tag-display-limit 0 "$dsc" "$deb" "$dbgsym" 2>/dev/null || true)
echo "$report"
tags=$(grep -E '^[A-Z]: ' <<<"$report" || true)
address_re=${address//./\\.}
placeholder="^(E: mokupita( source|-dbgsym)?: bogus-mail-host Maintainer $address_re|E: mokupita: bogus-mail-host-in-debian-changelog $address_re|W: mokupita: initial-upload-closes-no-bugs)( |$)"
for package in "mokupita source" mokupita mokupita-dbgsym; do
  grep -q "^E: $package: bogus-mail-host Maintainer " <<<"$tags" \
    || fail "lintian did not look at $package: the placeholder address should be a tag of it"
done
others=$(grep -Ev "$placeholder" <<<"$tags" || true)
[[ -z "$others" ]] || fail "lintian found more than the placeholder address: $others"
echo "lintian: only the placeholder address $address and the first upload's missing bug"
