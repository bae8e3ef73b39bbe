<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>No se puede guardar %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>No se puede abrir %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Desea guardar los cambios en %1?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 en la línea %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>El documento</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 contiene un carácter que no se puede guardar (%2).

Bórrelo y vuelva a guardar.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>No se produjo ningún error.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>La carpeta que lo contiene no existe, o el nombre no es válido.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Hay demasiados archivos abiertos. Cierre algunos programas e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>No tiene permiso para usar este archivo o la carpeta que lo contiene.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>El archivo no es válido.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>La carpeta está llena.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>El disco informó de un error de entrada/salida.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>Otro programa está usando el archivo.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>El archivo está bloqueado.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>No hay suficiente espacio libre en el disco.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>El archivo terminó de forma inesperada.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es una carpeta, no un archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>No es un archivo normal (es un dispositivo, una tubería o un socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>El archivo es demasiado grande para abrirlo.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>El disco es de solo lectura.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>El texto contiene caracteres que la codificación del archivo no puede almacenar.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se produjo un error inesperado.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Dos páginas</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>Una &amp;página</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Acer&amp;car</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Previsualizar impresión</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprime el documento</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Va a la página siguiente</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Va a la página anterior</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Muestra una página o dos páginas una al lado de la otra</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Muestra las páginas más grandes</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Muestra las páginas más pequeñas</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Cierra la previsualización de impresión</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>Páginas %1-%2 de %3</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>No hay ninguna impresora en la que imprimir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>No se pudo escribir el archivo «%1».
Elija otro nombre de archivo u otra carpeta e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>No se pudo empezar a imprimir en «%1».
Compruebe que la impresora está encendida y lista e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>No hay nada que imprimir en las páginas %1 a %2: el documento tiene %3 página(s).</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>La impresión en «%1» falló antes de la última página.
Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>No hay ninguna impresora predeterminada.
Elija una impresora con «Configurar impresión», o establezca una impresora predeterminada en la configuración de impresoras del sistema, e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>La impresora «%1» no está instalada.
Elija otra impresora con «Configurar impresión» e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>La impresora «%1» no acepta trabajos de impresión.
Pida a quien la administre que acepte trabajos, o elija otra impresora.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>No hay ninguna impresora instalada.
Añada una impresora en la configuración de impresoras del sistema e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>No se puede abrir %1.
El archivo ya no existe, así que se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>Se canceló la apertura de %1.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Introducir escala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C sostenido o D bemol</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D sostenido o E bemol</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F sostenido o G bemol</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G sostenido o A bemol</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A sostenido o B bemol</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Preferir</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>sost.</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bem.</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Alteraciones:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>Acerca de tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista es software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y compartirlo, siempre que el aviso de copyright y la licencia acompañen a cada copia.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Este programa libre se ofrece sin ninguna garantía, en la medida en que la ley lo permita: lo usa bajo su propia responsabilidad.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Condiciones de uso:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>El archivo nuevo no pudo ocupar el lugar del anterior (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>No se pudo hacer una copia de seguridad del archivo anterior.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Se guardó una copia del archivo anterior como %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>No hay memoria suficiente.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Nuevo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Guardar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Previsuali&amp;zar impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Introducir escala</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;Acerca de tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>la carpeta pertenece a otro usuario</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>Introducir escala
Introducir escala</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Muestra páginas completas
Previsualizar impresión</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sale de la aplicación; pregunta si desea guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshace la última acción
Deshacer</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Corta la selección y la coloca en el Portapapeles
Cortar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia la selección y la coloca en el Portapapeles
Copiar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Inserta el contenido del Portapapeles
Pegar</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Muestra u oculta la barra de herramientas
Mostrar/ocultar barra de herramientas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Muestra u oculta la barra de estado
Mostrar/ocultar barra de estado</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Muestra información del programa, número de versión y copyright
Acerca de</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Cambia al siguiente panel de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Vuelve al panel anterior de la ventana
Panel anterior</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Cierra el documento activo
Cerrar</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Cambia las opciones de impresión
Configurar página</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Borra la selección
Borrar</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Borra todo
Borrar todo</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Busca el texto indicado
Buscar</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repite la última acción
Repetir</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Reemplaza un texto por otro
Reemplazar</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Selecciona todo el documento
Seleccionar todo</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehace la última acción deshecha
Rehacer</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide la ventana activa en paneles
Dividir</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>DESP</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>SOB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRB</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Cambia el tamaño de la ventana</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Cambia la posición de la ventana</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduce la ventana a un icono</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplía la ventana a tamaño completo</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Cambia a la siguiente ventana de documento</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Cambia a la ventana de documento anterior</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Cierra la ventana activa y pregunta si desea guardar los documentos</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Devuelve la ventana a su tamaño normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Activa la lista de tareas</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Cierra la previsualización de impresión
Cerrar previsualización</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

Otro programa ha cambiado este archivo desde que se abrió o se guardó por última vez. Si guarda ahora, esos cambios se sustituyen por el texto que se muestra aquí.

¿Desea guardar de todos modos?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Otro programa ha borrado o movido este archivo desde que se abrió o se guardó por última vez.

¿Desea guardar de todos modos con este nombre el texto que se muestra aquí?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Otro programa ha cambiado este archivo.

¿Desea volver a cargarlo?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Otro programa ha cambiado este archivo, y los cambios hechos aquí aún no están guardados. «Guardar» preguntará antes de sustituir los cambios del otro programa; «Guardar como» conserva ambos.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Otro programa ha borrado o movido este archivo. Su texto sigue aquí, marcado como no guardado: guárdelo para conservarlo.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>Se interrumpió el guardado de %1, y el archivo puede contener parte del texto nuevo y parte del anterior.

¿Desea dejar el archivo como estaba antes de guardarlo? «No» desecha la copia del archivo anterior.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1 no se pudo dejar como estaba. %2

La copia del archivo anterior se conserva como %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 contiene caracteres que la codificación de su archivo, %2, no puede almacenar (el primero es U+%3 en la línea %4).

¿Desea guardarlo en UTF-8? Las letras fuera del ASCII básico se almacenan entonces de otra forma; elija «Cancelar» para dejar el archivo sin guardar.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista se cerró sin guardar los cambios en %1. Se ha conservado su texto tal como estaba a las %2.

¿Desea recuperarlo? «No» borra el texto conservado; «Cancelar» lo guarda para el próximo inicio.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista se cerró sin guardar un documento sin título. Se ha conservado su texto tal como estaba a las %1.

¿Desea recuperarlo? «No» borra el texto conservado; «Cancelar» lo guarda para el próximo inicio.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>No se puede leer el texto conservado de %1. Sigue en %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>Los cambios sin guardar no se pueden conservar para su recuperación en %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Abriendo el archivo… (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Guardando el archivo…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>Los cambios sin guardar en %1 ya no se conservan para su recuperación tras un cierre inesperado: no se pueden escribir en %2 (%3).

Guárdelos para conservarlos, en otro disco si este está lleno.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Leído como %1. %2 también podría leer este archivo, con otras letras; nada en el texto indica en qué codificación se escribió.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Conservado de una sesión anterior: el texto sin guardar de %1. Inicie tonvista sin ningún archivo para recuperarlo.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Conservado de una sesión anterior: el texto sin guardar de %1 documentos. Inicie tonvista sin ningún archivo para recuperarlos.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Este nombre lleva ahora a otro archivo, %2, no al archivo que se abrió o se guardó por última vez: otro programa ha puesto un enlace en su lugar o ha cambiado el enlace.

¿Desea guardar de todos modos en %2 el texto que se muestra aquí?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Este nombre lleva ahora a otro archivo, %2, no al archivo que se abrió o se guardó por última vez: otro programa ha puesto un enlace en su lugar o ha cambiado el enlace. El texto de aquí sigue tal como está; «Guardar» preguntará antes de escribir en %2.</translation>
    </message>
</context>
</TS>
