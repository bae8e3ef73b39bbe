#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it into a temporary root and checks
# what a user's system would get: the programs, the desktop entry, the icons, the man pages and
# the dependencies.
# usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "no .deb in $work/out"
echo "package: $(basename "$deb")"

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/tonvista usr/bin/tonvista-report \
         usr/share/applications/tonvista.desktop \
         usr/share/icons/hicolor/48x48/apps/tonvista.png usr/share/icons/hicolor/256x256/apps/tonvista.png \
         usr/share/man/man1/tonvista.1.gz usr/share/man/man1/tonvista-report.1.gz \
         usr/share/bash-completion/completions/tonvista-report \
         usr/share/doc/tonvista/copyright; do
  [ -s "$root/$f" ] || fail "missing from the package: /$f"
done
[ -x "$root/usr/bin/tonvista" ] && [ -x "$root/usr/bin/tonvista-report" ] || fail "the programs are not executable"

# Nothing outside /usr, and no build or test leftovers.
extra=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$extra" ] || fail "files outside /usr: $extra"
leftovers=$(find "$root" -name 'test_*' -o -name 'e2e-*' -o -name '*.a')
[ -z "$leftovers" ] || fail "test files in the package: $leftovers"

# The desktop entry: the program it starts is the one installed, the icon has that name.
desktop="$root/usr/share/applications/tonvista.desktop"
grep -qx 'Exec=tonvista %f' "$desktop" || fail "desktop entry Exec: $(grep '^Exec' "$desktop")"
grep -qx 'Icon=tonvista' "$desktop" || fail "desktop entry Icon"
grep -q '^Categories=.*Music;' "$desktop" && grep -q '^Categories=.*Education;' "$desktop" || fail "desktop entry Categories"
grep -qx 'MimeType=text/plain;' "$desktop" || fail "desktop entry MimeType"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop" || fail "desktop-file-validate"; fi

# The man pages are readable troff.
for page in tonvista tonvista-report; do
  # (Whole outputs into variables: "grep -q" leaving a pipe early would fail its writer.)
  text=$(zcat "$root/usr/share/man/man1/$page.1.gz")
  grep -q "^\.TH ${page^^} 1" <<<"$text" || fail "man page $page"
done

# The dependencies name the libraries the programs link.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
[[ $depends == *libqt6widgets6* ]] || fail "Depends lacks libqt6widgets6"
# Every library the programs load is in a package the package depends on.
cache=$(ldconfig -p)  # whole, for the same reason as above: awk leaves at its first match
for program in tonvista tonvista-report; do
  for lib in $(objdump -p "$root/usr/bin/$program" | awk '$1 == "NEEDED" { print $2 }'); do
    path=$(awk -v l="$lib" '$1 == l { print $NF; exit }' <<<"$cache")
    [ -n "$path" ] || fail "$program needs $lib, which this system does not have"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no package holds $path"
    [[ $depends == *"$owner"* ]] || fail "$program needs $lib from $owner, which Depends does not name"
  done
done
[ "$(dpkg-deb -f "$deb" Package)" = tonvista ] || fail "package name"

# The unpacked programs run (the libraries are the system's).
version=$("$root/usr/bin/tonvista" --version) || fail "the installed tonvista does not run"
grep -q '^tonvista ' <<<"$version" || fail "the installed tonvista says: $version"
"$root/usr/bin/tonvista-report" C E G >/dev/null || fail "the installed tonvista-report does not run"
echo "package checked"
