# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian mirror this machine's apt uses, for scripts that make a Debian 12
# system of their own (debootstrap), so that it installs from the same place
# as the host. Source this file from a bash script, then:
#
#   debian_mirror        prints the mirror (MIRROR if set, else the host's
#                        bookworm mirror, else deb.debian.org)
#   debian_security      prints the host's security mirror, or nothing
#   debian_sources_list  prints a sources.list for bookworm from both

_debian_apt_uris() {
  grep -hs '^URIs:' /etc/apt/sources.list.d/*.sources | awk '{ print $2 }'
  grep -hs '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    | sed -E 's/^deb +(\[[^]]*\] +)?//' | awk '{ print $1 }'
}

debian_mirror() {
  local mirror=${MIRROR:-$(_debian_apt_uris | grep -m 1 -E '/debian/?$' || true)}
  echo "${mirror:-http://deb.debian.org/debian}"
}

debian_security() {
  _debian_apt_uris | grep -m 1 -E '/debian-security/?$' || true
}

debian_sources_list() {
  local mirror security
  mirror=$(debian_mirror)
  security=$(debian_security)
  echo "deb $mirror bookworm main"
  echo "deb $mirror bookworm-updates main"
  if [[ -n "$security" ]]; then echo "deb $security bookworm-security main"; fi
}
