#!/bin/bash
# Runs a program as a screen reader meets it: a private Xvfb (with its own cookie), a private
# D-Bus session bus and AT-SPI bus, the program with Qt's accessibility bridge forced on, and
# walk.py reading and driving it through the bus.
#
#   run.sh PROGRAM [walk.py arguments...]
#
# Env:  A11Y_TIMEOUT   seconds each wait may take (default 20)
#       A11Y_KEEP=1    keep the work folder (logs, screenshots) even on success
#       A11Y_SHOTS     folder where walk.py's --shot screenshots go (default: the work folder)
#       A11Y_SCALE     QT_SCALE_FACTOR for the program (default: none)
#       A11Y_LANG      LANG for the program, which then does not inherit LC_ALL (default: none)
#       A11Y_WALK      the walker to run instead of walk.py, with the same --pid/--timeout/--shots
# Exit status: walk.py's; 77 when a tool this needs is not installed (the test is skipped).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
PY=/usr/bin/python3  # python3-pyatspi is Debian's: not in a venv's python
[ $# -ge 1 ] || { echo "usage: run.sh PROGRAM [walk.py args]" >&2; exit 2; }
PROGRAM=$1; shift
TIMEOUT=${A11Y_TIMEOUT:-20}

for tool in Xvfb xauth dbus-daemon dbus-send xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed" >&2; exit 77; }
"$PY" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed" >&2; exit 77; }
[ -x "$PROGRAM" ] || { echo "no program at $PROGRAM" >&2; exit 1; }

WORK=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-a11y.XXXXXX")
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/run"
export XDG_DATA_HOME="$WORK/home/.local/share" XDG_CACHE_HOME="$WORK/home/.cache" XDG_STATE_HOME="$WORK/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"  # the a11y bus's socket goes here: one bus per run
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_PID WAYLAND_DISPLAY SESSION_MANAGER QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export LC_ALL=C.UTF-8
XVFB_PID='' DBUS_PID='' LAUNCHER_PID='' APP_PID='' REGISTRYD_PID=''
rc=1

stop() {  # stop PID NAME: TERM, up to 3 s, then KILL; only ever the given pid
  local p=$1
  [ -n "$p" ] && kill -0 "$p" 2>/dev/null || return 0
  kill "$p" 2>/dev/null || true
  for _ in $(seq 30); do
    kill -0 "$p" 2>/dev/null || return 0
    [ "$(ps -o stat= -p "$p" 2>/dev/null | cut -c1)" = Z ] && { wait "$p" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  echo "pid $p ($2) ignored TERM, killing" >&2
  kill -9 "$p" 2>/dev/null || true
}
registryd_pid() {  # at-spi2-registryd is bus-activated, not our child: ask the a11y bus for it
  local a
  a=$(timeout 3 dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ') && [ -n "$a" ] &&
  timeout 3 dbus-send --bus="$a" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry 2>/dev/null |
    awk '{print $2}'
}
cleanup() {
  set +e
  [ -n "$LAUNCHER_PID" ] && REGISTRYD_PID=$(registryd_pid)
  stop "$APP_PID" program
  stop "$LAUNCHER_PID" at-spi-bus-launcher  # its a11y dbus-daemon goes with it
  stop "$DBUS_PID" dbus-daemon
  # registryd leaves with the session bus; only if it did not (within 2 s), stop it by its
  # recorded pid.
  for _ in $(seq 20); do
    if [ -z "$REGISTRYD_PID" ] || ! kill -0 "$REGISTRYD_PID" 2>/dev/null; then break; fi
    sleep 0.1
  done
  stop "$REGISTRYD_PID" at-spi2-registryd
  stop "$XVFB_PID" Xvfb
  if [ "$rc" = 0 ] && [ -z "${A11Y_KEEP:-}" ]; then rm -rf "$WORK"; else
    echo "--- program output:" >&2; cat "$WORK/program.log" >&2 2>/dev/null
    echo "logs kept in $WORK" >&2
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- a private X server, with a cookie only this run knows ----------------------------------
export XAUTHORITY="$WORK/xauth"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$WORK/server-auth"
xauth -q -f "$WORK/server-auth" add :0 . "$cookie" 2>/dev/null
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset -auth "$WORK/server-auth" \
  3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 200); do grep -q . "$WORK/display" 2>/dev/null && break; sleep 0.05; done
grep -q . "$WORK/display" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
DISPLAY=":$(head -1 "$WORK/display")"; export DISPLAY
: >"$XAUTHORITY"
xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

# --- a private session bus --------------------------------------------------------------------
out=$(timeout "$TIMEOUT" dbus-daemon --session --address="unix:dir=$WORK" --fork --nopidfile \
        --print-address=1 --print-pid=1)
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out"); export DBUS_SESSION_BUS_ADDRESS
DBUS_PID=$(sed -n 2p <<<"$out")

# --- the AT-SPI bus: started by us (Qt only notices org.a11y.Bus once somebody owns it);
#     --a11y=1 makes org.a11y.Status.IsEnabled true without a desktop's settings --------------
/usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$WORK/launcher.log" 2>&1 &
LAUNCHER_PID=$!
has_owner() { timeout 3 dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
                org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true; }
for _ in $(seq 200); do has_owner org.a11y.Bus && break; sleep 0.05; done
has_owner org.a11y.Bus || { echo "at-spi-bus-launcher did not register"; cat "$WORK/launcher.log"; exit 1; }

# --- the program, with Qt's AT-SPI bridge on (Qt 6 ignores QT_ACCESSIBILITY) ------------------
env=(QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
[ -n "${A11Y_SCALE:-}" ] && env+=("QT_SCALE_FACTOR=$A11Y_SCALE")
[ -n "${A11Y_LANG:-}" ] && env+=("LC_ALL=" "LANGUAGE=" "LANG=$A11Y_LANG")
env "${env[@]}" "$PROGRAM" >"$WORK/program.log" 2>&1 </dev/null &
APP_PID=$!

timeout $((TIMEOUT * 6)) "$PY" "${A11Y_WALK:-$HERE/walk.py}" --pid "$APP_PID" --timeout "$TIMEOUT" \
  --shots "${A11Y_SHOTS:-$WORK}" "$@"
rc=0
