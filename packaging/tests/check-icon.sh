#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The 128 px bitmap kept in the tree is the SVG as it is now, so a changed
# SVG with a forgotten remake-icon shows up here.
#   check-icon.sh <icon.svg> <icon.png>
set -euo pipefail
svg=$1 png=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
size=$(identify -format '%wx%h' "$png")
[[ "$size" == 128x128 ]] || fail "$png is $size, not 128x128"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
rsvg-convert --width 128 --height 128 --output "$tmp/fresh.png" "$svg"
# A renderer update may move an edge pixel's shade a little; a changed
# drawing moves many pixels a lot.
differing=$(compare -metric AE -fuzz 3% "$png" "$tmp/fresh.png" null: 2>&1 || true)
[[ "$differing" == 0 ]] \
  || fail "$png differs from $svg in $differing pixels: run the remake-icon target"
echo "icon: 128x128, same as the SVG"
