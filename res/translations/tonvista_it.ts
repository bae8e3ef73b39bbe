<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva come</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Impossibile salvare %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Impossibile aprire %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 alla riga %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Il documento</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 contiene un carattere che non può essere salvato (%2).

Eliminarlo e salvare di nuovo.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Non si è verificato alcun errore.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>La cartella che lo contiene non esiste, oppure il nome non è valido.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Troppi file sono aperti. Chiudere alcuni programmi e riprovare.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>Non si dispone dei permessi per usare questo file o la cartella che lo contiene.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Il file non è valido.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>La cartella è piena.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Il disco ha segnalato un errore di input/output.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Il file è in uso da parte di un altro programma.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Il file è bloccato.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Lo spazio libero sul disco non è sufficiente.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Il file è terminato inaspettatamente.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>È una cartella, non un file.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Non è un file normale (è un dispositivo, una pipe o un socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Il file è troppo grande per essere aperto.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>Il testo contiene caratteri che la codifica del file non può memorizzare.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Pagina succ&amp;essiva</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>Pagina &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Due pagine</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Una pagina</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Rimpicciolisci</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Stampa il documento</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Va alla pagina successiva</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Va alla pagina precedente</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Mostra una pagina o due pagine affiancate</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Mostra le pagine più grandi</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Mostra le pagine più piccole</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Chiude l&apos;anteprima di stampa</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Pagine %1-%2 di %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampante</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Non c&apos;è alcuna stampante su cui stampare.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Non è stato possibile scrivere il file «%1».
Scegliere un altro nome di file o un&apos;altra cartella, quindi riprovare.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Non è stato possibile avviare la stampa su «%1».
Controllare che la stampante sia accesa e pronta, quindi riprovare.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Non c&apos;è niente da stampare nelle pagine da %1 a %2: il documento ha %3 pagina/e.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>La stampa su «%1» non è riuscita prima dell&apos;ultima pagina.
Controllare la stampante, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Non è impostata alcuna stampante predefinita.
Scegliere una stampante con «Imposta stampante», oppure impostare una stampante predefinita nelle impostazioni di stampa del sistema, quindi riprovare.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>La stampante «%1» non è installata.
Scegliere un&apos;altra stampante con «Imposta stampante», quindi riprovare.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>La stampante «%1» non accetta lavori di stampa.
Chiedere a chi la gestisce di abilitarla ad accettare lavori, oppure scegliere un&apos;altra stampante.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Non è installata alcuna stampante.
Aggiungere una stampante nelle impostazioni di stampa del sistema, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Impossibile aprire %1.
Il file non esiste più, quindi è stato tolto dall&apos;elenco dei file recenti.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>L&apos;apertura di %1 è stata annullata.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Inserisci scala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C diesis o D bemolle</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D diesis o E bemolle</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F diesis o G bemolle</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G diesis o A bemolle</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A diesis o B bemolle</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>diesis</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemolli</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Alterazioni:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>Informazioni su tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista è software libero con licenza MIT: è possibile usarlo, copiarlo, modificarlo e condividerlo, purché la nota di copyright e la licenza accompagnino ogni copia.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Questo programma libero è fornito senza alcuna garanzia, nei limiti consentiti dalla legge: lo si usa a proprio rischio.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Condizioni d&apos;uso:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Il nuovo file non ha potuto prendere il posto di quello vecchio (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Non è stato possibile fare una copia di sicurezza del vecchio file.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Una copia del vecchio file è stata conservata come %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>La memoria non è sufficiente.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuovo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Apri…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salva	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva &amp;come…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>S&amp;tampa…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Ante&amp;prima di stampa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Imposta stampante…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>Ann&amp;ulla	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Taglia	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copia	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Incolla	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra degli strumenti</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra di s&amp;tato</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Inserisci scala</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>I&amp;nformazioni su tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>la cartella appartiene a un altro utente</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Inserisci scala
Inserisci scala</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva come</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostra le pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Imposta stampante</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Esce dall&apos;applicazione; chiede se salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Taglia la selezione e la mette negli Appunti
Taglia</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selezione e la mette negli Appunti
Copia</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserisce il contenuto degli Appunti
Incolla</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra o nasconde la barra degli strumenti
Mostra/nascondi barra degli strumenti</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra o nasconde la barra di stato
Mostra/nascondi barra di stato</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra le informazioni sul programma, il numero di versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa al riquadro successivo della finestra
Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Torna al riquadro precedente della finestra
Riquadro precedente</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Chiude il documento attivo
Chiudi</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Cambia le opzioni di stampa
Impostazione pagina</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Cancella la selezione
Cancella</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Cancella tutto
Cancella tutto</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Trova il testo indicato
Trova</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Ripete l&apos;ultima azione
Ripeti</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Sostituisce un testo con un altro
Sostituisci</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Seleziona l&apos;intero documento
Seleziona tutto</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripete l&apos;ultima azione annullata
Rifai</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide la finestra attiva in riquadri
Dividi</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EST</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAIUSC</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCORR</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>SSC</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>REG</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Cambia le dimensioni della finestra</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Cambia la posizione della finestra</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Riduce la finestra a icona</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Ingrandisce la finestra a schermo intero</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passa alla finestra di documento successiva</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passa alla finestra di documento precedente</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Chiude la finestra attiva e chiede se salvare i documenti</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Riporta la finestra alle dimensioni normali</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Attiva l&apos;elenco delle attività</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Chiude l&apos;anteprima di stampa
Chiudi anteprima</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apre questo documento</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Un altro programma ha modificato questo file da quando è stato aperto o salvato l&apos;ultima volta. Salvando ora, quelle modifiche vengono sostituite dal testo mostrato qui.

Salvare comunque?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Un altro programma ha eliminato o spostato questo file da quando è stato aperto o salvato l&apos;ultima volta.

Salvare comunque con questo nome il testo mostrato qui?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Un altro programma ha modificato questo file.

Ricaricarlo?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Un altro programma ha modificato questo file, e le modifiche fatte qui non sono ancora salvate. «Salva» chiederà prima di sostituire le modifiche dell&apos;altro programma; «Salva come» le conserva entrambe.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Un altro programma ha eliminato o spostato questo file. Il suo testo resta qui, segnato come non salvato: salvarlo per conservarlo.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Il salvataggio di %1 è stato interrotto, e il file può contenere in parte il testo nuovo e in parte quello vecchio.

Riportare il file com&apos;era prima di quel salvataggio? «No» scarta la copia del vecchio file.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>Non è stato possibile riportare %1 com&apos;era. %2

La copia del vecchio file è conservata come %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 contiene caratteri che la codifica del suo file, %2, non può memorizzare (il primo è U+%3 alla riga %4).

Salvarlo invece in UTF-8? Le lettere al di fuori del semplice ASCII vengono allora memorizzate in modo diverso; scegliere «Annulla» per lasciare il file non salvato.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista si è chiuso senza salvare le modifiche a %1. Il suo testo com&apos;era alle %2 è stato conservato.

Recuperarlo? «No» elimina il testo conservato; «Annulla» lo tiene per il prossimo avvio.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista si è chiuso senza salvare un documento senza titolo. Il suo testo com&apos;era alle %1 è stato conservato.

Recuperarlo? «No» elimina il testo conservato; «Annulla» lo tiene per il prossimo avvio.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>Il testo conservato di %1 non può essere letto. Resta in %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Le modifiche non salvate non possono essere conservate per il recupero in %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Apertura del file… (Esc per annullare)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Salvataggio del file…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Le modifiche non salvate a %1 non vengono più conservate per il recupero dopo un arresto anomalo: non possono essere scritte in %2 (%3).

Salvarle per conservarle, su un altro disco se questo è pieno.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Letto come %1. Anche %2 leggerebbe questo file, con altre lettere; niente nel testo indica in quale codifica è stato scritto.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Conservato da una sessione precedente: il testo non salvato di %1. Avviare tonvista senza un file per recuperarlo.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Conservato da una sessione precedente: il testo non salvato di %1 documenti. Avviare tonvista senza un file per recuperarli.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Questo nome ora porta a un altro file, %2, non al file che è stato aperto o salvato l&apos;ultima volta: un altro programma ha messo un collegamento al suo posto o ha modificato il collegamento.

Salvare comunque in %2 il testo mostrato qui?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Questo nome ora porta a un altro file, %2, non al file che è stato aperto o salvato l&apos;ultima volta: un altro programma ha messo un collegamento al suo posto o ha modificato il collegamento. Il testo qui resta com&apos;è; «Salva» chiederà prima di scrivere in %2.</translation>
    </message>
</context>
</TS>
