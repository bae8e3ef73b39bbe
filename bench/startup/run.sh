#!/usr/bin/env bash
# Start-up of tonvista beside a floor (bench/startup/floor.cpp: a bare QMainWindow with a menu
# bar, a toolbar, a status bar and a QPlainTextEdit), in one run, in a private Xvfb:
#   - exec to first frame on screen, empty document (goal: tonvista <= 1.3 x floor)
#   - memory at rest, resident (goal: <= 1.3 x floor) and private (shared with no other process)
#   - a 10 MB text file on the command line: exec to its first frame (goal: <= 1.5 s)
# Medians of RUNS runs (default 9), the two programs taking turns.
# usage: bench/startup/run.sh [BUILD_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
runs=${RUNS:-9}
bin=$build/bin
for p in tonvista startup-floor startup-probe; do
  [ -x "$bin/$p" ] || { echo "no $bin/$p: build the default preset first" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-startup.XXXXXX")
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/run XDG_STATE_HOME=$work/home/.local/state
export XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY SESSION_MANAGER QT_QPA_PLATFORM
mkfifo "$work/fd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/fd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
DISPLAY=:$(timeout 15 head -n1 "$work/fd")
export DISPLAY

# 10 MB of 100-character lines.
big=$work/big.txt
line=$(printf 'C D E F G A B  Cmaj7 Dm7 Em7 Fmaj7 G7 Am7 Bm7b5  %.0s' 1 | head -c 99)
{ yes "$line" || true; } | head -c $((10 * 1024 * 1024)) >"$big"

median() { sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
measure() {  # name rest_ms program args... -> appends "ms rss pss" lines to $work/name
  local name=$1 rest=$2
  shift 2
  "$bin/startup-probe" "$rest" "$@" >>"$work/$name"
}
"$bin/startup-probe" 200 "$bin/startup-floor" >/dev/null  # warm the caches
"$bin/startup-probe" 200 "$bin/tonvista" >/dev/null
for _ in $(seq "$runs"); do
  measure floor 1500 "$bin/startup-floor"
  measure tonvista 1500 "$bin/tonvista"
  measure floor-big 100 "$bin/startup-floor" "$big"
  measure tonvista-big 100 "$bin/tonvista" "$big"
done
col() { awk -v c="$2" '{ print $c }' "$work/$1" | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN { print (r <= g) ? "met" : "MISSED" }'; }

ff=$(col floor 1); ft=$(col tonvista 1)
rf=$(col floor 2); rt=$(col tonvista 2)
pf=$(col floor 3); pt=$(col tonvista 3)
bf=$(col floor-big 1); bt=$(col tonvista-big 1)
echo "| measure (median of $runs) | floor | tonvista | ratio | goal |"
echo "|---|---|---|---|---|"
echo "| exec to first frame, empty | $ff ms | $ft ms | $(ratio "$ft" "$ff") | <= 1.3 ($(verdict "$(ratio "$ft" "$ff")" 1.3)) |"
echo "| memory at rest, RSS | $rf KiB | $rt KiB | $(ratio "$rt" "$rf") | <= 1.3 ($(verdict "$(ratio "$rt" "$rf")" 1.3)) |"
echo "| memory at rest, private | $pf KiB | $pt KiB | $(ratio "$pt" "$pf") | |"
echo "| 10 MB file, exec to first frame | $bf ms | $bt ms | $(ratio "$bt" "$bf") | <= 1500 ms ($(verdict "$bt" 1500)) |"
