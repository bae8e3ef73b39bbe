#!/usr/bin/env bash
# The program in German (LANG=de_DE.UTF-8; no glibc locale needed): the title, the menus opened
# by their German mnemonics, the About box and Input Scale captions, Qt's own Ja/Nein/Abbrechen in
# the save prompt, the file dialog's title. The report, being data, is saved in English.
source "$(dirname "$0")/lib.sh"
e2e_init
REPORT_TOOL=$(dirname "$TONVISTA")/tonvista-report
[ -x "$REPORT_TOOL" ] || e2e_fail "no report tool at $REPORT_TOOL"
"$REPORT_TOOL" F G A Bb C D E >"$E2E_TMP/expected"

# German for the program alone (an empty LC_ALL leaves LANG to decide). xdotool reads titles
# byte by byte: ".+" stands for the "ü".
LC_ALL='' LC_MESSAGES='' LANGUAGE='' LANG=de_DE.UTF-8 e2e_open '^Unbenannt - tonvista$'
win=$E2E_WIN
e2e_keys alt+d  # Datei
e2e_shot datei-menu
e2e_keys Escape

# Hilfe > Info über tonvista …: Alt+H, then I (the English item's letter is A).
e2e_keys alt+h i
e2e_wait_dialog '^Info .+ber tonvista$' >/dev/null
e2e_shot info-box
e2e_keys Escape
e2e_wait_no_window '^Info .+ber tonvista$'

# The clef button: Input Scale, F major ticked by keyboard (focus on OK, Tab to Cancel, then
# the boxes from C up), Enter.
e2e_focus "$win"
e2e_click_toolbar_face "$win" 8
dialog=$(e2e_wait_window '^Tonleiter eingeben$')
e2e_focus "$dialog"
#          Abbrechen C         C#  D           D#  E           F           F#  G           G#  A           A#/Bb
e2e_keys Tab Tab space Tab Tab space Tab Tab space Tab space Tab Tab space Tab Tab space Tab space
e2e_shot tonleiter-eingeben
e2e_keys Return
e2e_wait_no_window '^Tonleiter eingeben$'
e2e_wait_title "$win" '^Unbenannt\* - tonvista$'

# Closing asks; Alt+J is "Ja" (Qt's German catalogue), which asks for a name: "Speichern unter".
e2e_wm_close "$win"
e2e_wait_dialog '^tonvista$' >/dev/null
e2e_shot save-prompt
e2e_keys alt+j
save=$(e2e_wait_window '^Speichern unter$')
e2e_focus "$save"
e2e_keys ctrl+a
e2e_type "$HOME/f-dur.txt"
e2e_keys Return
e2e_wait_exit
e2e_expect_eq "exit status after Ja" 0 "$E2E_STATUS"
[ -f "$HOME/f-dur.txt" ] || e2e_fail "Ja did not save $HOME/f-dur.txt"
e2e_expect_same_file "$E2E_TMP/expected" "$HOME/f-dur.txt"
e2e_pass
