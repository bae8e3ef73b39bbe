<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Безымянный</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Не удаётся сохранить %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Не удаётся открыть %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Сохранить изменения в %1?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 в строке %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>Документ</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 содержит символ, который нельзя сохранить (%2).

Удалите его и сохраните снова.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Ошибок не произошло.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>Папка, в которой он находится, не существует, или имя недопустимо.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Открыто слишком много файлов. Закройте несколько программ и повторите попытку.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>У вас нет прав на использование этого файла или папки, в которой он находится.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>Файл недопустим.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>Папка заполнена.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>Диск сообщил об ошибке ввода-вывода.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Файл используется другой программой.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>Файл заблокирован.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>На диске недостаточно свободного места.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>Файл неожиданно закончился.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Это папка, а не файл.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Это не обычный файл (это устройство, канал или сокет).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>Файл слишком велик, чтобы его открыть.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>Диск доступен только для чтения.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>Текст содержит символы, которые нельзя сохранить в кодировке файла.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Сле&amp;дующая</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>П&amp;редыдущая</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>Две с&amp;траницы</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>&amp;Одна страница</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Печать документа</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Переход к следующей странице</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Переход к предыдущей странице</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Показ одной страницы или двух страниц рядом</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Показ страниц крупнее</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Показ страниц мельче</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Закрытие предварительного просмотра</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Страницы %1–%2 из %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Нет принтера, на котором можно печатать.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Не удалось записать файл «%1».
Выберите другое имя файла или папку и повторите попытку.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Не удалось начать печать на «%1».
Проверьте, что принтер включён и готов, и повторите попытку.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>На страницах с %1 по %2 нечего печатать: в документе страниц: %3.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>Печать на «%1» прервалась до последней страницы.
Проверьте принтер и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Принтер по умолчанию не задан.
Выберите принтер в окне «Настройка печати» или задайте принтер по умолчанию в настройках принтеров системы и повторите попытку.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>Принтер «%1» не установлен.
Выберите другой принтер в окне «Настройка печати» и повторите попытку.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>Принтер «%1» не принимает задания печати.
Попросите того, кто за ним следит, разрешить приём заданий, или выберите другой принтер.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Ни один принтер не установлен.
Добавьте принтер в настройках принтеров системы и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Не удаётся открыть %1.
Файл больше не существует, поэтому он удалён из списка последних файлов.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Открытие %1 отменено.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Ввод гаммы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C-диез или D-бемоль</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D-диез или E-бемоль</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F-диез или G-бемоль</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G-диез или A-бемоль</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A-диез или B-бемоль</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Писать</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>диезы</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>бемоли</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Знаки альтерации:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>О программе tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista — свободная программа под лицензией MIT: её можно использовать, копировать, изменять и распространять при условии, что к каждой копии приложены уведомление об авторских правах и лицензия.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Эта свободная программа предоставляется без гарантий в пределах, допускаемых законом: вы используете её на свой риск.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Условия использования:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>Новый файл не удалось поставить на место старого (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Не удалось сделать резервную копию старого файла.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Копия старого файла сохранена как %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Создать	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Открыть…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>Со&amp;хранить	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Печать…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Предварительный п&amp;росмотр</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Настройка печати…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Отменить	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Вырезать	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Копировать	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>Вст&amp;авить	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Строка состояния</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Ввод гаммы</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;О программе tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>папка принадлежит другому пользователю</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Ввод гаммы
Ввод гаммы</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создание нового документа
Создать</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открытие существующего документа
Открыть</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранение активного документа
Сохранить</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранение активного документа под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Печать активного документа
Печать</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Показ страниц целиком
Предварительный просмотр</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Выбор принтера и параметров печати
Настройка печати</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Выход из приложения с предложением сохранить документы
Выход</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Отмена последнего действия
Отменить</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Вырезание выделенного фрагмента в буфер обмена
Вырезать</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Копирование выделенного фрагмента в буфер обмена
Копировать</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Вставка содержимого буфера обмена
Вставить</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Показ или скрытие панели инструментов
Панель инструментов</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Показ или скрытие строки состояния
Строка состояния</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Сведения о программе, номер версии и авторские права
О программе</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Переход к следующей области окна
Следующая область</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Возврат к предыдущей области окна
Предыдущая область</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Закрытие активного документа
Закрыть</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Изменение параметров печати
Параметры страницы</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Удаление выделенного фрагмента
Удалить</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Удаление всего
Удалить всё</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Поиск указанного текста
Найти</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Повтор последнего действия
Повторить</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Замена указанного текста другим
Заменить</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Выделение всего документа
Выделить всё</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Возврат отменённого действия
Вернуть</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Разделение активного окна на области
Разделить</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>РАСШ</translation>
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
        <translation>ЗАМ</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>ЗАП</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Изменение размера окна</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Изменение положения окна</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Свёртывание окна в значок</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Развёртывание окна во весь экран</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Переход к следующему окну документа</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Переход к предыдущему окну документа</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Закрытие активного окна с предложением сохранить документы</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Восстановление обычного размера окна</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Переход к списку задач</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Закрытие предварительного просмотра
Закрыть просмотр</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открытие этого документа</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Другая программа изменила этот файл после того, как он был открыт или сохранён в последний раз. Если сохранить сейчас, эти изменения заменит показанный здесь текст.

Всё равно сохранить?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Другая программа удалила или переместила этот файл после того, как он был открыт или сохранён в последний раз.

Всё равно сохранить показанный здесь текст под этим именем?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Другая программа изменила этот файл.

Загрузить его заново?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Другая программа изменила этот файл, а изменения, сделанные здесь, ещё не сохранены. «Сохранить» спросит, прежде чем заменить изменения другой программы; «Сохранить как» сохранит оба варианта.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Другая программа удалила или переместила этот файл. Его текст остаётся здесь и отмечен как несохранённый: сохраните его, чтобы не потерять.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Сохранение %1 было прервано, и файл может содержать часть нового текста и часть старого.

Вернуть файл в то состояние, в котором он был до этого сохранения? «Нет» удаляет копию старого файла.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>Не удалось вернуть %1 в прежнее состояние. %2

Копия старого файла сохранена как %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 содержит символы, которые нельзя сохранить в кодировке файла %2 (первый — U+%3 в строке %4).

Сохранить его в UTF-8? Буквы за пределами простого ASCII будут тогда сохранены иначе; выберите «Отмена», чтобы оставить файл несохранённым.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista завершилась, не сохранив изменения в %1. Текст файла по состоянию на %2 сохранён.

Восстановить его? «Нет» удаляет сохранённый текст; «Отмена» оставляет его до следующего запуска.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista завершилась, не сохранив безымянный документ. Его текст по состоянию на %1 сохранён.

Восстановить его? «Нет» удаляет сохранённый текст; «Отмена» оставляет его до следующего запуска.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>Сохранённый текст %1 не удаётся прочитать. Он остаётся в %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Несохранённые изменения нельзя сохранить для восстановления в %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Открытие файла… (Esc — отмена)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Сохранение файла…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Несохранённые изменения в %1 больше не сохраняются для восстановления после сбоя: их не удаётся записать в %2 (%3).

Сохраните их, чтобы не потерять, — на другом диске, если этот заполнен.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Файл прочитан в кодировке %1. В кодировке %2 его тоже можно прочитать, но с другими буквами; по тексту нельзя понять, в какой из них он записан.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>С прошлого сеанса остался несохранённый текст %1. Запустите tonvista без файла, чтобы восстановить его.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>С прошлого сеанса остался несохранённый текст документов (всего: %1). Запустите tonvista без файла, чтобы восстановить его.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Это имя теперь ведёт к другому файлу, %2, а не к файлу, который был открыт или сохранён в последний раз: другая программа поставила на его место ссылку или изменила ссылку.

Всё равно сохранить показанный здесь текст в %2?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Это имя теперь ведёт к другому файлу, %2, а не к файлу, который был открыт или сохранён в последний раз: другая программа поставила на его место ссылку или изменила ссылку. Текст здесь остаётся как есть; «Сохранить» спросит, прежде чем записывать в %2.</translation>
    </message>
</context>
</TS>
