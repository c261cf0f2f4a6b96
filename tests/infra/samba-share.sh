# SPDX-License-Identifier: GPL-3.0-or-later
# A Windows file server of a script's own (Samba's smbd on 127.0.0.1), and
# the share reached as a Debian desktop reaches it: through GVfs, whose FUSE
# daemon shows it as a folder under $XDG_RUNTIME_DIR/gvfs. Source this file
# from a bash script, then:
#
#   samba_start FOLDER
#       starts smbd in the foreground of a session of its own, listening on
#       127.0.0.1 only, on a free port of its own, with a configuration, its
#       state, lock, cache, pid and private folders and its log in a folder
#       of its own (SAMBA_DIR, removed by samba_stop); nothing of the
#       machine's own Samba is read or written, and no system service is
#       used. The share "class" is FOLDER; one user, this account's name
#       (SAMBA_USER) with the password SAMBA_PASSWORD, may use it; the files
#       it writes belong to this account. Exports SAMBA_PORT and SAMBA_URL
#       (smb://user@127.0.0.1:port/class). Returns non-zero, with smbd's log
#       on stderr, when no server would start.
#   samba_pids
#       the process ids of the server: the listening smbd and every process
#       it forked (one per client, its helpers), one a line.
#   samba_pause / samba_resume
#       stops every process of the server (SIGSTOP) and lets them go on: a
#       server that has stopped answering, its connections still open.
#   samba_kill
#       kills every process of the server (SIGKILL): a server gone at once,
#       with its clients' connections broken.
#   samba_restart
#       starts the server again after samba_kill, on the same port with the
#       same share and user. Returns non-zero when it would not start.
#   samba_put FILE NAME
#       copies FILE onto the share as NAME with smbclient, another client
#       beside GVfs (a colleague's computer saving into the class folder).
#   samba_stop
#       ends the server (TERM, then KILL), removes SAMBA_DIR; safe to call
#       twice and when none was started.
#
#   gvfs_mount
#       mounts SAMBA_URL with `gio mount`, the password given on its standard
#       input as a user types it, on the session bus of the script
#       (tests/infra/session-bus.sh, started first) and under the script's
#       XDG_RUNTIME_DIR (tests/infra/work-folder.sh); waits until the share
#       answers through the FUSE path, and exports GVFS_SHARE_PATH, the share
#       as a folder. Returns non-zero when it does not mount.
#   gvfs_stop
#       unmounts the share, ends every GVfs process of the script's bus (the
#       GVfs daemon, its FUSE daemon and SMB backend and the volume
#       monitors, which the bus starts and which are no children of the
#       script) by their process ids, and takes the FUSE mount off its
#       folder, even when the server does not answer. Call it from the EXIT
#       trap before session_bus_stop, samba_stop and work_folder_stop.
#
# Call them from the script's own shell, not from a $(...) or a pipeline, so
# that the process ids and paths stay with the script. smbd is run as this
# account; the scripts that use it run as root, as a file server's smbd
# runs, and skip for anyone else.
#
# A server's processes are told apart from every other smbd on the machine
# (a second test's, the machine's own) by their session, which smbd leads.

_samba_sbin() {
  command -v smbd >/dev/null || PATH=$PATH:/usr/sbin:/sbin
}

# The processes of the session $1, from /proc with builtins alone (it looks
# at every process of the machine): a session's id is the sixth field of a
# process's stat, counted after the command's name in parentheses, which may
# hold spaces. Prints "pid name" a line.
_samba_session_members() {
  local sid=$1 proc stat session name
  for proc in /proc/[0-9]*; do
    read -r stat 2>/dev/null <"$proc/stat" || continue
    name=${stat#*(}
    name=${name%)*}
    stat=${stat##*) }
    read -r _ _ _ session _ <<<"$stat"
    [[ "$session" == "$sid" ]] && echo "${proc#/proc/} $name"
  done
  return 0
}

# smbd leads a session of its own (setsid), and everything it forks stays in
# it (--no-process-group); the session's id is smbd's process id. Once smbd
# has been killed the id names the session only while its forks remain.
samba_pids() {
  [[ -n "${SAMBA_SESSION:-}" ]] || return 0
  local pid name
  while read -r pid name; do
    [[ "$name" == smbd* || "$name" == samba* ]] && echo "$pid"
  done < <(_samba_session_members "$SAMBA_SESSION")
  return 0
}

# Whether something listens on 127.0.0.1:$1 (TCP), from /proc/net/tcp.
_samba_port_taken() {
  local hex
  hex=$(printf '%04X' "$1")
  grep -qE "^ *[0-9]+: [0-9A-F]{8}:$hex [0-9A-F]{8}:[0-9A-F]{4} 0A " /proc/net/tcp 2>/dev/null
}

_samba_write_config() {
  local d=$SAMBA_DIR
  cat >"$d/smb.conf" <<EOF
[global]
  smb ports = $SAMBA_PORT
  interfaces = 127.0.0.1
  bind interfaces only = yes
  disable netbios = yes
  server role = standalone server
  workgroup = WORKGROUP
  pid directory = $d/pid
  lock directory = $d/lock
  state directory = $d/state
  cache directory = $d/cache
  private dir = $d/private
  ncalrpc dir = $d/ncalrpc
  binddns dir = $d/binddns
  log file = $d/log/smbd.log
  max log size = 0
  logging = file
  passdb backend = tdbsam:$d/private/passdb.tdb
  load printers = no
  printing = bsd
  printcap name = /dev/null
  disable spoolss = yes
  map to guest = never
  usershare path =
  registry shares = no
  include system krb5 conf = no

[class]
  path = $SAMBA_SHARE
  read only = no
  create mask = 0644
  directory mask = 0755
EOF
}

# Starts smbd on SAMBA_PORT and waits until it listens there; fails when it
# exits first (the port taken meanwhile, say) or takes longer than 30 s.
_samba_launch() {
  local pid i
  # smbd in a session of its own, whose id (smbd's process id) it writes
  # down before it starts; the subshell between waits for it and says
  # nothing of a server killed on purpose.
  rm -f "$SAMBA_DIR/pid/session"
  (
    cd "$SAMBA_DIR" || exit 1
    setsid sh -c 'echo $$ >"$1.new" && mv "$1.new" "$1" && shift && exec "$@"' sh "$SAMBA_DIR/pid/session" \
      smbd --foreground --no-process-group -s "$SAMBA_DIR/smb.conf" </dev/null >>"$SAMBA_DIR/log/smbd.out" 2>&1
    # Not the last command, or bash would run it in the subshell's place.
    exit $?
  ) 2>/dev/null &
  pid=$!
  SAMBA_PID=$pid
  SAMBA_SESSION=
  for ((i = 0; i < 300; i++)); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; SAMBA_PID=; return 1; }
    [[ -n "$SAMBA_SESSION" ]] || read -r SAMBA_SESSION 2>/dev/null <"$SAMBA_DIR/pid/session"
    [[ -n "$SAMBA_SESSION" ]] && _samba_port_taken "$SAMBA_PORT" && return 0
    sleep 0.1
  done
  _samba_end_all
  return 1
}

_samba_end_all() {
  local pids pid i
  pids=$(samba_pids)
  [[ -n "$pids" ]] || { [[ -z "${SAMBA_PID:-}" ]] || wait "$SAMBA_PID" 2>/dev/null; SAMBA_PID=; return 0; }
  # A stopped server is let go first, or it would not see the TERM.
  for pid in $pids; do kill -CONT "$pid" 2>/dev/null; kill -TERM "$pid" 2>/dev/null; done
  for ((i = 0; i < 50; i++)); do
    [[ -n "$(samba_pids)" ]] || break
    sleep 0.1
  done
  for pid in $(samba_pids); do kill -KILL "$pid" 2>/dev/null; done
  [[ -z "${SAMBA_PID:-}" ]] || wait "$SAMBA_PID" 2>/dev/null
  SAMBA_PID=
  return 0
}

samba_start() {
  local share=${1:?share folder} tries
  _samba_sbin
  if [[ -n "${SAMBA_DIR:-}" ]]; then
    echo "samba-share: this shell runs a server already ($SAMBA_URL)" >&2
    return 1
  fi
  SAMBA_SHARE=$(cd "$share" && pwd -P) || return 1
  SAMBA_DIR=$(mktemp -d "${TMPDIR:-/tmp}/samba.XXXXXX") || return 1
  mkdir -p "$SAMBA_DIR"/{pid,lock,state,cache,private,ncalrpc,binddns,log}
  chmod 700 "$SAMBA_DIR/private"
  SAMBA_USER=$(id -un)
  SAMBA_PASSWORD=class-$RANDOM$RANDOM
  printf 'username = %s\npassword = %s\n' "$SAMBA_USER" "$SAMBA_PASSWORD" >"$SAMBA_DIR/private/client-auth"
  # A port of its own: one no one listens on, tried at random between 20000
  # and 59999; if another server takes it first, smbd cannot bind and exits,
  # and the next is tried.
  for ((tries = 0; tries < 20; tries++)); do
    SAMBA_PORT=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    _samba_port_taken "$SAMBA_PORT" && continue
    _samba_write_config
    if ((tries == 0)) || [[ ! -s "$SAMBA_DIR/private/passdb.tdb" ]]; then
      printf '%s\n%s\n' "$SAMBA_PASSWORD" "$SAMBA_PASSWORD" |
        smbpasswd -c "$SAMBA_DIR/smb.conf" -a -s "$SAMBA_USER" >>"$SAMBA_DIR/log/smbpasswd.out" 2>&1 || {
        echo "samba-share: smbpasswd would not add $SAMBA_USER:" >&2
        cat "$SAMBA_DIR/log/smbpasswd.out" >&2
        samba_stop
        return 1
      }
    fi
    if _samba_launch; then
      SAMBA_URL=smb://$SAMBA_USER@127.0.0.1:$SAMBA_PORT/class
      export SAMBA_PORT SAMBA_URL
      return 0
    fi
  done
  echo "samba-share: smbd would not start; it said:" >&2
  tail -n 30 "$SAMBA_DIR/log/smbd.out" "$SAMBA_DIR/log/smbd.log" >&2 2>/dev/null
  samba_stop
  return 1
}

samba_pause() {
  local pid
  for pid in $(samba_pids); do kill -STOP "$pid" 2>/dev/null; done
  return 0
}

samba_resume() {
  local pid
  for pid in $(samba_pids); do kill -CONT "$pid" 2>/dev/null; done
  return 0
}

samba_kill() {
  local pid i
  for pid in $(samba_pids); do kill -KILL "$pid" 2>/dev/null; done
  for ((i = 0; i < 50; i++)); do
    [[ -n "$(samba_pids)" ]] || break
    sleep 0.1
  done
  [[ -z "${SAMBA_PID:-}" ]] || wait "$SAMBA_PID" 2>/dev/null
  SAMBA_PID=
  return 0
}

samba_restart() {
  [[ -n "${SAMBA_DIR:-}" ]] || return 1
  _samba_launch && return 0
  echo "samba-share: smbd would not start again on port $SAMBA_PORT; it said:" >&2
  tail -n 30 "$SAMBA_DIR/log/smbd.out" "$SAMBA_DIR/log/smbd.log" >&2 2>/dev/null
  return 1
}

samba_put() {
  local file=${1:?file} name=${2:?name on the share}
  # The password from a file of the server's folder, not the command line.
  timeout 30 smbclient -s /dev/null -p "$SAMBA_PORT" -A "$SAMBA_DIR/private/client-auth" \
    "//127.0.0.1/class" -c "put \"$file\" \"$name\"" >>"$SAMBA_DIR/log/smbclient.out" 2>&1
}

samba_stop() {
  [[ -n "${SAMBA_DIR:-}" ]] || return 0
  _samba_end_all
  rm -rf "$SAMBA_DIR"
  SAMBA_DIR=
  SAMBA_SESSION=
  return 0
}

# Every process of GVfs started for the script's session bus: the bus leads a
# session of its own (tests/infra/session-bus.sh), and what it starts on
# demand, GVfs's daemons and volume monitors, and what they start, stay in it.
_gvfs_pids() {
  [[ -n "${GVFS_BUS_SESSION:-}" ]] || return 0
  local pid name
  while read -r pid name; do
    [[ "$name" == gvfs* ]] && echo "$pid"
  done < <(_samba_session_members "$GVFS_BUS_SESSION")
  return 0
}

gvfs_mount() {
  local said i
  [[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" && -n "${XDG_RUNTIME_DIR:-}" && -n "${SAMBA_URL:-}" ]] || {
    echo "samba-share: gvfs_mount needs a session bus, XDG_RUNTIME_DIR and a server" >&2
    return 1
  }
  GVFS_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
  GVFS_BUS_SESSION=${SESSION_BUS_PID:?the session bus of tests/infra/session-bus.sh}
  GVFS_FUSE_ROOT=$XDG_RUNTIME_DIR/gvfs
  # gio asks for the domain (Enter keeps WORKGROUP), then the password.
  if ! said=$(printf '\n%s\n' "$SAMBA_PASSWORD" | timeout 60 gio mount "$SAMBA_URL" 2>&1); then
    echo "samba-share: gio mount $SAMBA_URL failed: $said" >&2
    return 1
  fi
  GVFS_SHARE_PATH=$GVFS_FUSE_ROOT/smb-share:port=$SAMBA_PORT,server=127.0.0.1,share=class,user=$SAMBA_USER
  for ((i = 0; i < 300; i++)); do
    if timeout 10 test -d "$GVFS_SHARE_PATH" && timeout 10 ls "$GVFS_SHARE_PATH" >/dev/null 2>&1; then
      export GVFS_SHARE_PATH
      return 0
    fi
    sleep 0.1
  done
  echo "samba-share: $SAMBA_URL mounted, but $GVFS_SHARE_PATH does not answer" >&2
  return 1
}

# Whether the FUSE daemon's folder is mounted, from the mount table (never
# from the folder itself, which hangs while the server does not answer).
_gvfs_fuse_mounted() {
  [[ -n "${GVFS_FUSE_ROOT:-}" ]] || return 1
  awk -v m="$GVFS_FUSE_ROOT" '$5 == m { found = 1 } END { exit !found }' /proc/self/mountinfo
}

gvfs_stop() {
  [[ -n "${GVFS_BUS_ADDRESS:-}" ]] || return 0
  local pids pid i
  # An orderly unmount while the server answers; a stopped server would keep
  # gio waiting, so it is given a few seconds alone.
  if [[ -n "${SAMBA_URL:-}" ]]; then
    DBUS_SESSION_BUS_ADDRESS=$GVFS_BUS_ADDRESS timeout 5 gio mount -u "$SAMBA_URL" >/dev/null 2>&1
  fi
  # The FUSE mount first, lazily: whatever still waits on it is answered with
  # an error, and the folder can be removed.
  if _gvfs_fuse_mounted; then
    fusermount3 -u -z "$GVFS_FUSE_ROOT" 2>/dev/null || fusermount -u -z "$GVFS_FUSE_ROOT" 2>/dev/null ||
      umount -l "$GVFS_FUSE_ROOT" 2>/dev/null
  fi
  pids=$(_gvfs_pids)
  for pid in $pids; do kill -TERM "$pid" 2>/dev/null; done
  for ((i = 0; i < 50; i++)); do
    [[ -n "$(_gvfs_pids)" ]] || break
    sleep 0.1
  done
  for pid in $(_gvfs_pids); do kill -KILL "$pid" 2>/dev/null; done
  if _gvfs_fuse_mounted; then
    umount -l "$GVFS_FUSE_ROOT" 2>/dev/null || fusermount3 -u -z "$GVFS_FUSE_ROOT" 2>/dev/null
  fi
  GVFS_BUS_ADDRESS=
  GVFS_SHARE_PATH=
  return 0
}
