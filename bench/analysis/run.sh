#!/usr/bin/env bash
# Builds and runs the analysis benchmark, then the node peer when node and npm are present, and
# prints the figures: time per report, the copy floor, their ratio and the ratio to the peer.
# The peer's 4096 reports are first checked byte for byte against tonvista-report's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$top"

cmake --preset default >/dev/null
cmake --build --preset default --target bench_analysis tonvista-report >/dev/null

json=$(mktemp)
trap 'rm -f "$json"' EXIT
build/bin/bench_analysis --benchmark_min_time=2 --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$json" 2>/dev/null

read -r report floor < <(python3 - "$json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
def median(name):
    for r in runs:
        if r["name"] == name + "_median":
            return r["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[r["time_unit"]]
    raise SystemExit("no figure for " + name)
print(median("BM_BuildAnalysisReport/0"), median("BM_CopyFinishedReport/0"))
PY
)

printf 'machine: %s cores, %s\n' "$(nproc)" \
  "$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2 | sed 's/^ *//')"
printf 'BuildAnalysisReport:        %8.1f ns per report (median, all 4096 scales)\n' "$report"
printf 'copy floor:                 %8.1f ns per report\n' "$floor"
printf 'ratio to the floor:         %8.1f x   (goal: at most 10 x, and at most 300 ns)\n' \
  "$(python3 -c "print($report / $floor)")"

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "peer: node and npm are not here, no peer figure"
  exit 0
fi
if [ ! -d "$here/peer/node_modules" ]; then
  (cd "$here/peer" && npm ci --no-audit --no-fund --silent) >&2
fi
peer=$(cd "$here/peer" && node report.mjs)
peerNs=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['nsPerReport'])" "$peer")
peerHash=$(python3 -c "import json,sys; print(json.loads(sys.argv[1])['sha256'])" "$peer")
ourHash=$(for mask in $(seq 0 4095); do build/bin/tonvista-report --mask "$mask"; done |
  sha256sum | cut -d' ' -f1)
if [ "$peerHash" != "$ourHash" ]; then
  echo "peer: its reports differ from tonvista-report's, no comparison" >&2
  exit 1
fi
printf 'peer, node %s + tonal: %8.1f ns per report (the same 4096 reports, byte for byte)\n' \
  "$(node --version)" "$peerNs"
printf 'peer / BuildAnalysisReport: %8.1f x\n' "$(python3 -c "print($peerNs / $report)")"
