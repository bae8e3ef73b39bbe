<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>%1 を保存できません。

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>%1 を開けません。

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1 への変更を保存しますか?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%2 行目の %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 には保存できない文字 (%2) が含まれています。

その文字を削除してから、もう一度保存してください。</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>エラーは発生していません。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>ファイルのあるフォルダーが存在しないか、名前が正しくありません。</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>開いているファイルが多すぎます。いくつかのプログラムを閉じてから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>このファイル、またはファイルのあるフォルダーを使用する権限がありません。</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>ファイルが正しくありません。</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>フォルダーがいっぱいです。</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>ディスクが入出力エラーを報告しました。</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>ファイルは別のプログラムが使用中です。</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>ファイルはロックされています。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>ディスクの空き領域が足りません。</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>ファイルが途中で終わっています。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>ファイルではなくフォルダーです。</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>通常のファイルではありません (デバイス、パイプ、またはソケットです)。</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>ファイルが大きすぎて開けません。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>ディスクは読み取り専用です。</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>テキストに、ファイルのエンコーディングでは保存できない文字が含まれています。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>予期しないエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>次のページ(&amp;N)</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>前のページ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>2 ページ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>1 ページ(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>縮小(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>印刷プレビュー</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>ドキュメントを印刷します</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>次のページへ移動します</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>前のページへ移動します</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>1 ページ表示と 2 ページ並べて表示を切り替えます</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>ページを大きく表示します</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>ページを小さく表示します</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>印刷プレビューを閉じます</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>%1-%2 / %3 ページ</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>プリンターの設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>印刷できるプリンターがありません。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>ファイル「%1」に書き込めませんでした。
別のファイル名またはフォルダーを選んでから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>「%1」で印刷を開始できませんでした。
プリンターの電源が入っていて準備ができていることを確認してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>%1 ページから %2 ページには印刷するものがありません。ドキュメントは %3 ページです。</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>「%1」での印刷は最後のページの前に失敗しました。
プリンターを確認してから、もう一度やり直してください。</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>通常使うプリンターが設定されていません。
[プリンターの設定] でプリンターを選ぶか、システムのプリンター設定で通常使うプリンターを設定してから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>プリンター「%1」はインストールされていません。
[プリンターの設定] で別のプリンターを選んでから、もう一度やり直してください。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>プリンター「%1」は印刷ジョブを受け付けていません。
管理者にジョブを受け付けるよう依頼するか、別のプリンターを選んでください。</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>プリンターがインストールされていません。
システムのプリンター設定でプリンターを追加してから、もう一度やり直してください。</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>%1 を開けません。
ファイルはもう存在しないため、最近使ったファイルの一覧から削除しました。</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>%1 を開く操作はキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>音階の入力</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C シャープまたは D フラット</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D シャープまたは E フラット</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F シャープまたは G フラット</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G シャープまたは A フラット</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A シャープまたは B フラット</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>優先:</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>♯</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>♭</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>臨時記号:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>tonvista のバージョン情報</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista は MIT ライセンスのフリー ソフトウェアです。すべてのコピーに著作権表示とライセンスを添える限り、使用、複製、変更、共有することができます。</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>このフリー プログラムは、法律で認められる範囲で、一切の保証なしに提供されます。ご自身の責任でお使いください。</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>使用条件:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>新しいファイルを古いファイルと置き換えられませんでした (%1)。</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>古いファイルのバックアップ コピーを作成できませんでした。</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>古いファイルのコピーを %1 として残しました。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>メモリが足りません。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新規(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>開く(&amp;O)…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>上書き保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>印刷(&amp;P)…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>印刷プレビュー(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>プリンターの設定(&amp;R)…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>切り取り(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>コピー(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>ツール バー(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>ステータス バー(&amp;S)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>音階の入力</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>tonvista のバージョン情報(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>このフォルダーは別のユーザーが所有しています</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>音階を入力します
音階の入力</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>新しいドキュメントを作成します
新規</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>既存のドキュメントを開きます
開く</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>作業中のドキュメントを保存します
上書き保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>作業中のドキュメントを新しい名前で保存します
名前を付けて保存</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>作業中のドキュメントを印刷します
印刷</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>ページ全体を表示します
印刷プレビュー</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>プリンターと印刷オプションを変更します
プリンターの設定</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>アプリケーションを終了します。ドキュメントを保存するかどうか確認します
終了</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>直前の操作を元に戻します
元に戻す</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>選択範囲を切り取ってクリップボードに置きます
切り取り</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>選択範囲をコピーしてクリップボードに置きます
コピー</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>クリップボードの内容を挿入します
貼り付け</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>ツール バーの表示/非表示を切り替えます
ツール バーの表示切り替え</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>ステータス バーの表示/非表示を切り替えます
ステータス バーの表示切り替え</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>プログラムの情報、バージョン番号、著作権を表示します
バージョン情報</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>次のウィンドウ ペインに切り替えます
次のペイン</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>前のウィンドウ ペインに戻ります
前のペイン</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>作業中のドキュメントを閉じます
閉じる</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>印刷オプションを変更します
ページ設定</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>選択範囲を消去します
消去</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>すべて消去します
すべて消去</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>指定した文字列を検索します
検索</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>直前の操作を繰り返します
繰り返し</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>指定した文字列を別の文字列に置き換えます
置換</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>ドキュメント全体を選択します
すべて選択</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>元に戻した操作をやり直します
やり直し</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>作業中のウィンドウをペインに分割します
分割</translation>
    </message>
    <message>
        <source>EXT</source>
        <translation>EXT</translation>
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
        <translation>REC</translation>
    </message>
    <message>
        <source>Change the window size</source>
        <translation>ウィンドウのサイズを変更します</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>ウィンドウの位置を変更します</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>ウィンドウをアイコン化します</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>ウィンドウを最大表示にします</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>次のドキュメント ウィンドウに切り替えます</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>前のドキュメント ウィンドウに切り替えます</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>作業中のウィンドウを閉じます。ドキュメントを保存するかどうか確認します</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>ウィンドウを通常のサイズに戻します</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>タスク一覧をアクティブにします</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>印刷プレビューを閉じます
プレビューのキャンセル</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>このドキュメントを開きます</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

このファイルは、開いたとき、または最後に保存したときから、別のプログラムによって変更されています。今保存すると、その変更はここに表示されているテキストで置き換えられます。

それでも保存しますか?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

このファイルは、開いたとき、または最後に保存したときから、別のプログラムによって削除または移動されています。

それでも、ここに表示されているテキストをこの名前で保存しますか?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

このファイルは別のプログラムによって変更されました。

再読み込みしますか?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

このファイルは別のプログラムによって変更されましたが、ここでの変更はまだ保存されていません。[上書き保存] は別のプログラムの変更を置き換える前に確認します。[名前を付けて保存] なら両方が残ります。</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

このファイルは別のプログラムによって削除または移動されました。テキストは未保存としてここに残っています。残すには保存してください。</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>%1 の保存が途中で中断されたため、ファイルには新しいテキストと古いテキストが混在している可能性があります。

ファイルを保存前の状態に戻しますか? [いいえ] を選ぶと古いファイルのコピーは破棄されます。</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1 を元の状態に戻せませんでした。%2

古いファイルのコピーは %3 として残っています。</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 には、ファイルのエンコーディング %2 では保存できない文字が含まれています (最初の文字は %4 行目の U+%3)。

代わりに UTF-8 で保存しますか? その場合、ASCII 以外の文字は異なる形で保存されます。保存しない場合は [キャンセル] を選んでください。</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista は %1 への変更を保存せずに終了しました。%2 の時点のテキストが保管されています。

復元しますか? [いいえ] を選ぶと保管されたテキストは削除されます。[キャンセル] なら次回の起動まで保管されます。</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista は無題のドキュメントを保存せずに終了しました。%1 の時点のテキストが保管されています。

復元しますか? [いいえ] を選ぶと保管されたテキストは削除されます。[キャンセル] なら次回の起動まで保管されます。</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>%1 の保管されたテキストを読み取れません。テキストは %2 に残っています。</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>保存されていない変更を復元用に %1 に保管できません: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>ファイルを開いています… (Esc でキャンセル)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>ファイルを保存しています…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>%1 への保存されていない変更は、クラッシュ後の復元用に保管されなくなりました。%2 に書き込めません (%3)。

変更を残すには保存してください。このディスクがいっぱいの場合は、別のディスクに保存してください。</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>%1 として読み込みました。%2 でもこのファイルは読めますが、別の文字になります。どちらのエンコーディングで書かれたかは、テキストからは判断できません。</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>以前のセッションの %1 の未保存のテキストが保管されています。復元するには、ファイルを指定せずに tonvista を起動してください。</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>以前のセッションの %1 件のドキュメントの未保存のテキストが保管されています。復元するには、ファイルを指定せずに tonvista を起動してください。</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

この名前は現在、開いたとき、または最後に保存したときのファイルではなく、別のファイル %2 を指しています。別のプログラムがその場所にリンクを置いたか、リンクを変更しました。

それでも、ここに表示されているテキストを %2 に保存しますか?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

この名前は現在、開いたとき、または最後に保存したときのファイルではなく、別のファイル %2 を指しています。別のプログラムがその場所にリンクを置いたか、リンクを変更しました。ここのテキストはそのまま残ります。[上書き保存] は %2 に書き込む前に確認します。</translation>
    </message>
</context>
</TS>
