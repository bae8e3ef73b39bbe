#!/usr/bin/env bash
# Times the analysis as a library, per call, beside peers in the same process:
#   Python      the module (tonvista.report with every chord type, tonvista.name) beside the
#               same chord search in plain Python (peer.py; Debian has no mingus)
#   JavaScript  the WebAssembly package beside tonal (npm, as bench/analysis/peer fetches it),
#               in one node process; goal: at least 5 times faster per request
# Each side is skipped, with a word, where its toolchain or peer cannot be had.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
cd "$top"

cmake --preset default >/dev/null
cmake --build --preset default >/dev/null

printf 'machine: %s cores, %s; load %s\n' "$(nproc)" \
  "$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | cut -d: -f2 | sed 's/^ *//')" \
  "$(cut -d' ' -f1-3 /proc/loadavg)"

if [ -d build/python/tonvista ]; then
  echo "Python $(/usr/bin/python3 -c 'import platform; print(platform.python_version())'):"
  PYTHONPATH="$top/build/python:$here" /usr/bin/python3 "$here/python_calls.py"
else
  echo "Python: the module is not built (pybind11-dev, python3-dev), no figure"
fi

if [ ! -f build/js/package/tonvista_wasm.mjs ]; then
  echo "JavaScript: emscripten not found, the package is not built, no figure"
elif ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "JavaScript: node and npm are not here, no figure"
elif [ ! -d bench/analysis/peer/node_modules/tonal ] &&
  ! (cd bench/analysis/peer && npm ci --no-audit --no-fund --silent) >&2; then
  echo "JavaScript: tonal could not be installed, no figure"
else
  echo "JavaScript, node $(node --version), tonal $(node -p 'require("./bench/analysis/peer/node_modules/tonal/package.json").version'):"
  node "$here/wasm_calls.mjs" build/js/package bench/analysis/peer
fi
