#!/usr/bin/env bash
# The bash completion of tonvista-report, called as bash calls it: what it offers for a few
# command lines, and that every scale name it offers is one the program takes.
# usage: completion.sh COMPLETION_FILE TONVISTA_REPORT
set -euo pipefail
# shellcheck source=/dev/null
source "$1"
program=$2

offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _tonvista_report "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  echo "${COMPREPLY[*]}"
}

failed=0
check() {
  local expected=$1
  shift
  local got
  got=$(offers "$@")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $* offers '$got', expected '$expected'" >&2
    failed=1
  fi
}

check "--list-scales" tonvista-report --l
check "--mask" tonvista-report C --ma
check "" tonvista-report --mask 0x
check "Bb B" tonvista-report --scale B
check "harmonic-minor harmonic-major" tonvista-report --scale D harm
check "whole-half-diminished" tonvista-report --scale C whole-h
check "in-sen" tonvista-report --flats --scale C in-
check "F F#" tonvista-report C E F
# A tonic in lower case, and a scale given with "=" (bash splits "--scale=D" at the "=").
check "f f#" tonvista-report --scale f
check "bb b" tonvista-report --scale b
check "harmonic-minor harmonic-major" tonvista-report --scale f harm
check "harmonic-minor harmonic-major" tonvista-report --scale = D harm
check "Db D D#" tonvista-report --scale = D
check "dorian dorian-b2" tonvista-report --scale = D dor
# The values of the new options, chord types after each comma, notes in other systems.
check "--sharps --scale --symbols --spell" tonvista-report --s
check "--name --names" tonvista-report --name
check "letters symbolic" tonvista-report --symbols ""
check "plain letters" tonvista-report --spell ""
check "german" tonvista-report --names = g
check "major minor maj7 m7 m7b5 mMaj7 maj7#5 m6 m9 maj9" tonvista-report --chords m
check "sus4,major sus4,minor sus4,maj7 sus4,m7 sus4,m7b5 sus4,mMaj7 sus4,maj7#5 sus4,m6 sus4,m9 sus4,maj9" tonvista-report --chords sus4,m
check "Fis" tonvista-report --names german --name Fi
check "Solb Sol Sol#" tonvista-report --names latin So
check "H" tonvista-report --names = german C H

# Every name offered after "--scale C" is taken by the program, in the form offered.
names=$(offers tonvista-report --scale C "")
[ "$(wc -w <<<"$names")" -ge 28 ] || { echo "FAIL: only these names: $names" >&2; failed=1; }
for name in $names; do echo "--scale C $name"; done | "$program" --batch >/dev/null || {
  echo "FAIL: the program refuses a name the completion offers" >&2
  failed=1
}
exit $failed
