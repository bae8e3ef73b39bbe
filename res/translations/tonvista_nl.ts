<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Kan %1 niet opslaan.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Kan %1 niet openen.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen in %1 opslaan?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 op regel %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Het document</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 bevat een teken dat niet kan worden opgeslagen (%2).

Verwijder het en sla opnieuw op.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Er is geen fout opgetreden.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>De map waarin het staat bestaat niet, of de naam is ongeldig.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Er zijn te veel bestanden geopend. Sluit enkele programma&apos;s en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>U hebt geen toestemming om dit bestand of de map waarin het staat te gebruiken.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Het bestand is ongeldig.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>De map is vol.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>De schijf meldde een invoer-/uitvoerfout.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Het bestand wordt door een ander programma gebruikt.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Het bestand is vergrendeld.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Er is niet genoeg vrije ruimte op de schijf.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Het bestand eindigde onverwacht.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Het is geen gewoon bestand (het is een apparaat, een pipe of een socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Het bestand is te groot om te openen.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>De tekst bevat tekens die de codering van het bestand niet kan opslaan.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Volgende pagina</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>V&amp;orige pagina</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Twee pagina&apos;s</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Eén pagina</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Het document afdrukken</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Naar de volgende pagina gaan</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Naar de vorige pagina gaan</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Eén pagina of twee pagina&apos;s naast elkaar tonen</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>De pagina&apos;s groter tonen</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>De pagina&apos;s kleiner tonen</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Het afdrukvoorbeeld sluiten</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pagina&apos;s %1-%2 van %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Er is geen printer om op af te drukken.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Het bestand &apos;%1&apos; kon niet worden geschreven.
Kies een andere bestandsnaam of map en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Afdrukken op &apos;%1&apos; kon niet beginnen.
Controleer of de printer aan staat en gereed is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Er is niets af te drukken op de pagina&apos;s %1 tot %2: het document heeft %3 pagina(&apos;s).</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>Afdrukken op &apos;%1&apos; is mislukt voor de laatste pagina.
Controleer de printer en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Er is geen standaardprinter ingesteld.
Kies een printer met &apos;Printerinstellingen&apos;, of stel een standaardprinter in bij de printerinstellingen van het systeem, en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>De printer &apos;%1&apos; is niet geïnstalleerd.
Kies een andere printer met &apos;Printerinstellingen&apos; en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>De printer &apos;%1&apos; neemt geen afdruktaken aan.
Vraag de beheerder van de printer om taken toe te laten, of kies een andere printer.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Er is geen printer geïnstalleerd.
Voeg een printer toe bij de printerinstellingen van het systeem en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Kan %1 niet openen.
Het bestand bestaat niet meer en is daarom uit de lijst met recente bestanden verwijderd.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Het openen van %1 is geannuleerd.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Toonladder invoeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C kruis of D mol</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D kruis of E mol</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F kruis of G mol</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G kruis of A mol</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A kruis of B mol</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Met</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>kruisen</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>mollen</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Voortekens:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>Over tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista is vrije software onder de MIT-licentie: u mag het gebruiken, kopiëren, wijzigen en delen, zolang de copyrightvermelding en de licentie bij elke kopie worden meegeleverd.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Dit vrije programma wordt geleverd zonder enige garantie, voor zover de wet dat toestaat: u gebruikt het op eigen risico.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Gebruiksvoorwaarden:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Het nieuwe bestand kon de plaats van het oude niet innemen (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Er kon geen reservekopie van het oude bestand worden gemaakt.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Een kopie van het oude bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Er is niet genoeg geheugen.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nieuw	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Openen…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Op&amp;slaan	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Opslaan &amp;als…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>Af&amp;drukken…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Afdruk&amp;voorbeeld</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Printerinstellingen…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent bestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Ongedaan maken	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>K&amp;nippen	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiëren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Plakken	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Toonladder invoeren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;Over tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>de map is van een andere gebruiker</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Toonladder invoeren
Toonladder invoeren</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Een nieuw document maken
Nieuw</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Een bestaand document openen
Openen</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Het actieve document opslaan
Opslaan</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Het actieve document onder een nieuwe naam opslaan
Opslaan als</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Het actieve document afdrukken
Afdrukken</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Hele pagina&apos;s tonen
Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>De printer en de afdrukopties wijzigen
Printerinstellingen</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Het programma afsluiten; vraagt of documenten moeten worden opgeslagen
Afsluiten</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>De laatste handeling ongedaan maken
Ongedaan maken</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>De selectie knippen en op het klembord plaatsen
Knippen</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>De selectie kopiëren en op het klembord plaatsen
Kopiëren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>De inhoud van het klembord invoegen
Plakken</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>De werkbalk tonen of verbergen
Werkbalk aan/uit</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>De statusbalk tonen of verbergen
Statusbalk aan/uit</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Programma-informatie, versienummer en copyright tonen
Over</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Naar het volgende deelvenster gaan
Volgend deelvenster</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Terug naar het vorige deelvenster gaan
Vorig deelvenster</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Het actieve document sluiten
Sluiten</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>De afdrukopties wijzigen
Pagina-instelling</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>De selectie wissen
Wissen</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Alles wissen
Alles wissen</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>De opgegeven tekst zoeken
Zoeken</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>De laatste handeling herhalen
Herhalen</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Bepaalde tekst door andere tekst vervangen
Vervangen</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Het hele document selecteren
Alles selecteren</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>De laatst ongedaan gemaakte handeling opnieuw uitvoeren
Opnieuw</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Het actieve venster in deelvensters splitsen
Splitsen</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>UIT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>OVR</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>OPN</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>De venstergrootte wijzigen</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>De vensterpositie wijzigen</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Het venster tot een pictogram verkleinen</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Het venster tot volledige grootte vergroten</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Naar het volgende documentvenster gaan</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Naar het vorige documentvenster gaan</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Het actieve venster sluiten; vraagt of de documenten moeten worden opgeslagen</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Het venster op de normale grootte herstellen</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>De takenlijst activeren</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Het afdrukvoorbeeld sluiten
Voorbeeld sluiten</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dit document openen</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Een ander programma heeft dit bestand gewijzigd sinds het werd geopend of voor het laatst opgeslagen. Nu opslaan vervangt die wijzigingen door de tekst die hier staat.

Toch opslaan?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Een ander programma heeft dit bestand verwijderd of verplaatst sinds het werd geopend of voor het laatst opgeslagen.

De tekst die hier staat toch onder deze naam opslaan?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Een ander programma heeft dit bestand gewijzigd.

Opnieuw laden?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Een ander programma heeft dit bestand gewijzigd, en de wijzigingen die hier zijn gemaakt zijn nog niet opgeslagen. &apos;Opslaan&apos; vraagt het eerst voordat het de wijzigingen van het andere programma vervangt; &apos;Opslaan als&apos; bewaart beide.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Een ander programma heeft dit bestand verwijderd of verplaatst. De tekst blijft hier staan, gemarkeerd als niet opgeslagen: sla hem op om hem te bewaren.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Het opslaan van %1 is onderbroken, en het bestand kan deels de nieuwe en deels de oude tekst bevatten.

Het bestand terugzetten zoals het voor dat opslaan was? &apos;Nee&apos; gooit de kopie van het oude bestand weg.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1 kon niet worden teruggezet zoals het was. %2

De kopie van het oude bestand is bewaard als %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 bevat tekens die de codering van het bestand, %2, niet kan opslaan (het eerste is U+%3 op regel %4).

In plaats daarvan als UTF-8 opslaan? Letters buiten gewoon ASCII worden dan anders opgeslagen; kies &apos;Annuleren&apos; om het bestand niet op te slaan.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista is afgesloten zonder de wijzigingen in %1 op te slaan. De tekst zoals die om %2 was, is bewaard.

Herstellen? &apos;Nee&apos; verwijdert de bewaarde tekst; &apos;Annuleren&apos; bewaart hem tot de volgende start.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista is afgesloten zonder een naamloos document op te slaan. De tekst zoals die om %1 was, is bewaard.

Herstellen? &apos;Nee&apos; verwijdert de bewaarde tekst; &apos;Annuleren&apos; bewaart hem tot de volgende start.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>De bewaarde tekst van %1 kan niet worden gelezen. Hij blijft in %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Niet-opgeslagen wijzigingen kunnen niet voor herstel worden bewaard in %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Het bestand wordt geopend… (Esc om te annuleren)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Het bestand wordt opgeslagen…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>De niet-opgeslagen wijzigingen in %1 worden niet meer bewaard voor herstel na een crash: ze kunnen niet naar %2 worden geschreven (%3).

Sla ze op om ze te bewaren, op een andere schijf als deze vol is.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Gelezen als %1. %2 zou dit bestand ook lezen, met andere letters; niets in de tekst verraadt in welke codering het is geschreven.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Bewaard uit een eerdere sessie: de niet-opgeslagen tekst van %1. Start tonvista zonder bestand om hem te herstellen.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Bewaard uit een eerdere sessie: de niet-opgeslagen tekst van %1 documenten. Start tonvista zonder bestand om die te herstellen.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Deze naam leidt nu naar een ander bestand, %2, niet naar het bestand dat werd geopend of voor het laatst opgeslagen: een ander programma heeft er een koppeling voor in de plaats gezet of de koppeling gewijzigd.

De tekst die hier staat toch in %2 opslaan?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Deze naam leidt nu naar een ander bestand, %2, niet naar het bestand dat werd geopend of voor het laatst opgeslagen: een ander programma heeft er een koppeling voor in de plaats gezet of de koppeling gewijzigd. De tekst hier blijft zoals hij is; &apos;Opslaan&apos; vraagt het eerst voordat het in %2 schrijft.</translation>
    </message>
</context>
</TS>
