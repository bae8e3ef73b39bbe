#!/usr/bin/env bash
# Builds the Debian packages from the build tree and checks what a user's system would get:
# lintian, the desktop entry and the AppStream metainfo validated; the packages unpacked into a
# temporary root, their files, dependencies and hardening checked, the programs run, a program
# built against the C++ library and the Python module imported; then the same commit built again
# in a fresh folder, whose packages must be the same bytes.
# usage: check_package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tonvista-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
trap 'echo "FAIL: line $LINENO: $BASH_COMMAND" >&2' ERR

# The validators are part of the check wherever it runs (scripts/packages.txt installs them).
for tool in dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli lintian readelf python3 pkg-config; do
  command -v "$tool" >/dev/null || fail "$tool is missing: install the packages of scripts/packages.txt"
done
[ -x /usr/libexec/appstreamcli-compose ] || fail "appstreamcli compose is missing: install appstream-compose"

# cpack_into BUILD_DIR OUT_DIR: the packages of that build tree, dated by the last commit
# (packaging/CPackOptions.cmake), or by SOURCE_DATE_EPOCH where the source is no git checkout.
dated_by=git
if epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  unset SOURCE_DATE_EPOCH
else
  dated_by=SOURCE_DATE_EPOCH
  epoch=${SOURCE_DATE_EPOCH:?"$source is no git checkout: set SOURCE_DATE_EPOCH for two builds to agree"}
fi
cpack_into() {
  (cd "$1" && cpack -G DEB -B "$2" >"$2.log" 2>&1) || { cat "$2.log" >&2; fail "cpack failed in $1"; }
}
cpack_into "$build" "$work/a"

id=example.tonvista.Tonvista
gui=$(ls "$work"/a/tonvista_*.deb 2>/dev/null) || fail "no tonvista package: $(ls "$work/a")"
cli=$(ls "$work"/a/tonvista-report_*.deb 2>/dev/null) || fail "no tonvista-report package: $(ls "$work/a")"
dev=$(ls "$work"/a/libtonvista-analysis-dev_*.deb 2>/dev/null) || fail "no libtonvista-analysis-dev package: $(ls "$work/a")"
packages=("$gui" "$cli" "$dev")
# The Python module's package, where the build made the module.
python=
if [ -f "$build/python/tonvista/__init__.py" ]; then
  python=$(ls "$work"/a/python3-tonvista_*.deb 2>/dev/null) || fail "no python3-tonvista package: $(ls "$work/a")"
  packages+=("$python")
fi
debs=("$work"/a/*.deb)
[ ${#debs[@]} -eq ${#packages[@]} ] || fail "expected ${#packages[@]} packages: $(ls "$work/a")"
echo "packages: $(for deb in "${packages[@]}"; do basename "$deb"; done | tr '\n' ' ')"

# Every file and folder carries that time.
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')
for deb in "${packages[@]}"; do
  other=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time | awk -v s="$stamp" '$4 " " $5 != s')
  [ -z "$other" ] || fail "$(basename "$deb"): not dated $stamp: $other"
done

# The version is the newest entry of Debian's changelog, and that entry is the project's version.
changelog_version=$(sed -n '1s/^tonvista (\([^)]*\)).*/\1/p' "$source/packaging/changelog")
project_version=$(sed -n 's/^project(tonvista VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")
[ "${changelog_version%-*}" = "$project_version" ] ||
  fail "packaging/changelog's newest entry is $changelog_version, the project is $project_version"
for deb in "${packages[@]}"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$changelog_version" ] || fail "$(basename "$deb"): Version $(dpkg-deb -f "$deb" Version)"
done

# lintian: no error, no warning. Info and pedantic tags are shown; the hardening ones count.
lint=$(lintian --fail-on none -I -E --pedantic "${packages[@]}" 2>"$work/lintian.err") ||
  fail "lintian did not run: $(cat "$work/lintian.err")"
[ -z "$lint" ] || printf 'lintian:\n%s\n' "$lint"
bad=$(grep -E '^[EW]: |: hardening-|: binary-has-unneeded-section' <<<"$lint") || true
[ -z "$bad" ] || fail "lintian: $bad"

root="$work/root"
for deb in "${packages[@]}"; do dpkg -x "$deb" "$root"; done

# What each package holds, and that no file is in two of them (dpkg would refuse the second).
gui_files=$(dpkg-deb -c "$gui" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|' | sort)
cli_files=$(dpkg-deb -c "$cli" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|' | sort)
both=$(for deb in "${packages[@]}"; do dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }'; done | sort | uniq -d)
[ -z "$both" ] || fail "files in two packages: $both"
dev_files=$(dpkg-deb -c "$dev" | awk '$1 !~ /^d/ { print $NF }' | sed 's|^\./|/|' | sort)
expect() {  # expect PACKAGE_FILES NAME FILE...
  local files=$1 name=$2 f; shift 2
  for f in "$@"; do
    grep -qxF "$f" <<<"$files" || fail "$name lacks $f"
    [ -s "$root$f" ] || fail "$f is empty"
  done
}
expect "$gui_files" tonvista /usr/bin/tonvista /usr/share/applications/$id.desktop \
  /usr/share/icons/hicolor/scalable/apps/$id.svg \
  /usr/share/man/man1/tonvista.1.gz /usr/share/doc/tonvista/copyright /usr/share/doc/tonvista/changelog.Debian.gz
expect "$cli_files" tonvista-report /usr/bin/tonvista-report \
  /usr/share/man/man1/tonvista-report.1.gz /usr/share/doc/tonvista-report/copyright \
  /usr/share/doc/tonvista-report/changelog.Debian.gz
expect "$cli_files" tonvista-report /usr/share/bash-completion/completions/tonvista-report
# The icon at every size panels, menus and launchers ask for, each image that size, and scalable.
for size in 16 22 24 32 48 64 128 256; do
  icon=/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  expect "$gui_files" tonvista "$icon"
  [ "$(od -An -tu1 -j0 -N8 "$root$icon" | tr -s ' ')" = " 137 80 78 71 13 10 26 10" ] || fail "$icon is no PNG"
  pixels=$(od -An -tu1 -j16 -N8 "$root$icon" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
  [ "$pixels" = "${size}x$size" ] || fail "$icon is $pixels"
done
extra_icons=$(grep '^/usr/share/icons/' <<<"$gui_files" | grep -vE "/hicolor/([0-9]+x[0-9]+|scalable)/apps/$id\.(png|svg)$") || true
[ -z "$extra_icons" ] || fail "icons outside the hicolor sizes: $extra_icons"
python3 -c 'import sys, xml.dom.minidom as m; d = m.parse(sys.argv[1]); sys.exit(d.documentElement.tagName != "svg")' \
  "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" || fail "the scalable icon is no SVG"
grep -q '/bin/tonvista-report$' <<<"$gui_files" && fail "the window package holds tonvista-report"
grep -qE '/share/(applications|icons)/' <<<"$cli_files" && fail "the command-line package holds desktop files"

# Nothing outside /usr, and no build or test leftovers.
extra=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$extra" ] || fail "files outside /usr: $extra"
# The one static library is the -dev package's.
lib=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expect "$dev_files" libtonvista-analysis-dev "$lib/libtonvista-analysis.a" /usr/include/tonvista/api/Tonvista.h \
  "$lib/cmake/tonvista_analysis/tonvista_analysisConfig.cmake" "$lib/pkgconfig/tonvista-analysis.pc" \
  /usr/share/doc/libtonvista-analysis-dev/copyright
leftovers=$(find "$root" -name 'test_*' -o -name 'e2e-*' -o -name '*.a' ! -path "$root$lib/libtonvista-analysis.a" \
              -o -name 'tonvista-draw-images')
[ -z "$leftovers" ] || fail "build or test files in the packages: $leftovers"

# The desktop entry: valid without a hint, named by the id, starting the program installed,
# with the icon installed under the same name.
desktop="$root/usr/share/applications/$id.desktop"
{ out=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$out" ]; } || fail "desktop-file-validate: $out"
grep -qx 'Exec=tonvista %f' "$desktop" || fail "desktop entry Exec: $(grep '^Exec' "$desktop")"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry Icon: $(grep '^Icon' "$desktop")"
# It claims no file type: a claim makes it the opener of every such file where a desktop has no
# default of its own.
grep -q '^MimeType' "$desktop" && fail "desktop entry claims a file type: $(grep '^MimeType' "$desktop")"
# The program ends the launch feedback (Qt does, as its first window shows).
grep -qx 'StartupNotify=true' "$desktop" || fail "desktop entry StartupNotify: $(grep '^StartupNotify' "$desktop")"

# The metainfo of each package: valid, and naming what that package installs.
check_metainfo() {  # check_metainfo PACKAGE_FILES ID
  local files=$1 cid=$2 metainfo out binary
  metainfo="$root/usr/share/metainfo/$cid.metainfo.xml"
  grep -qxF "/usr/share/metainfo/$cid.metainfo.xml" <<<"$files" || fail "$cid.metainfo.xml is not in its package"
  out=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  [ "$(tag id "$metainfo")" = "$cid" ] || fail "$cid.metainfo.xml: id $(tag id "$metainfo")"
  [ -n "$(tag binary "$metainfo")" ] || fail "$cid provides no binary"
  for binary in $(tag binary "$metainfo"); do
    grep -qxF "/usr/bin/$binary" <<<"$files" || fail "$cid provides $binary, which its package does not install"
  done
  grep -q '<content_rating type="oars-1\.1"' "$metainfo" || fail "$cid: no content rating"
  grep -q "<release version=\"$project_version\"" "$metainfo" || fail "$cid: no release $project_version"
  { grep -q '<name xml:lang="de">' "$metainfo" && grep -q '<summary xml:lang="de">' "$metainfo"; } ||
    fail "$cid: no German name or summary"
}
tag() { sed -n "s|.*<$1>\(.*\)</$1>.*|\1|p" "$2"; }
cli_id=example.tonvista.TonvistaReport
check_metainfo "$gui_files" $id
check_metainfo "$cli_files" $cli_id
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
[ "$launchable" = "$id.desktop" ] || fail "metainfo launchable: $launchable"
out=$(appstreamcli validate-tree --no-net --no-color "$root" 2>&1) || fail "appstreamcli validate-tree: $out"
# What a software centre gets from the tree: both programs, the window program with its icon.
out=$(appstreamcli compose --no-net --no-color --print-report=full --origin=tonvista \
        --result-root="$work/catalog" "$root" 2>&1) || fail "appstreamcli compose: $out"
grep -qE '^ +[EW]: ' <<<"$out" && fail "appstreamcli compose: $out"
catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/tonvista.xml.gz")
{ grep -q "<id>$id</id>" <<<"$catalog" && grep -q "<id>$cli_id</id>" <<<"$catalog" &&
  grep -q '<icon type="cached"' <<<"$catalog"; } || fail "the software catalogue lacks a program or the icon: $catalog"
# Each screenshot is one of docs/, at the size it claims.
shots=$(sed -n 's|.*<image type="source"\( width="\([0-9]*\)" height="\([0-9]*\)"\)\{0,1\}>[^<]*/\([^/<]*\)</image>.*|\4 \2 \3|p' "$metainfo")
[ -n "$shots" ] || fail "metainfo has no screenshot"
while read -r file width height; do
  [ -f "$source/docs/$file" ] || fail "metainfo screenshot $file is not in docs/"
  if [ -n "$width" ]; then
    size=$(od -An -tu1 -j16 -N8 "$source/docs/$file" | awk '{ print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }')
    [ "$size" = "$width $height" ] || fail "metainfo screenshot $file: ${width}x$height, the file is ${size/ /x}"
  fi
done <<<"$shots"

# The man pages are readable troff (what they say, and their width: check_man_pages.sh).
for page in tonvista tonvista-report; do
  # (Whole outputs into variables: "grep -q" leaving a pipe early would fail its writer.)
  text=$(zcat "$root/usr/share/man/man1/$page.1.gz")
  grep -q "^\.TH ${page^^} 1" <<<"$text" || fail "man page $page"
done

# Dependencies: each package's Depends names the package of every library its program loads,
# and the command-line tool needs no Qt, neither in Depends nor in the libraries it loads.
cache=$(ldconfig -p)  # whole, for the same reason as above: awk leaves at its first match
check_depends() {  # check_depends DEB PROGRAM
  local deb=$1 program=$2 depends lib path owner
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "$(basename "$deb"): Depends: $depends"
  for lib in $(readelf -dW "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(awk -v l="$lib" '$1 == l { print $NF; exit }' <<<"$cache")
    [ -n "$path" ] || fail "$program needs $lib, which this system does not have"
    owner=$(dpkg -S "$(readlink -f "$path")" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || owner=$(dpkg -S "$path" 2>/dev/null | head -n1 | cut -d: -f1) || true
    [ -n "$owner" ] || fail "no package holds $path"
    [[ ", $depends," == *", $owner "* || ", $depends," == *", $owner,"* ]] || fail "$program needs $lib from $owner, which Depends does not name"
  done
}
check_depends "$gui" tonvista
check_depends "$cli" tonvista-report
[[ $(dpkg-deb -f "$gui" Depends) == *libqt6widgets6* ]] || fail "tonvista's Depends lacks libqt6widgets6"
cli_depends=$(dpkg-deb -f "$cli" Depends)
grep -qi qt <<<"$cli_depends" && fail "tonvista-report depends on Qt: $cli_depends"
grep -qi 'NEEDED.*qt' <<<"$(readelf -dW "$root/usr/bin/tonvista-report")" && fail "tonvista-report loads Qt"
# Its completion works only where bash's completion is loaded: suggested, as Debian's packages do.
[[ $(dpkg-deb -f "$cli" Suggests) == *bash-completion* ]] || fail "tonvista-report Suggests: $(dpkg-deb -f "$cli" Suggests)"
recommends=$(dpkg-deb -f "$gui" Recommends)
[[ $recommends == *qt6-wayland* && $recommends == *qt6-translations-l10n* ]] || fail "tonvista Recommends: $recommends"

# Hardening, as Debian builds: PIE, RELRO, BIND_NOW, the stack protector (lintian above checks
# the fortified functions).
for program in tonvista tonvista-report; do
  elf="$root/usr/bin/$program"
  header=$(readelf -hW "$elf"); dynamic=$(readelf -dW "$elf"); segments=$(readelf -lW "$elf")
  symbols=$(readelf --dyn-syms -W "$elf")
  { grep -q 'Type:.*DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic"; } || fail "$program is not PIE"
  grep -q GNU_RELRO <<<"$segments" || fail "$program has no RELRO"
  grep -qE 'FLAGS.*BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$program is not BIND_NOW"
  grep -q __stack_chk_fail <<<"$symbols" || fail "$program has no stack protector"
done

# The unpacked programs run (the libraries are the system's).
version=$("$root/usr/bin/tonvista" --version) || fail "the installed tonvista does not run"
grep -q '^tonvista ' <<<"$version" || fail "the installed tonvista says: $version"
"$root/usr/bin/tonvista-report" C E G >/dev/null || fail "the installed tonvista-report does not run"

# A program of someone else's, built against the installed library with its CMake package and
# with pkg-config, answers as the installed tonvista-report does.
want=$("$root/usr/bin/tonvista-report" --json F G A Bb C D E)
if ! { cmake -S "$source/packaging/example" -B "$work/example" -G "$(sed -n 's/^CMAKE_GENERATOR:[A-Z]*=//p' "$build/CMakeCache.txt")" \
          "-DCMAKE_PREFIX_PATH=$root/usr" && cmake --build "$work/example"; } >"$work/example.log" 2>&1; then
  cat "$work/example.log" >&2
  fail "the example does not build"
fi
[ "$("$work/example/chords" F G A Bb C D E)" = "$want" ] || fail "the example answers otherwise: $("$work/example/chords" F G A Bb C D E)"
flags=$(PKG_CONFIG_PATH="$root$lib/pkgconfig" pkg-config --cflags --libs tonvista-analysis) || fail "pkg-config does not know tonvista-analysis"
# shellcheck disable=SC2086 # the flags are words
c++ -o "$work/chords-pc" "$source/packaging/example/chords.cpp" $flags || fail "the example does not build with pkg-config: $flags"
[ "$("$work/chords-pc" F G A Bb C D E)" = "$want" ] || fail "the example built with pkg-config answers otherwise"
if [ -n "$python" ]; then
  got=$(cd "$work" && PYTHONPATH="$root/usr/lib/python3/dist-packages" /usr/bin/python3 -c '
import json, sys, tonvista
assert tonvista.__file__.startswith(sys.argv[1]), tonvista.__file__
print(json.dumps(tonvista.report(["F", "G", "A", "Bb", "C", "D", "E"]), separators=(",", ":")))' "$root") ||
    fail "the installed Python module does not load"
  [ "$got" = "$want" ] || fail "the installed Python module answers otherwise: $got"
fi

# The same commit built again, from a copy of the source (other paths, other file times) in
# another folder and without the tests: the same packages, byte for byte.
copy=$source
if [ "$dated_by" = git ]; then  # copy what git would check out
  copy="$work/source"
  mkdir "$copy"
  (cd "$source" && git ls-files -z -co --exclude-standard |
     while IFS= read -r -d '' f; do if [ -e "$f" ]; then printf '%s\0' "$f"; fi; done |
     xargs -0 cp --parents -t "$copy")
fi
cache_value() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
options=(-G "$(cache_value CMAKE_GENERATOR)" "-DCMAKE_BUILD_TYPE=$(cache_value CMAKE_BUILD_TYPE)"
         "-DCMAKE_CXX_COMPILER=$(cache_value CMAKE_CXX_COMPILER)"
         -DTONVISTA_BUILD_TESTS=OFF -DTONVISTA_BUILD_BENCH=OFF)
for option in TONVISTA_HARDENING TONVISTA_WITH_CUPS TONVISTA_WITH_X11; do
  options+=("-D$option=$(cache_value $option)")
done
jobs=${TONVISTA_PACKAGE_JOBS:-4}
cmake -S "$copy" -B "$work/b-build" "${options[@]}" >"$work/b-configure.log" 2>&1 ||
  { cat "$work/b-configure.log" >&2; fail "configuring the second build failed"; }
cmake --build "$work/b-build" -j "$jobs" >"$work/b-build.log" 2>&1 ||
  { tail -n 30 "$work/b-build.log" >&2; fail "the second build failed"; }
SOURCE_DATE_EPOCH=$epoch cpack_into "$work/b-build" "$work/b"  # the copy is no git checkout
for deb in "${packages[@]}"; do
  cmp "$deb" "$work/b/$(basename "$deb")" || fail "$(basename "$deb") differs between two builds of one commit"
done
echo "packages checked"
