#!/usr/bin/env bash
# The program in Russian and in Japanese as a screen reader meets it: each menu, its items'
# names, mnemonics (Alt+Ф; ファイル(&F) reads Alt+F) and shortcuts, the title, the status bar
# and the Input Scale dialog read over the accessibility bus and checked against the catalogue.
#
#   languages.sh TONVISTA A11Y_EXPECT
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
[ $# -eq 2 ] || { echo "usage: languages.sh TONVISTA A11Y_EXPECT" >&2; exit 2; }
for language in ru_RU.UTF-8 ja_JP.UTF-8; do
  code=${language%%.*}
  [ -f "$ROOT/res/translations/tonvista_$code.ts" ] || code=${code%%_*}
  echo "--- $language"
  A11Y_LANG=$language A11Y_WALK="$HERE/menus_in_language.py" \
    bash "$ROOT/tests/a11y/run.sh" "$1" --expect "$2" \
    --catalogue "$ROOT/res/translations/tonvista_$code.ts"
done
