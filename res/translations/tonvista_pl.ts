<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Nie można zapisać %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Nie można otworzyć %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany w %1?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 w wierszu %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 zawiera znak, którego nie można zapisać (%2).

Usuń go i zapisz ponownie.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Nie wystąpił żaden błąd.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>Folder, w którym się znajduje, nie istnieje lub nazwa jest nieprawidłowa.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Otwartych jest zbyt wiele plików. Zamknij kilka programów i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>Nie masz uprawnień do używania tego pliku lub folderu, w którym się znajduje.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Plik jest nieprawidłowy.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>Folder jest pełny.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Dysk zgłosił błąd wejścia/wyjścia.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Plik jest używany przez inny program.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Plik jest zablokowany.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Na dysku brak wystarczającej ilości wolnego miejsca.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Plik nieoczekiwanie się skończył.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>To jest folder, a nie plik.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>To nie jest zwykły plik (to urządzenie, potok lub gniazdo).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Plik jest zbyt duży, aby go otworzyć.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Dysk jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>Tekst zawiera znaki, których kodowanie pliku nie może przechować.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Następna strona</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>Popr&amp;zednia strona</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>Dwie st&amp;rony</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Jedna strona</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>P&amp;owiększ</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>Po&amp;mniejsz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Zamkn&amp;ij</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Drukuje dokument</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Przechodzi do następnej strony</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Przechodzi do poprzedniej strony</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Pokazuje jedną stronę lub dwie strony obok siebie</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Pokazuje strony w większym rozmiarze</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Pokazuje strony w mniejszym rozmiarze</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Zamyka podgląd wydruku</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Strony %1–%2 z %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Brak drukarki, na której można drukować.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Nie udało się zapisać pliku „%1”.
Wybierz inną nazwę pliku lub inny folder i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Nie udało się rozpocząć drukowania na „%1”.
Sprawdź, czy drukarka jest włączona i gotowa, i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Na stronach od %1 do %2 nie ma nic do wydrukowania: dokument ma stron: %3.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>Drukowanie na „%1” nie powiodło się przed ostatnią stroną.
Sprawdź drukarkę i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Nie ustawiono drukarki domyślnej.
Wybierz drukarkę w oknie „Ustawienia wydruku” lub ustaw drukarkę domyślną w ustawieniach drukarek systemu i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>Drukarka „%1” nie jest zainstalowana.
Wybierz inną drukarkę w oknie „Ustawienia wydruku” i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>Drukarka „%1” nie przyjmuje zadań drukowania.
Poproś osobę, która się nią opiekuje, o włączenie przyjmowania zadań lub wybierz inną drukarkę.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Nie zainstalowano żadnej drukarki.
Dodaj drukarkę w ustawieniach drukarek systemu i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Nie można otworzyć %1.
Plik już nie istnieje, dlatego usunięto go z listy ostatnio używanych plików.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Otwieranie %1 zostało anulowane.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Wprowadź skalę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C z krzyżykiem lub D z bemolem</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D z krzyżykiem lub E z bemolem</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F z krzyżykiem lub G z bemolem</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G z krzyżykiem lub A z bemolem</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A z krzyżykiem lub B z bemolem</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Wolę</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>krzyżyki</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bemole</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Znaki przygodne:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>O programie tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista jest wolnym oprogramowaniem na licencji MIT: możesz go używać, kopiować, zmieniać i udostępniać, o ile do każdej kopii dołączona jest informacja o prawach autorskich i licencja.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Ten wolny program jest dostarczany bez żadnej gwarancji w zakresie, na jaki pozwala prawo: używasz go na własne ryzyko.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Warunki użytkowania:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Nowy plik nie mógł zająć miejsca starego (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Nie udało się wykonać kopii zapasowej starego pliku.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Kopię starego pliku zachowano jako %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Brak wystarczającej ilości pamięci.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nowy	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Otwórz…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Zapisz	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz j&amp;ako…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drukuj…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Ustawienia wydruku…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Cofnij	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>W&amp;ytnij	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopiuj	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Wklej	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>Pasek &amp;narzędzi</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Pasek &amp;stanu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Wprowadź skalę</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;O programie tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>folder należy do innego użytkownika</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Wprowadź skalę
Wprowadź skalę</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Drukuje aktywny dokument
Drukuj</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Wyświetla całe strony
Podgląd wydruku</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Zmienia drukarkę i opcje drukowania
Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka aplikację; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofa ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Wycina zaznaczenie i umieszcza je w schowku
Wytnij</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Kopiuje zaznaczenie i umieszcza je w schowku
Kopiuj</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Wstawia zawartość schowka
Wklej</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Pokazuje lub ukrywa pasek narzędzi
Przełącz pasek narzędzi</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Pokazuje lub ukrywa pasek stanu
Przełącz pasek stanu</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Wyświetla informacje o programie, numer wersji i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Przechodzi do następnego panelu okna
Następny panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wraca do poprzedniego panelu okna
Poprzedni panel</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Zamyka aktywny dokument
Zamknij</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Zmienia opcje drukowania
Ustawienia strony</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Usuwa zaznaczenie
Usuń</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Usuwa wszystko
Usuń wszystko</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Wyszukuje podany tekst
Znajdź</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Powtarza ostatnią czynność
Powtórz</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Zastępuje podany tekst innym
Zastąp</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Zaznacza cały dokument
Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ponawia ostatnio cofniętą czynność
Ponów</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Dzieli aktywne okno na panele
Podziel</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>ROZ</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAPS</translation>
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
        <translation>ZAS</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>NAG</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Zmienia rozmiar okna</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Zmienia położenie okna</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Minimalizuje okno do ikony</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Powiększa okno do pełnego rozmiaru</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Przechodzi do następnego okna dokumentu</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Przechodzi do poprzedniego okna dokumentu</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Zamyka aktywne okno i pyta o zapisanie dokumentów</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Przywraca normalny rozmiar okna</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Uaktywnia listę zadań</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Zamyka podgląd wydruku
Zamknij podgląd</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwiera ten dokument</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Inny program zmienił ten plik od czasu jego otwarcia lub ostatniego zapisu. Zapisanie teraz zastąpi te zmiany tekstem pokazanym tutaj.

Zapisać mimo to?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Inny program usunął lub przeniósł ten plik od czasu jego otwarcia lub ostatniego zapisu.

Zapisać mimo to pokazany tutaj tekst pod tą nazwą?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Inny program zmienił ten plik.

Wczytać go ponownie?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Inny program zmienił ten plik, a zmiany wprowadzone tutaj nie są jeszcze zapisane. „Zapisz” zapyta, zanim zastąpi zmiany innego programu; „Zapisz jako” zachowa obie wersje.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Inny program usunął lub przeniósł ten plik. Jego tekst pozostaje tutaj, oznaczony jako niezapisany: zapisz go, aby go zachować.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Zapisywanie %1 zostało przerwane i plik może zawierać część nowego tekstu i część starego.

Przywrócić plik do stanu sprzed tego zapisu? „Nie” odrzuca kopię starego pliku.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>Nie udało się przywrócić %1 do poprzedniego stanu. %2

Kopia starego pliku jest zachowana jako %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 zawiera znaki, których kodowanie pliku, %2, nie może przechować (pierwszy to U+%3 w wierszu %4).

Zapisać go zamiast tego w UTF-8? Litery spoza zwykłego ASCII zostaną wtedy zapisane inaczej; wybierz „Anuluj”, aby pozostawić plik niezapisany.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista zakończył działanie bez zapisania zmian w %1. Tekst w stanie z %2 został zachowany.

Odzyskać go? „Nie” usuwa zachowany tekst; „Anuluj” zatrzymuje go do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista zakończył działanie bez zapisania dokumentu bez tytułu. Tekst w stanie z %1 został zachowany.

Odzyskać go? „Nie” usuwa zachowany tekst; „Anuluj” zatrzymuje go do następnego uruchomienia.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>Nie można odczytać zachowanego tekstu %1. Pozostaje on w %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Niezapisanych zmian nie można zachować do odzyskania w %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Otwieranie pliku… (Esc, aby anulować)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Zapisywanie pliku…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Niezapisane zmiany w %1 nie są już zachowywane do odzyskania po awarii: nie można ich zapisać w %2 (%3).

Zapisz je, aby je zachować, na innym dysku, jeśli ten jest pełny.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Odczytano jako %1. Kodowanie %2 także pozwoliłoby odczytać ten plik, z innymi literami; nic w tekście nie wskazuje, w którym kodowaniu go zapisano.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Zachowano z poprzedniej sesji niezapisany tekst %1. Uruchom tonvista bez pliku, aby go odzyskać.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Zachowano z poprzedniej sesji niezapisany tekst dokumentów (łącznie: %1). Uruchom tonvista bez pliku, aby go odzyskać.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Ta nazwa prowadzi teraz do innego pliku, %2, a nie do pliku, który został otwarty lub ostatnio zapisany: inny program umieścił na jego miejscu dowiązanie lub zmienił dowiązanie.

Zapisać mimo to pokazany tutaj tekst w %2?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Ta nazwa prowadzi teraz do innego pliku, %2, a nie do pliku, który został otwarty lub ostatnio zapisany: inny program umieścił na jego miejscu dowiązanie lub zmienił dowiązanie. Tekst tutaj pozostaje bez zmian; „Zapisz” zapyta, zanim zapisze w %2.</translation>
    </message>
</context>
</TS>
