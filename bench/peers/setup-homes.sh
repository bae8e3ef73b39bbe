#!/bin/bash
# Build the private HOME templates (one per editor) in /tmp/peer-bench/home-template/<editor>.
# Nothing outside /tmp/peer-bench is written: GSettings go to a keyfile inside the private
# XDG_CONFIG_HOME (GSETTINGS_BACKEND=keyfile), FeatherPad reads its fp.conf from there too.
# Window size is 640x700 for every editor, so 100-character lines really wrap (about 2 rows each).
set -euo pipefail
B=${PEER_WORK:-/tmp/tonvista-peers}
T=$B/home-template
rm -rf "$T"; mkdir -p "$T"
for ed in floor floor-qsci tonvista tonvista-base featherpad mousepad gedit; do
  mkdir -p "$T/$ed/.config" "$T/$ed/.local/share" "$T/$ed/.cache"
done
ghome() { # run gsettings against the template of editor $1
  local h=$T/$1; shift
  env -i PATH=/usr/bin:/bin HOME="$h" XDG_CONFIG_HOME="$h/.config" GSETTINGS_BACKEND=keyfile gsettings "$@"
}
# gedit: word wrap ('word' is also the default), window size.
# Only for the editors installed: gsettings refuses the keys of a schema it does not know.
if command -v gedit >/dev/null; then
  ghome gedit set org.gnome.gedit.preferences.editor wrap-mode 'word'
  ghome gedit set org.gnome.gedit.state.window size '(640, 700)'
fi
# mousepad: word wrap is OFF by default -> on; window size; no session restore between runs.
if command -v mousepad >/dev/null; then
  ghome mousepad set org.xfce.mousepad.preferences.view word-wrap true
  ghome mousepad set org.xfce.mousepad.state.window width 640
  ghome mousepad set org.xfce.mousepad.state.window height 700
  ghome mousepad set org.xfce.mousepad.preferences.file session-restore 'never'
fi
# featherpad: noWrap=false is its default (wrap on); written explicitly, with the window size.
mkdir -p "$T/featherpad/.config/featherpad"
cat > "$T/featherpad/.config/featherpad/fp.conf" <<'CONF'
[text]
noWrap=false

[window]
size=@Size(640 700)
startSize=@Size(640 700)
prefSize=@Size(640 700)
CONF
# floor and floor-qsci have no settings (wrap WidgetWidth and 640x700 are compiled in); tonvista has none for
# wrap (always on) or size (run-one.sh passes -qwindowgeometry): both start from empty folders.
echo "templates in $T:"; find "$T" -type f | sed "s|$T/||"
for ed in gedit mousepad; do [ -f "$T/$ed/.config/glib-2.0/settings/keyfile" ] || continue; echo "--- $ed keyfile"; cat "$T/$ed/.config/glib-2.0/settings/keyfile"; done
