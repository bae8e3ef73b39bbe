#!/bin/bash
# run-one.sh EDITOR FILE [LABEL] [SHOT.png]
# One measured open: fresh private HOME copied from home-template/EDITOR, a private D-Bus session
# bus (dbus-run-session, ended with the run), clean environment, readyprobe on $DISPLAY.
# Prints readyprobe's JSON line (plus editor, file, version) on stdout.
# EXTRA_ENV="VAR=value ..." is added to the editor's (otherwise clean) environment.
# tonvista: the program is $BIN/tonvista (BIN: a folder, default the build of this checkout). It has no
# window-size setting, so it gets Qt's own -qwindowgeometry TV_GEOMETRY (default 640x700, the size
# every other editor is set to); TV_GEOMETRY= (empty) leaves it at its own default size.
# tonvista-base is the same for the build in $BASE_BIN (the one before a change, say).
set -euo pipefail
S=$(cd "$(dirname "$0")" && pwd)
B=${PEER_WORK:-/tmp/tonvista-peers}
ed=$1 file=$2 label=${3:-$1} shot=${4:-}
: "${DISPLAY:?DISPLAY must point at the private Xvfb}"
h=$B/run/home-$ed
rm -rf "$h"; cp -a "$B/home-template/$ed" "$h"; mkdir -p "$h/runtime"; chmod 700 "$h/runtime"
case $ed in
  floor)      cmd=("$B/build/floor/floor" "$file");  ver="Qt $(dpkg-query -W -f='${Version}' libqt6widgets6)" ;;
  floor-qsci) cmd=("$B/build/floor-qsci/floor-qsci" "$file"); ver="QScintilla $(dpkg-query -W -f='${Version}' libqscintilla2-qt6-15 2>/dev/null || echo '?')" ;;
  featherpad) cmd=(featherpad "$file"); ver=$(dpkg-query -W -f='${Version}' featherpad) ;;
  mousepad)   cmd=(mousepad "$file");   ver=$(dpkg-query -W -f='${Version}' mousepad) ;;
  gedit)      cmd=(gedit "$file");      ver=$(dpkg-query -W -f='${Version}' gedit) ;;
  tonvista|tonvista-base)
              # tonvista-base: another build of it ($BASE_BIN), to set beside this one in one sitting
              if [ "$ed" = tonvista ]; then tv=${BIN:-$S/../../build/bin}/tonvista; else tv=${BASE_BIN:?BASE_BIN names the folder of the other build}/tonvista; fi
              [ -x "$tv" ] || { echo "no tonvista program at $tv" >&2; exit 2; }
              geo=${TV_GEOMETRY-640x700}
              cmd=("$tv"); [ -n "$geo" ] && cmd+=(-qwindowgeometry "$geo"); cmd+=("$file")
              ver="$("$tv" --version 2>/dev/null | head -1 | cut -d' ' -f2)${geo:+ @$geo}" ;;
  *) echo "unknown editor $ed" >&2; exit 2 ;;
esac
log=${OUT:-$B/results}/logs/$label.log; mkdir -p "$(dirname "$log")"
probe=(--keys "${KEYS:-left}" --busy-probes "${BUSY_PROBES:-0}" --file "$file" --timeout "${TIMEOUT:-120}" --settle "${SETTLE:-120}" --log "$log" --label "$label")
[ -n "$shot" ] && probe+=(--shot "$shot")
read -r -a extra_env <<<"${EXTRA_ENV:-}"  # NAME=value words for env
set +e
out=$(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=C.UTF-8 \
  HOME="$h" XDG_CONFIG_HOME="$h/.config" XDG_DATA_HOME="$h/.local/share" XDG_CACHE_HOME="$h/.cache" \
  XDG_RUNTIME_DIR="$h/runtime" GSETTINGS_BACKEND=keyfile NO_AT_BRIDGE=1 SHOT="$B/build/tools/shot" "${extra_env[@]}" \
  dbus-run-session --config-file="$B/dbus-session.conf" -- "$B/build/tools/readyprobe" "${probe[@]}" -- "${cmd[@]}")
rc=$?
set -e
echo "${out%\}},\"editor\":\"$ed\",\"version\":\"$ver\",\"probe_rc\":$rc}"
