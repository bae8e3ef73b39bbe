#!/bin/bash
# bench.sh [RUNS] [FILES...]: the whole side-by-side measurement, re-runnable.
# Starts a private Xvfb (-displayfd, no fixed display, no window manager), builds nothing (run
# build.sh first), and for each file, each round, each editor runs run-one.sh (fresh private HOME,
# private D-Bus bus, readyprobe).  Results: results/<stamp>/raw.jsonl, summary.md, shots, logs.
# Ends everything it started by pid (Xvfb, the load sampler); the editors are ended by readyprobe.
# An editor that did not get ready in time (timeout-ready) on a file twice is not run on that file
# again in this sitting (the first timeout and one rerun are recorded; "skipped" is printed).
set -uo pipefail
S=$(cd "$(dirname "$0")" && pwd)
B=${PEER_WORK:-/tmp/tonvista-peers}
RUNS=${1:-3}; shift || true
FILES=("$@"); [ ${#FILES[@]} -gt 0 ] || FILES=(text-10M.txt long-10M.txt text-100M.txt)
read -r -a EDITORS <<<"${EDITORS:-floor tonvista featherpad mousepad gedit}"
stamp=$(date +%Y%m%d-%H%M%S)
export OUT=$B/results/$stamp
mkdir -p "$OUT/shots" "$OUT/logs" "$B/run"
raw=$OUT/raw.jsonl
xpid=; spid=
cleanup() {
  [ -n "$spid" ] && kill "$spid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

{ echo "start: $(date -Is)"; echo "nproc: $(nproc)"; lscpu | grep -E 'Model name|^CPU\(s\)'; echo "uptime: $(uptime)";
  free -m | sed -n 2p; uname -r; } > "$OUT/machine.txt"
# load sampler: /proc/loadavg every 5 s while measuring
( while :; do echo "$(date +%T) $(cat /proc/loadavg)"; sleep 5; done ) > "$OUT/load.log" 2>&1 &
spid=$!

exec 3> "$B/run/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset > "$OUT/xvfb.log" 2>&1 &
xpid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$B/run/displayfd" ] && break; sleep 0.05; done
DISPLAY=:$(head -1 "$B/run/displayfd")
export DISPLAY
echo "Xvfb pid $xpid on $DISPLAY" | tee -a "$OUT/machine.txt"

# warm-up (not recorded): libraries into the page cache, first-run caches (fontconfig ...)
printf 'warm up %s\n' "EOF-4f7c2a" > "$B/files/warmup.txt"
for ed in "${EDITORS[@]}"; do SETTLE=0 "$S/run-one.sh" "$ed" "$B/files/warmup.txt" "warmup-$ed" >/dev/null 2>&1; done

declare -A timeouts=()
for f in "${FILES[@]}"; do
  for r in $(seq 1 "$RUNS"); do
    for ed in "${EDITORS[@]}"; do
      if [ "${timeouts[$ed/$f]:-0}" -ge 2 ]; then echo "$ed $f #$r: skipped (timed out twice)"; continue; fi
      keys=left
      # FeatherPad opens files with lines > 500,000 chars read-only (lines truncated): the caret
      # cannot move, so readiness is only "title + event loop answers _NET_WM_PING".
      [ "$ed" = featherpad ] && [ "$f" = long-10M.txt ] && keys=ping
      shot=; [ "$r" = 1 ] && shot=$OUT/shots/$ed-${f%.txt}.png
      line=$(KEYS=$keys "$S/run-one.sh" "$ed" "$B/files/$f" "$ed-${f%.txt}-$r" "$shot" 2>>"$OUT/stderr.log")
      # a run that ended before the probe printed anything is recorded as failed, not as half a line
      [ -n "$line" ] || line="{\"ok\":false,\"fail\":\"no-result\",\"editor\":\"$ed\",\"file\":\"$B/files/$f\"}"
      echo "${line%\}},\"run\":$r,\"keys\":\"$keys\",\"load1\":\"$(cut -d' ' -f1-3 /proc/loadavg)\"}" >> "$raw"
      case $line in *'"fail":"timeout-ready"'*) timeouts[$ed/$f]=$(( ${timeouts[$ed/$f]:-0} + 1 )) ;; esac
      echo "$ed $f #$r: $(echo "$line" | grep -oE '"(ok|fail|t_title|t_ready|t_idle|hwm_ready_kb)":[^,]*' | tr '\n' ' ')"
    done
  done
done

# supplementary: responsiveness right after ready (5 key round trips, 1 s apart), one run each
for ed in "${EDITORS[@]}"; do
  line=$(BUSY_PROBES=5 SETTLE=0 "$S/run-one.sh" "$ed" "$B/files/text-10M.txt" "$ed-busy-text-10M" 2>>"$OUT/stderr.log")
  echo "${line%\}},\"run\":\"busy\",\"keys\":\"left\"}" >> "$raw"
  echo "$ed busy: $(echo "$line" | grep -oE '"lat_busy_ms":\[[^]]*\]')"
done

echo "end: $(date -Is)  uptime: $(uptime)" >> "$OUT/machine.txt"
cleanup; trap - EXIT
python3 "$S/summarize.py" "$OUT" > "$OUT/summary.md"
cat "$OUT/machine.txt" "$OUT/summary.md"
