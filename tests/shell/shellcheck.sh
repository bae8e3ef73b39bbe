#!/usr/bin/env bash
# Every shell script of the project (*.sh, and files starting with a sh or bash #! line) passes
# ShellCheck with sourced files followed; arguments go to it (-f gcc). Without it: skipped (77).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
if ! command -v shellcheck >/dev/null; then
  echo "SKIP: shellcheck is not installed (Debian package shellcheck)"
  exit 77
fi
cd "$root"
scripts=()
while IFS= read -r -d '' file; do
  case $file in
    *.sh) scripts+=("$file") ;;
    *) if head -n1 "$file" | grep -qE '^#!.*[/ ](ba)?sh( |$)'; then scripts+=("$file"); fi ;;
  esac
done < <(find . \( -path ./.git -o -path './build*' -o -name node_modules \) -prune -o -type f -print0 | sort -z)
[ ${#scripts[@]} -gt 0 ] || { echo "no shell scripts found under $root"; exit 1; }
echo "shellcheck $(shellcheck --version | sed -n 's/^version: //p') over ${#scripts[@]} scripts"
shellcheck --external-sources --source-path=SCRIPTDIR "$@" "${scripts[@]}"
