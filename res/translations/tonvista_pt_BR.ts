<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>Não é possível salvar %1.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>Não é possível abrir %1.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvar as alterações em %1?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%1 na linha %2</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>O documento</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 contém um caractere que não pode ser salvo (%2).

Exclua-o e salve novamente.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>Não ocorreu nenhum erro.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>A pasta em que ele está não existe, ou o nome não é válido.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>Há arquivos demais abertos. Feche alguns programas e tente novamente.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>Você não tem permissão para usar este arquivo ou a pasta em que ele está.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>O arquivo não é válido.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>A pasta está cheia.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>O disco informou um erro de entrada/saída.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>O arquivo está sendo usado por outro programa.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>O arquivo está bloqueado.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>Não há espaço livre suficiente no disco.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>O arquivo terminou inesperadamente.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>É uma pasta, não um arquivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>Não é um arquivo comum (é um dispositivo, um pipe ou um socket).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>O arquivo é grande demais para ser aberto.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>O disco é somente leitura.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>O texto contém caracteres que a codificação do arquivo não consegue armazenar.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ocorreu um erro inesperado.</translation>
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
        <translation>&amp;Próxima página</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>Página a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>&amp;Duas páginas</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>Uma pá&amp;gina</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Amp&amp;liar</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>&amp;Reduzir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Visualizar impressão</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprime o documento</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>Vai para a próxima página</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>Vai para a página anterior</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>Mostra uma página ou duas páginas lado a lado</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>Mostra as páginas maiores</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>Mostra as páginas menores</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>Fecha a visualização de impressão</translation>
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
        <translation>Configurar impressão</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>Não há nenhuma impressora para imprimir.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>Não foi possível gravar o arquivo “%1”.
Escolha outro nome de arquivo ou outra pasta e tente novamente.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>Não foi possível começar a imprimir em “%1”.
Verifique se a impressora está ligada e pronta e tente novamente.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>Não há nada para imprimir nas páginas %1 a %2: o documento tem %3 página(s).</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>A impressão em “%1” falhou antes da última página.
Verifique a impressora e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>Nenhuma impressora padrão foi definida.
Escolha uma impressora com “Configurar impressão”, ou defina uma impressora padrão nas configurações de impressora do sistema, e tente novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>A impressora “%1” não está instalada.
Escolha outra impressora com “Configurar impressão” e tente novamente.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>A impressora “%1” não está aceitando trabalhos de impressão.
Peça a quem cuida dela que a deixe aceitar trabalhos, ou escolha outra impressora.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>Nenhuma impressora está instalada.
Adicione uma impressora nas configurações de impressora do sistema e tente novamente.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>Não é possível abrir %1.
O arquivo não existe mais, por isso foi removido da lista de arquivos recentes.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>A abertura de %1 foi cancelada.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>Inserir escala</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C sustenido ou D bemol</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D sustenido ou E bemol</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F sustenido ou G bemol</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G sustenido ou A bemol</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A sustenido ou B bemol</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>Preferir</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>sust.</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>bem.</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>Acidentes:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>Sobre o tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista é software livre sob a licença MIT: você pode usá-lo, copiá-lo, alterá-lo e compartilhá-lo, desde que o aviso de copyright e a licença acompanhem cada cópia.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>Este programa livre vem sem nenhuma garantia, na medida em que a lei permitir: você o usa por sua conta e risco.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>Termos de uso:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>O novo arquivo não pôde tomar o lugar do antigo (%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>Não foi possível fazer uma cópia de segurança do arquivo antigo.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>Uma cópia do arquivo antigo foi mantida como %1.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>Não há memória suficiente.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Novo	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>&amp;Abrir…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Salvar	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salvar c&amp;omo…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Imprimir…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Visualizar impressão</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configurar impressão…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Arquivo recente</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Desfazer	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Recor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>C&amp;olar	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>Barra de &amp;status</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>Inserir escala</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>&amp;Sobre o tonvista…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>a pasta pertence a outro usuário</translation>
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
        <translation>Inserir escala
Inserir escala</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Cria um novo documento
Novo</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre um documento existente
Abrir</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva o documento ativo
Salvar</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva o documento ativo com um novo nome
Salvar como</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime o documento ativo
Imprimir</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostra páginas inteiras
Visualizar impressão</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Altera a impressora e as opções de impressão
Configurar impressão</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Sai do aplicativo; pergunta se os documentos devem ser salvos
Sair</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Desfaz a última ação
Desfazer</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>Recorta a seleção e a coloca na Área de transferência
Recortar</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>Copia a seleção e a coloca na Área de transferência
Copiar</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>Insere o conteúdo da Área de transferência
Colar</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>Mostra ou oculta a barra de ferramentas
Mostrar/ocultar barra de ferramentas</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>Mostra ou oculta a barra de status
Mostrar/ocultar barra de status</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>Mostra informações do programa, número da versão e copyright
Sobre</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa para o próximo painel da janela
Próximo painel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Volta para o painel anterior da janela
Painel anterior</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>Fecha o documento ativo
Fechar</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>Altera as opções de impressão
Configurar página</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>Apaga a seleção
Apagar</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>Apaga tudo
Apagar tudo</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>Localiza o texto indicado
Localizar</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>Repete a última ação
Repetir</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>Substitui um texto por outro
Substituir</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>Seleciona o documento inteiro
Selecionar tudo</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Refaz a última ação desfeita
Refazer</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>Divide a janela ativa em painéis
Dividir</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>MAI</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCR</translation>
    </message>
    <message>
        <source>OVR</source>
        <translation>SOB</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>GRV</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>Altera o tamanho da janela</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>Altera a posição da janela</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>Reduz a janela a um ícone</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>Amplia a janela para o tamanho total</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>Passa para a próxima janela de documento</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>Passa para a janela de documento anterior</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>Fecha a janela ativa e pergunta se os documentos devem ser salvos</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>Restaura a janela ao tamanho normal</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>Ativa a lista de tarefas</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>Fecha a visualização de impressão
Fechar visualização</translation>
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

Outro programa alterou este arquivo desde que ele foi aberto ou salvo pela última vez. Salvar agora substitui essas alterações pelo texto mostrado aqui.

Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

Outro programa excluiu ou moveu este arquivo desde que ele foi aberto ou salvo pela última vez.

Salvar mesmo assim o texto mostrado aqui com este nome?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

Outro programa alterou este arquivo.

Recarregá-lo?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

Outro programa alterou este arquivo, e as alterações feitas aqui ainda não foram salvas. “Salvar” perguntará antes de substituir as alterações do outro programa; “Salvar como” mantém as duas.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

Outro programa excluiu ou moveu este arquivo. O texto dele continua aqui, marcado como não salvo: salve-o para mantê-lo.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>O salvamento de %1 foi interrompido, e o arquivo pode conter parte do texto novo e parte do antigo.

Deixar o arquivo como estava antes desse salvamento? “Não” descarta a cópia do arquivo antigo.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>Não foi possível deixar %1 como estava. %2

A cópia do arquivo antigo está mantida como %3.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 contém caracteres que a codificação do arquivo, %2, não consegue armazenar (o primeiro é U+%3 na linha %4).

Salvar como UTF-8? As letras fora do ASCII simples passam a ser armazenadas de outra forma; escolha “Cancelar” para deixar o arquivo sem salvar.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>O tonvista foi fechado sem salvar as alterações em %1. O texto como estava às %2 foi mantido.

Recuperá-lo? “Não” exclui o texto mantido; “Cancelar” o guarda para a próxima inicialização.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>O tonvista foi fechado sem salvar um documento sem título. O texto como estava às %1 foi mantido.

Recuperá-lo? “Não” exclui o texto mantido; “Cancelar” o guarda para a próxima inicialização.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>O texto mantido de %1 não pode ser lido. Ele continua em %2.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>As alterações não salvas não podem ser mantidas para recuperação em %1: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>Abrindo o arquivo… (Esc para cancelar)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>Salvando o arquivo…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>As alterações não salvas em %1 não estão mais sendo mantidas para recuperação após uma falha: elas não podem ser gravadas em %2 (%3).

Salve-as para mantê-las, em outro disco se este estiver cheio.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>Lido como %1. %2 também leria este arquivo, com outras letras; nada no texto indica em qual codificação ele foi escrito.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>Mantido de uma sessão anterior: o texto não salvo de %1. Inicie o tonvista sem um arquivo para recuperá-lo.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>Mantido de uma sessão anterior: o texto não salvo de %1 documentos. Inicie o tonvista sem um arquivo para recuperá-los.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

Este nome agora leva a outro arquivo, %2, e não ao arquivo que foi aberto ou salvo pela última vez: outro programa colocou um link no lugar dele ou alterou o link.

Salvar mesmo assim em %2 o texto mostrado aqui?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

Este nome agora leva a outro arquivo, %2, e não ao arquivo que foi aberto ou salvo pela última vez: outro programa colocou um link no lugar dele ou alterou o link. O texto aqui continua como está; “Salvar” perguntará antes de gravar em %2.</translation>
    </message>
</context>
</TS>
