#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The clean chroot of tools/package holds only what debian/control declares:
# with libjpeg-dev taken out of Build-Depends (and the program still needing
# it), the package build must fail where CMake looks for libjpeg, not pass on
# something the chroot happened to hold.
#   check-undeclared-dependency.sh <source dir> <work folder> <chroot cache>
set -euo pipefail
src=$1 work=$2 cache=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/copy"

# A commit of its own: HEAD with the one declaration dropped.
git -C "$src" archive HEAD | tar -x -C "$work/copy"
grep -q '^ libjpeg-dev,$' "$work/copy/debian/control" || fail "debian/control declares no libjpeg-dev"
sed -i '/^ libjpeg-dev,$/d' "$work/copy/debian/control"
git -C "$work/copy" init -q
git -C "$work/copy" add -A
git -C "$work/copy" -c user.name=check -c user.email=check@localhost commit -qm "libjpeg-dev not declared"

status=0
PACKAGE_CHROOT_CACHE=$cache "$work/copy/tools/package" "$work/package" >"$work/package.log" 2>&1 || status=$?
cat "$work/package.log"
((status != 0)) || fail "the package built without libjpeg-dev declared"
grep -q 'Could NOT find JPEG' "$work/package/build.log" \
  || fail "the build failed, but not for want of libjpeg (see $work/package/build.log)"
echo "without libjpeg-dev declared the package build fails: $(grep -m 1 'Could NOT find JPEG' "$work/package/build.log")"
