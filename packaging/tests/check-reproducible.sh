#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the binary package of the commit checked out (HEAD) twice with
# reprotest and passes when both builds give byte-identical .deb files. The
# second build runs in another folder, half a year or more later (faketime),
# in another time zone, in the Estonian locale in place of C.UTF-8, and with
# umask 0002.
#
#   packaging/tests/check-reproducible.sh [folder for the two packages]
#
# Both builds run on this machine with `dpkg-buildpackage -us -uc -b` (as
# many compilers at once as there are processors), so the build dependencies
# must be installed here (tools/setup test). They skip the tests
# (DEB_BUILD_OPTIONS=nocheck), which leave nothing in the package: the
# package build of tools/package runs them. On a difference, reprotest shows
# it with diffoscope when that is installed (apt-get install diffoscope).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
started=$SECONDS
die() { echo "check-reproducible.sh: $*" >&2; exit 1; }
for tool in reprotest faketime dpkg-buildpackage dh git localedef; do
  command -v "$tool" >/dev/null || die "$tool is missing: run tools/setup test"
done
commit=$(git -C "$root" rev-parse --verify -q --short HEAD) || die "$root is not a git checkout with a commit"

store=${1:-${BUILD_DIR:-$root/build}/reproducible}
rm -rf "$store"
mkdir -p "$(dirname "$store")"
store=$(realpath -m "$store")
work=$(mktemp -d /tmp/reproducible.XXXXXX)
trap 'rm -rf "$work"' EXIT

# The second build's locale, Estonian (its own sort order, dates, numbers),
# and the first build's C.UTF-8 are made here, in a folder of their own
# (LOCPATH), so that the machine needs no locale generated: a locale that is
# missing would leave the second build in "C" and vary nothing.
[[ -d /usr/share/i18n/locales ]] || die "the locale sources are missing: run tools/setup test (package locales)"
mkdir "$work/locales"
localedef -i et_EE -f UTF-8 "$work/locales/et_EE.UTF-8"
localedef -i C -f UTF-8 "$work/locales/C.UTF-8"
export LOCPATH=$work/locales

# The commit alone, as the source package holds it.
git -C "$root" archive --format=tar --prefix=mokupita/ "$commit" | tar -x -C "$work"

# reprotest copies the tree for each build; the packages land beside it.
# Its other variations (user, host name, file order, kernel, ...) need root,
# FUSE or a virtual machine and are left out.
reprotest --verbosity 1 --store-dir "$store" \
  --variations=-all,+build_path,+time,+timezone,+locales,+umask \
  --vary=locales.locale=et_EE.UTF-8 \
  --source-root "$work/mokupita" \
  "DEB_BUILD_OPTIONS='nocheck parallel=$(nproc)' dpkg-buildpackage -us -uc -b" "../*.deb" \
  -- null
echo "check-reproducible.sh: the .deb files of $commit are the same in both builds ($((SECONDS - started)) s)"
