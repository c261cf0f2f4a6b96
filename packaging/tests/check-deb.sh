#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks what dpkg would read of the built package: the dependencies a fresh
# Debian 12 needs to start the drill, the control fields, and the same files
# the install puts in place.
#   check-deb.sh <folder holding the package (tools/package)> <installed-files.txt>
set -euo pipefail
folder=$1 list=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
debs=("$folder"/mokupita_*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || fail "expected one mokupita_*.deb in $folder, found ${#debs[@]}"
deb=${debs[0]}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == mokupita ]] || fail "Package is '$(field Package)'"
[[ "$(field Section)" == education ]] || fail "Section is '$(field Section)'"
[[ -n "$(field Maintainer)" ]] || fail "no Maintainer"
description=$(field Description)
(($(wc -l <<<"$description") >= 2)) || fail "Description has no long part"

# The libraries come from dpkg-shlibdeps, the font and the platform plugin
# from debian/control: all must be there for the drill to open its window.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/[ (].*//')
for need in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
            libjpeg62-turbo libxlsxwriter4 libstdc++6 libc6 fonts-ipafont-gothic qt6-qpa-plugins; do
  grep -qx "$need" <<<"$depends" || fail "Depends lacks $need: $(field Depends)"
done

# Qt's Japanese texts come along by default, yet may be left out.
[[ "$(field Recommends)" == *qt6-translations-l10n* ]] \
  || fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

expected=$(grep -v '^#' "$list" | sort)
contents=$(dpkg-deb -c "$deb")
files=$(awk '$1 ~ /^-/ { sub(/^\.\//, "", $6); print $6 }' <<<"$contents" | sort)
if [[ "$files" != "$expected" ]]; then
  diff <(echo "$expected") <(echo "$files") >&2 || true
  fail "package files differ from $list (< expected, > packaged)"
fi
awk '$2 != "root/root" { print; bad = 1 } END { exit bad }' <<<"$contents" \
  || fail "files not owned by root"
for program in mokupita mokupita-class; do
  grep -q "^-rwxr-xr-x .* \./usr/bin/$program\$" <<<"$contents" \
    || fail "usr/bin/$program is not mode 755"
done
if awk '$1 ~ /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--"' <<<"$contents" | grep .; then
  fail "data files not mode 644"
fi

dpkg-deb -x "$deb" "$work/root"
for program in mokupita mokupita-class; do
  if readelf -d "$work/root/usr/bin/$program" | grep -E 'RPATH|RUNPATH'; then
    fail "the packaged $program carries a library search path"
  fi
  if readelf -S "$work/root/usr/bin/$program" | grep -q '\.debug_info'; then
    fail "the packaged $program is not stripped"
  fi
done
echo "package $(basename "$deb"): $(echo "$expected" | wc -l) files, Depends: $(field Depends)"
