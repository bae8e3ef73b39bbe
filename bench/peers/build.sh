#!/bin/bash
# build.sh: everything bench.sh needs (after the apt installs), built into $PEER_WORK
# (default /tmp/tonvista-peers): the floor and the probe tools (Release), the test files, the
# private HOME templates and the private session bus's configuration.
set -euo pipefail
S=$(cd "$(dirname "$0")" && pwd)
B=${PEER_WORK:-/tmp/tonvista-peers}
mkdir -p "$B/build" "$B/files"
cmake -S "$S/floor" -B "$B/build/floor" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$B/build/floor"
# the QScintilla floor only where Debian's libqscintilla2-qt6-dev is installed
if [ -e /usr/include/x86_64-linux-gnu/qt6/Qsci/qsciscintilla.h ]; then
  cmake -S "$S/floor-qsci" -B "$B/build/floor-qsci" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$B/build/floor-qsci"
fi
cmake -S "$S/tools" -B "$B/build/tools" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build "$B/build/tools"
[ -s "$B/files/empty-10M.txt" ] || PEER_FILES=$B/files python3 "$S/gen-files.py"
"$S/setup-homes.sh" >/dev/null
# the private session bus listens in run/dbus and reads an empty service folder
mkdir -p "$B/run/dbus" "$B/dbus-services-empty"
sed "s|/tmp/peer-bench|$B|g" "$S/dbus-session.conf" > "$B/dbus-session.conf"
echo built
