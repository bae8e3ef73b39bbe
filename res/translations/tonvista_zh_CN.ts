<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>无法保存 %1。

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>无法打开 %1。

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>是否保存对 %1 的更改？</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>第 %2 行的 %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>该文档</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1 包含无法保存的字符 (%2)。

请删除该字符后再次保存。</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>没有发生错误。</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>文件不存在。</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>文件所在的文件夹不存在，或者名称无效。</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>打开的文件太多。请关闭一些程序，然后重试。</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>您没有使用此文件或其所在文件夹的权限。</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>文件无效。</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>文件夹已满。</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>磁盘报告了输入/输出错误。</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>文件正被另一个程序使用。</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>文件已锁定。</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>磁盘上没有足够的可用空间。</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>文件意外结束。</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>这是一个文件夹，而不是文件。</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>这不是普通文件 (而是设备、管道或套接字)。</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>文件太大，无法打开。</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>磁盘是只读的。</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>文本包含文件编码无法存储的字符。</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>上一页(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>双页(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>单页(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>缩小(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>打印文档</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>显示一页或并排显示两页</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>放大显示页面</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>缩小显示页面</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>关闭打印预览模式</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>第 %1-%2 页，共 %3 页</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>没有可用于打印的打印机。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>无法写入文件“%1”。
请选择其他文件名或文件夹，然后重试。</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>无法开始在“%1”上打印。
请检查打印机已开启并就绪，然后重试。</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>第 %1 页到第 %2 页没有可打印的内容：文档共有 %3 页。</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>在“%1”上打印时，在最后一页之前失败。
请检查打印机，然后重试。</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>未设置默认打印机。
请用“打印设置”选择打印机，或在系统的打印机设置中设置默认打印机，然后重试。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>打印机“%1”未安装。
请用“打印设置”选择其他打印机，然后重试。</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>打印机“%1”不接受打印作业。
请让打印机的管理员允许其接受作业，或选择其他打印机。</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>未安装打印机。
请在系统的打印机设置中添加打印机，然后重试。</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>无法打开 %1。
该文件已不存在，因此已从最近的文件列表中删除。</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>已取消打开 %1。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>输入音阶</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>升 C 或降 D</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>升 D 或降 E</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>升 F 或降 G</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>升 G 或降 A</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>升 A 或降 B</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>升号</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>降号</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>变音记号：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>关于 tonvista</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista 是采用 MIT 许可证的自由软件：只要每份副本都附有版权声明和许可证，您就可以使用、复制、修改和分享它。</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>在法律允许的范围内，此自由程序不提供任何担保：使用风险由您自行承担。</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>使用条款：</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>新文件无法替换旧文件 (%1)。</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>无法创建旧文件的备份副本。</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>旧文件的副本已保留为 %1。</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>内存不足。</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>新建(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>打开(&amp;O)…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>保存(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>打印(&amp;P)…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>撤消(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>剪切(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>复制(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>粘贴(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>输入音阶</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>关于 tonvista(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>该文件夹属于其他用户</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>输入音阶
输入音阶</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>创建新文档
新建</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开现有文档
打开</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存活动文档
保存</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>用新名称保存活动文档
另存为</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印活动文档
打印</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机和打印选项
打印设置</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出应用程序；提示保存文档
退出</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤消上一个操作
撤消</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>剪切所选内容并将其放到剪贴板上
剪切</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>复制所选内容并将其放到剪贴板上
复制</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>插入剪贴板内容
粘贴</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>显示或隐藏工具栏
切换工具栏</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>显示或隐藏状态栏
切换状态栏</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>显示程序信息、版本号和版权
关于</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗格
下一窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切换回上一个窗格
上一窗格</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>关闭活动文档
关闭</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>更改打印选项
页面设置</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>清除所选内容
清除</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>全部清除
全部清除</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>查找指定的文本
查找</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>重复上一个操作
重复</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>用其他文本替换指定的文本
替换</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>选择整个文档
全选</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>恢复先前撤消的操作
重做</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>将活动窗口拆分为窗格
拆分</translation>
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
        <translation>更改窗口大小</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>更改窗口位置</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>将窗口缩小为图标</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>将窗口放大到最大尺寸</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>切换到下一个文档窗口</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>切换到上一个文档窗口</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>关闭活动窗口并提示保存文档</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>将窗口恢复到正常大小</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>激活任务列表</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>关闭打印预览模式
取消预览</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开此文档</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

自打开或上次保存以来，另一个程序已更改此文件。现在保存将用此处显示的文本替换那些更改。

仍要保存吗？</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

自打开或上次保存以来，另一个程序已删除或移动此文件。

仍要用此名称保存此处显示的文本吗？</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

另一个程序已更改此文件。

是否重新加载？</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

另一个程序已更改此文件，而此处所做的更改尚未保存。“保存”会在替换另一个程序的更改之前询问；“另存为”会保留两者。</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

另一个程序已删除或移动此文件。其文本仍保留在此处，并标记为未保存：请保存以保留它。</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>%1 的保存被中断，文件中可能一部分是新文本、一部分是旧文本。

是否将文件恢复为保存之前的样子？“否”将丢弃旧文件的副本。</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>无法将 %1 恢复原样。%2

旧文件的副本保留为 %3。</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1 包含其文件编码 %2 无法存储的字符 (第一个是第 %4 行的 U+%3)。

是否改为以 UTF-8 保存？这样，普通 ASCII 以外的字母将以不同方式存储；选择“取消”则不保存文件。</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista 在未保存对 %1 的更改时结束。已保留其在 %2 时的文本。

是否恢复？“否”将删除保留的文本；“取消”将其保留到下次启动。</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista 在未保存无标题文档时结束。已保留其在 %1 时的文本。

是否恢复？“否”将删除保留的文本；“取消”将其保留到下次启动。</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>无法读取 %1 保留的文本。它仍在 %2 中。</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>无法在 %1 中保留未保存的更改以供恢复：%2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>正在打开文件… (按 Esc 取消)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>正在保存文件…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>对 %1 的未保存更改不再保留以供崩溃后恢复：无法将其写入 %2 (%3)。

请保存这些更改以保留它们；如果此磁盘已满，请保存到另一个磁盘。</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>已按 %1 读取。%2 也能读取此文件，但字母会不同；从文本中无法看出它是用哪种编码写的。</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>已保留之前会话中 %1 的未保存文本。要恢复它，请在不指定文件的情况下启动 tonvista。</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>已保留之前会话中 %1 个文档的未保存文本。要恢复它们，请在不指定文件的情况下启动 tonvista。</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

此名称现在指向另一个文件 %2，而不是打开或上次保存的文件：另一个程序在其位置放置了链接或更改了链接。

仍要将此处显示的文本保存到 %2 吗？</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

此名称现在指向另一个文件 %2，而不是打开或上次保存的文件：另一个程序在其位置放置了链接或更改了链接。此处的文本保持不变；“保存”会在写入 %2 之前询问。</translation>
    </message>
</context>
</TS>
