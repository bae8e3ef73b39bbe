#!/usr/bin/env bash
# Runs tonal_crosscheck.cjs where node and the package tonal can be had: tonal is fetched from
# the npm registry into bench/analysis/peer as the benchmarks fetch it. Skips (status 77)
# otherwise, since a test machine may have neither node nor the network.
# usage: tonal_crosscheck.sh SOURCE_DIR TONVISTA_REPORT
set -euo pipefail
source_dir=$1
program=$2
peer=$source_dir/bench/analysis/peer
if ! command -v node >/dev/null; then
  echo "SKIP: node is not here"
  exit 77
fi
if [ ! -d "$peer/node_modules/tonal" ]; then
  if ! command -v npm >/dev/null ||
    ! (cd "$peer" && timeout 120 npm ci --no-audit --no-fund --silent) >&2; then
    echo "SKIP: tonal could not be installed"
    exit 77
  fi
fi
exec node "$(dirname "$0")/tonal_crosscheck.cjs" "$peer" "$program"
