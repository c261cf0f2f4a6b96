#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the drill's Debian package on a fresh, minimal Debian 12 and starts
# it the way a desktop menu does, from the Exec line of the desktop entry the
# package installed. Passes when the window "もくぴた" shows on a virtual
# screen. Takes minutes: it downloads a base system and the Qt libraries.
#
#   packaging/tests/check-fresh-debian.sh [mokupita_<version>_<arch>.deb]
#
# Without a package it builds one with tools/package (in a clean chroot) into
# package/ of $BUILD_DIR, or of build/. Runs as root; needs debootstrap, xvfb
# and xdotool (tools/setup test). MIRROR sets the Debian mirror (default: the
# one this machine's apt uses); KEEP=1 keeps the fresh system's folder; SHOT=<file.png>
# saves a screenshot of the window.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/infra/xvfb.sh"
source "$root/packaging/debian-mirror.sh"
started=$SECONDS
say() { printf '[%4ds] %s\n' $((SECONDS - started)) "$*"; }
die() { echo "check-fresh-debian.sh: $*" >&2; exit 1; }

[[ $(id -u) -eq 0 ]] || die "needs root (debootstrap and chroot)"
for tool in debootstrap Xvfb xdotool dpkg-deb; do
  command -v "$tool" >/dev/null || die "$tool is missing: run tools/setup test"
done

# --- the package -----------------------------------------------------------
if (($# > 0)); then
  deb=$(realpath "$1")
else
  out=${BUILD_DIR:-$root/build}/package
  say "building the package into $out"
  "$root/tools/package" "$out" >/dev/null
  deb=$(ls -t "$out"/mokupita_*.deb | head -n 1)
fi
[[ -f "$deb" ]] || die "no package at $deb"
say "package: $deb"

# --- the mirror this machine's apt uses ------------------------------------
mirror=$(debian_mirror)
security=$(debian_security)
say "mirror: $mirror${security:+, security: $security}"

# --- clean-up, whatever happens --------------------------------------------
target=$(mktemp -d /tmp/fresh-bookworm.XXXXXX)
chmod 755 "$target"  # it becomes /, which every user must be able to enter
app_pid=''
# Every process that runs inside the fresh system (the program, its session
# bus): those whose root folder is the fresh system's.
fresh_processes() {
  local proc
  for proc in /proc/[0-9]*; do
    [[ "$(readlink "$proc/root" 2>/dev/null)" == "$target" ]] && echo "${proc#/proc/}"
  done
}
end_fresh_processes() {
  local pid
  for pid in $(fresh_processes); do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 50); do [[ -z "$(fresh_processes)" ]] && break; sleep 0.1; done
  for pid in $(fresh_processes); do kill -9 "$pid" 2>/dev/null || true; done
}
cleanup() {
  if [[ -n "$app_pid" ]]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
  fi
  end_fresh_processes
  xvfb_stop
  for m in proc dev; do
    mountpoint -q "$target/$m" && umount -l "$target/$m"
  done
  if [[ "${KEEP:-0}" == 1 ]]; then
    echo "kept the fresh system in $target"
  else
    rm -rf --one-file-system "$target"
    say "removed $target"
  fi
}
trap cleanup EXIT

# --- a fresh Debian 12 -----------------------------------------------------
say "debootstrap --variant=minbase bookworm $target"
debootstrap --variant=minbase bookworm "$target" "$mirror" >"$target.log" 2>&1 \
  || { tail -n 30 "$target.log" >&2; die "debootstrap failed (log: $target.log)"; }
rm -f "$target.log"
debian_sources_list >"$target/etc/apt/sources.list"
mount -t proc proc "$target/proc"
mount --rbind /dev "$target/dev"
in_fresh() { chroot "$target" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
# The pupil's desktop session is an ordinary user's.
in_fresh useradd --create-home pupil
# A plain command, not a function, so that a job started with it is the
# program itself and its id is the program's.
as_pupil=(chroot --userspec=pupil:pupil "$target" /usr/bin/env -i
  PATH=/usr/local/bin:/usr/bin:/bin HOME=/home/pupil USER=pupil LANG=C.UTF-8)
say "base system ready ($(du -sm --one-file-system "$target" | cut -f1) MB)"

# --- the package, as a user installs it ------------------------------------
cp "$deb" "$target/tmp/mokupita.deb"
say "apt-get install /tmp/mokupita.deb"
in_fresh apt-get update -qq
in_fresh apt-get install -y -q /tmp/mokupita.deb >"$target/tmp/install.log" 2>&1 \
  || { tail -n 30 "$target/tmp/install.log" >&2; die "the package did not install"; }
grep -E '^(Need to get|After this operation)' "$target/tmp/install.log" || true
say "installed"
# Every desktop session has a session bus; the package itself does not bring
# one. Installed after it, so that what the package pulls in is its own.
in_fresh apt-get install -y -q dbus-daemon >"$target/tmp/install-bus.log" 2>&1 \
  || { tail -n 30 "$target/tmp/install-bus.log" >&2; die "dbus-daemon did not install"; }

# --- started from the desktop menu -----------------------------------------
entry=$(grep -l '^Exec=.*mokupita' "$target"/usr/share/applications/*.desktop | head -n 1) \
  || die "the package installed no desktop entry that starts mokupita"
command_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed -E 's/ *%[fFuUdDnNickvm]//g')
say "menu entry ${entry#"$target"}: Exec=$command_line"

# A virtual screen that no other server can take while the check runs.
xvfb_start 1024x768x24 || die "Xvfb did not start"
display=$DISPLAY

# The chroot shares this machine's network namespace, so the program reaches
# the virtual screen by its abstract socket. It runs in a session bus of its
# own (dbus-run-session), as in a desktop session; the bus ends with it.
"${as_pupil[@]}" DISPLAY="$display" dbus-run-session -- /bin/sh -c "exec $command_line" >"$target/tmp/run.log" 2>&1 &
app_pid=$!
launched=$SECONDS
window=$(LC_ALL=C.UTF-8 DISPLAY=$display timeout 60 \
  xdotool search --sync --onlyvisible --name 'もくぴた' 2>/dev/null | head -n 1) || true
if [[ -z "$window" ]]; then
  cat "$target/tmp/run.log" >&2
  die "no window named もくぴた within 60 s of starting $command_line"
fi
kill -0 "$app_pid" 2>/dev/null || die "the program ended after showing its window"
say "window もくぴた shown ($(DISPLAY=$display xdotool getwindowgeometry "$window" \
  | sed -n 's/ *Geometry: //p'), $((SECONDS - launched)) s after starting)"
if [[ -n "${SHOT:-}" ]] && command -v xwd >/dev/null; then
  sleep 1  # the first paint follows the map
  xwd -root -silent -display "$display" | convert xwd:- "$SHOT" && say "screenshot: $SHOT"
fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=''
end_fresh_processes
say "passed: the package installs on a fresh Debian 12 and starts from its menu entry"
