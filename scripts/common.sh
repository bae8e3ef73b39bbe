# Shared by scripts/run and scripts/test: install what is missing, configure and build.
# shellcheck shell=bash

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf 'tonvista: %s\n' "$*" >&2; }

# Installs the packages of scripts/packages.txt that are not installed yet.
install_missing() {
  local wanted=() pkg
  while read -r pkg; do
    pkg=${pkg%%#*}; pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] && wanted+=("$pkg")
  done <"$TOP/scripts/packages.txt"
  install_list "${wanted[@]}"
}

# install_list PACKAGE...: installs those of the packages that are not installed yet.
install_list() {
  local missing=() pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      say "these packages are missing and I can't install them (not root, no sudo): ${missing[*]}"
      say "install them by hand (apt-get install ${missing[*]}) and run me again"
      exit 1
    fi
  fi
  say "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${sudo[@]}" apt-get update -q </dev/null ||
     ! "${sudo[@]}" apt-get install -y -q -o DPkg::Lock::Timeout=300 "${missing[@]}" </dev/null; then
    say "could not install: ${missing[*]} (see the messages above)"
    exit 1
  fi
}

# configure_and_build PRESET: configures (once) and builds that preset.
configure_and_build() {
  local preset=$1
  cmake --preset "$preset" -S "$TOP" >/dev/null || { say "configuring ($preset) failed"; exit 1; }
  cmake --build --preset "$preset" || { say "building ($preset) failed"; exit 1; }
}
