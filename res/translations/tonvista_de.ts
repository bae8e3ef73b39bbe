<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>%1 kann nicht gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>%1 kann nicht geöffnet werden.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 in Zeile %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Das Dokument</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 enthält ein Zeichen, das nicht gespeichert werden kann (%2).

Löschen Sie es, und speichern Sie erneut.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Es ist kein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>Der Ordner, in dem sie liegt, ist nicht vorhanden, oder der Name ist ungültig.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Es sind zu viele Dateien geöffnet. Schließen Sie einige Programme, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>Sie haben keine Berechtigung für diese Datei oder den Ordner, in dem sie liegt.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Die Datei ist ungültig.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>Der Ordner ist voll.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Der Datenträger hat einen Ein-/Ausgabefehler gemeldet.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Die Datei wird von einem anderen Programm verwendet.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Die Datei ist gesperrt.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Auf dem Datenträger ist nicht genügend Speicherplatz frei.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Die Datei endet unerwartet.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Es ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Die Datei ist zu groß zum Öffnen.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>Der Text enthält Zeichen, die die Codierung der Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>Dr&amp;ucken …</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Zwei Seiten</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eine Seite</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Druckt das Dokument</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Geht zur nächsten Seite</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Geht zur vorherigen Seite</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Zeigt eine Seite oder zwei Seiten nebeneinander</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Zeigt die Seiten größer</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Zeigt die Seiten kleiner</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Schließt die Seitenansicht</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Seiten %1–%2 von %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Es ist kein Drucker zum Drucken da.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden.
Wählen Sie einen anderen Dateinamen oder Ordner, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Der Druck auf „%1“ konnte nicht beginnen.
Prüfen Sie, ob der Drucker eingeschaltet und bereit ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Auf den Seiten %1 bis %2 gibt es nichts zu drucken: Das Dokument hat %3 Seite(n).</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>Der Druck auf „%1“ ist vor der letzten Seite fehlgeschlagen.
Prüfen Sie den Drucker, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Es ist kein Standarddrucker festgelegt.
Wählen Sie mit „Druckeinrichtung“ einen Drucker, oder legen Sie in den Druckereinstellungen des Systems einen Standarddrucker fest, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>Der Drucker „%1“ ist nicht installiert.
Wählen Sie mit „Druckeinrichtung“ einen anderen Drucker, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>Der Drucker „%1“ nimmt keine Druckaufträge an.
Bitten Sie die Person, die ihn betreut, Aufträge zuzulassen, oder wählen Sie einen anderen Drucker.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Es ist kein Drucker installiert.
Fügen Sie in den Druckereinstellungen des Systems einen Drucker hinzu, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>%1 kann nicht geöffnet werden.
Die Datei ist nicht mehr vorhanden und wurde daher aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Das Öffnen von %1 wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Tonleiter eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C-Kreuz oder D-b</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D-Kreuz oder E-b</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F-Kreuz oder G-b</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G-Kreuz oder A-b</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A-Kreuz oder B-b</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>Kreuzen</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>Bs</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Vorzeichen:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>Info über tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista ist freie Software unter der MIT-Lizenz: Sie dürfen es benutzen, kopieren, ändern und weitergeben, solange jeder Kopie der Copyright-Vermerk und die Lizenz beiliegen.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Dieses freie Programm kommt ohne jede Gewährleistung, soweit das Gesetz es zulässt: Sie benutzen es auf eigene Gefahr.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Lizenz:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Die neue Datei konnte nicht an die Stelle der alten treten (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Von der alten Datei konnte keine Sicherungskopie angelegt werden.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Eine Kopie der alten Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Es ist nicht genügend Arbeitsspeicher vorhanden.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen …	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken …	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seiten&amp;ansicht</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druck&amp;einrichtung …</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Tonleiter eingeben</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;Info über tonvista …</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>der Ordner gehört einem anderen Benutzer</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Tonleiter eingeben
Tonleiter eingeben</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Erstellt ein neues Dokument
Neu</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Öffnet ein vorhandenes Dokument
Öffnen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Speichert das aktive Dokument
Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen
Speichern unter</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Druckt das aktive Dokument
Drucken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Zeigt ganze Seiten an
Seitenansicht</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Ändert den Drucker und die Druckoptionen
Druckeinrichtung</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Beendet die Anwendung; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Macht die letzte Aktion rückgängig
Rückgängig</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Schneidet die Markierung aus und legt sie in die Zwischenablage
Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiert die Markierung in die Zwischenablage
Kopieren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Fügt den Inhalt der Zwischenablage ein
Einfügen</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Blendet die Symbolleiste ein oder aus
Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Blendet die Statusleiste ein oder aus
Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an
Info</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Wechselt zum nächsten Fensterausschnitt
Nächster Ausschnitt</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wechselt zurück zum vorherigen Fensterausschnitt
Vorheriger Ausschnitt</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Schließt das aktive Dokument
Schließen</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Ändert die Druckoptionen
Seite einrichten</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Löscht die Markierung
Löschen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Löscht alles
Alles löschen</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Sucht den angegebenen Text
Suchen</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Wiederholt die letzte Aktion
Wiederholen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Ersetzt einen bestimmten Text durch einen anderen
Ersetzen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Markiert das gesamte Dokument
Alles markieren</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her
Wiederherstellen</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Teilt das aktive Fenster in Ausschnitte
Teilen</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ERW</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>RF</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>ÜB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Ändert die Fenstergröße</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Ändert die Fensterposition</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Verkleinert das Fenster zu einem Symbol</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Vergrößert das Fenster auf volle Größe</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Wechselt zum nächsten Dokumentfenster</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Wechselt zum vorherigen Dokumentfenster</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Schließt das aktive Fenster; fragt, ob die Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Stellt die normale Fenstergröße wieder her</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Aktiviert die Taskliste</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Schließt die Seitenansicht
Seitenansicht schließen</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Ein anderes Programm hat diese Datei geändert, seit sie geöffnet oder zuletzt gespeichert wurde. Wenn Sie jetzt speichern, ersetzt der hier gezeigte Text diese Änderungen.

Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Ein anderes Programm hat diese Datei gelöscht oder verschoben, seit sie geöffnet oder zuletzt gespeichert wurde.

Den hier gezeigten Text trotzdem unter diesem Namen speichern?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Ein anderes Programm hat diese Datei geändert.

Neu laden?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Ein anderes Programm hat diese Datei geändert, und die Änderungen hier sind noch nicht gespeichert. „Speichern“ fragt, bevor es die Änderungen des anderen Programms ersetzt; „Speichern unter“ behält beide.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Ein anderes Programm hat diese Datei gelöscht oder verschoben. Ihr Text bleibt hier, als nicht gespeichert markiert: Speichern Sie ihn, um ihn zu behalten.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Das Speichern von %1 wurde abgebrochen; die Datei kann nun teils den neuen und teils den alten Text enthalten.

Die Datei wiederherstellen, wie sie vor diesem Speichern war? „Nein“ verwirft die Kopie der alten Datei.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1 konnte nicht wiederhergestellt werden. %2

Die Kopie der alten Datei bleibt als %3 erhalten.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 enthält Zeichen, die die Codierung der Datei, %2, nicht speichern kann (das erste ist U+%3 in Zeile %4).

Stattdessen als UTF-8 speichern? Buchstaben außerhalb von reinem ASCII werden dann anders gespeichert; wählen Sie „Abbrechen“, um die Datei nicht zu speichern.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista wurde beendet, ohne die Änderungen an %1 zu speichern. Der Text, wie er um %2 war, ist aufbewahrt worden.

Wiederherstellen? „Nein“ löscht den aufbewahrten Text; „Abbrechen“ behält ihn für den nächsten Start.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista wurde beendet, ohne ein unbenanntes Dokument zu speichern. Der Text, wie er um %1 war, ist aufbewahrt worden.

Wiederherstellen? „Nein“ löscht den aufbewahrten Text; „Abbrechen“ behält ihn für den nächsten Start.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>Der aufbewahrte Text von %1 kann nicht gelesen werden. Er bleibt in %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Ungespeicherte Änderungen können nicht zur Wiederherstellung in %1 aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Als %1 gelesen. %2 würde diese Datei auch lesen, mit anderen Buchstaben; nichts im Text verrät, in welcher Kodierung sie geschrieben wurde.</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Die ungespeicherten Änderungen an %1 werden nicht mehr für eine Wiederherstellung nach einem Absturz aufbewahrt: Sie können nicht in %2 geschrieben werden (%3).

Speichern Sie sie, um sie zu behalten – auf einem anderen Datenträger, falls dieser voll ist.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Aus einer früheren Sitzung aufbewahrt: der ungespeicherte Text von %1. Starten Sie tonvista ohne Datei, um ihn wiederherzustellen.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Aus einer früheren Sitzung aufbewahrt: der ungespeicherte Text von %1 Dokumenten. Starten Sie tonvista ohne Datei, um sie wiederherzustellen.</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Die Datei wird geöffnet … (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Die Datei wird gespeichert …</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Dieser Name führt jetzt zu einer anderen Datei, %2, nicht zu der Datei, die geöffnet oder zuletzt gespeichert wurde: Ein anderes Programm hat eine Verknüpfung an ihre Stelle gesetzt oder die Verknüpfung geändert.

Den hier gezeigten Text trotzdem in %2 speichern?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Dieser Name führt jetzt zu einer anderen Datei, %2, nicht zu der Datei, die geöffnet oder zuletzt gespeichert wurde: Ein anderes Programm hat eine Verknüpfung an ihre Stelle gesetzt oder die Verknüpfung geändert. Der Text hier bleibt, wie er ist; „Speichern“ fragt, bevor es in %2 schreibt.</translation>
    </message>
</context>
</TS>
