#!/usr/bin/env bash
# The man pages as a terminal of 80 columns shows them: no line wider, examples included; and
# tonvista(1) names the environment the program reads and the files it keeps.
# usage: check_man_pages.sh SOURCE_DIR
set -euo pipefail
source=$1
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
command -v groff >/dev/null || { echo "FAIL: groff is missing: install the packages of scripts/packages.txt" >&2; exit 1; }

for page in tonvista tonvista-report; do
  file=$source/packaging/$page.1
  # (Whole outputs into variables: "grep -q" leaving a pipe early would fail its writer.)
  shown=$(groff -man -Tutf8 -rLL=80n -P-cbou -ww "$file" 2>&1) || { fail "$page.1: groff: $shown"; continue; }
  warnings=$(grep -E '^(troff|groff|grotty|an\.tmac):' <<<"$shown") || true
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  # Characters, not bytes: the hyphens groff puts in are three bytes each.
  wide=$(LC_ALL=C.UTF-8 grep -nE '^.{81,}' <<<"$shown") || true
  [ -z "$wide" ] || fail "$page.1 is wider than 80 columns:"$'\n'"$wide"
done

text=$(sed 's/\\//g' "$source/packaging/tonvista.1")  # without troff's escapes
for name in LANG LANGUAGE LC_MESSAGES XDG_CONFIG_HOME XDG_STATE_HOME XDG_DATA_HOME \
            tonvista/recovery/ tonvista/inplace/ recently-used.xbel; do
  grep -qF -- "$name" <<<"$text" || fail "tonvista.1 does not name $name"
done
shown=$(groff -man -Tutf8 -P-cbou "$source/packaging/tonvista.1" 2>&1 | tr -s ' \n' '  ')
grep -qF -- "--print-to FILE PRINTER [DRIVER PORT]" <<<"$shown" || fail "tonvista.1 does not show --print-to with DRIVER and PORT"
[ "$failed" = 0 ] && echo "man pages checked"
exit "$failed"
