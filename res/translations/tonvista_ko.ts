<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AfxFileDialog</name>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
</context>
<context>
    <name>CDocument</name>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Cannot save %1.

%2</source>
        <translation>%1을(를) 저장할 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>Cannot open %1.

%2</source>
        <translation>%1을(를) 열 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>%1의 변경 내용을 저장하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>CEditView</name>
    <message>
        <source>%1 on line %2</source>
        <translation>%2번째 줄의 %1</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>문서</translation>
    </message>
    <message>
        <source>%1 holds a character that cannot be saved (%2).

Delete it and save again.</source>
        <translation>%1에 저장할 수 없는 문자(%2)가 있습니다.

그 문자를 삭제하고 다시 저장하십시오.</translation>
    </message>
</context>
<context>
    <name>CException</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>예기치 않은 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>CFileException</name>
    <message>
        <source>No error occurred.</source>
        <translation>오류가 발생하지 않았습니다.</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>파일이 없습니다.</translation>
    </message>
    <message>
        <source>The folder it is in does not exist, or the name is not valid.</source>
        <translation>파일이 있는 폴더가 없거나 이름이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Too many files are open. Close some programs and try again.</source>
        <translation>열려 있는 파일이 너무 많습니다. 일부 프로그램을 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>You do not have permission to use this file or the folder it is in.</source>
        <translation>이 파일이나 파일이 있는 폴더를 사용할 권한이 없습니다.</translation>
    </message>
    <message>
        <source>The file is not valid.</source>
        <translation>파일이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The folder is full.</source>
        <translation>폴더가 가득 찼습니다.</translation>
    </message>
    <message>
        <source>The disk reported an input/output error.</source>
        <translation>디스크에서 입출력 오류를 보고했습니다.</translation>
    </message>
    <message>
        <source>The file is in use by another program.</source>
        <translation>다른 프로그램이 파일을 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>The file is locked.</source>
        <translation>파일이 잠겨 있습니다.</translation>
    </message>
    <message>
        <source>There is not enough free space on the disk.</source>
        <translation>디스크에 사용 가능한 공간이 부족합니다.</translation>
    </message>
    <message>
        <source>The file ended unexpectedly.</source>
        <translation>파일이 예기치 않게 끝났습니다.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>파일이 아니라 폴더입니다.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (it is a device, a pipe or a socket).</source>
        <translation>일반 파일이 아닙니다(장치, 파이프 또는 소켓입니다).</translation>
    </message>
    <message>
        <source>The file is too large to open.</source>
        <translation>파일이 너무 커서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The disk is read-only.</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <source>The text holds characters that the file&apos;s encoding cannot store.</source>
        <translation>텍스트에 파일의 인코딩으로 저장할 수 없는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>예기치 않은 오류가 발생했습니다.</translation>
    </message>
</context>
<context>
    <name>CPreviewView</name>
    <message>
        <source>&amp;Print...</source>
        <translation>인쇄(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>다음 쪽(&amp;N)</translation>
    </message>
    <message>
        <source>P&amp;rev Page</source>
        <translation>이전 쪽(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Two Page</source>
        <translation>두 쪽(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;One Page</source>
        <translation>한 쪽(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>확대(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom O&amp;ut</source>
        <translation>축소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>문서를 인쇄합니다</translation>
    </message>
    <message>
        <source>Go to the next page</source>
        <translation>다음 쪽으로 이동합니다</translation>
    </message>
    <message>
        <source>Go to the previous page</source>
        <translation>이전 쪽으로 이동합니다</translation>
    </message>
    <message>
        <source>Show one page or two pages side by side</source>
        <translation>한 쪽 또는 두 쪽을 나란히 표시합니다</translation>
    </message>
    <message>
        <source>Show the pages larger</source>
        <translation>쪽을 크게 표시합니다</translation>
    </message>
    <message>
        <source>Show the pages smaller</source>
        <translation>쪽을 작게 표시합니다</translation>
    </message>
    <message>
        <source>Close print preview mode</source>
        <translation>인쇄 미리 보기 모드를 닫습니다</translation>
    </message>
    <message>
        <source>Pages %1-%2 of %3</source>
        <translation>%3쪽 중 %1-%2쪽</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%2쪽 중 %1쪽</translation>
    </message>
</context>
<context>
    <name>CPrintJob</name>
    <message>
        <source>Print Setup</source>
        <translation>인쇄 설정</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>There is no printer to print on.</source>
        <translation>인쇄할 프린터가 없습니다.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written.
Choose another file name or folder, then try again.</source>
        <translation>&quot;%1&quot; 파일을 쓸 수 없었습니다.
다른 파일 이름이나 폴더를 선택한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; could not start.
Check that the printer is on and ready, then try again.</source>
        <translation>&quot;%1&quot;에서 인쇄를 시작할 수 없었습니다.
프린터가 켜져 있고 준비되었는지 확인한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>There is nothing to print in pages %1 to %2: the document has %3 page(s).</source>
        <translation>%1쪽부터 %2쪽까지는 인쇄할 내용이 없습니다. 문서는 %3쪽입니다.</translation>
    </message>
    <message>
        <source>Printing on &quot;%1&quot; failed before the last page.
Check the printer, then try again.</source>
        <translation>&quot;%1&quot;에서 인쇄가 마지막 쪽 전에 실패했습니다.
프린터를 확인한 다음 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CPrinterSettings</name>
    <message>
        <source>No default printer is set.
Choose a printer with Print Setup, or set a default printer in the system&apos;s printer settings, then try again.</source>
        <translation>기본 프린터가 설정되어 있지 않습니다.
[인쇄 설정]에서 프린터를 선택하거나 시스템의 프린터 설정에서 기본 프린터를 설정한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not installed.
Choose another printer with Print Setup, then try again.</source>
        <translation>&quot;%1&quot; 프린터가 설치되어 있지 않습니다.
[인쇄 설정]에서 다른 프린터를 선택한 다음 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The printer &quot;%1&quot; is not accepting print jobs.
Ask whoever looks after it to let it accept jobs, or choose another printer.</source>
        <translation>&quot;%1&quot; 프린터가 인쇄 작업을 받지 않습니다.
프린터 관리자에게 작업을 받도록 요청하거나 다른 프린터를 선택하십시오.</translation>
    </message>
    <message>
        <source>No printer is installed.
Add a printer in the system&apos;s printer settings, then try again.</source>
        <translation>설치된 프린터가 없습니다.
시스템의 프린터 설정에서 프린터를 추가한 다음 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>CWinApp</name>
    <message>
        <source>Cannot open %1.
The file no longer exists, so it has been removed from the list of recent files.</source>
        <translation>%1을(를) 열 수 없습니다.
파일이 더 이상 없으므로 최근 파일 목록에서 제거했습니다.</translation>
    </message>
    <message>
        <source>Opening %1 was cancelled.</source>
        <translation>%1 열기가 취소되었습니다.</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Input Scale</source>
        <translation>음계 입력</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>C sharp or D flat</source>
        <translation>C 샤프 또는 D 플랫</translation>
    </message>
    <message>
        <source>D sharp or E flat</source>
        <translation>D 샤프 또는 E 플랫</translation>
    </message>
    <message>
        <source>F sharp or G flat</source>
        <translation>F 샤프 또는 G 플랫</translation>
    </message>
    <message>
        <source>G sharp or A flat</source>
        <translation>G 샤프 또는 A 플랫</translation>
    </message>
    <message>
        <source>A sharp or B flat</source>
        <translation>A 샤프 또는 B 플랫</translation>
    </message>
    <message>
        <source>Prefer</source>
        <translation>우선:</translation>
    </message>
    <message>
        <source>sharps</source>
        <translation>샤프</translation>
    </message>
    <message>
        <source>flats</source>
        <translation>플랫</translation>
    </message>
    <message>
        <source>Accidental override:</source>
        <translation>임시표:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>About tonvista</source>
        <translation>tonvista 정보</translation>
    </message>
    <message>
        <source>tonvista is free software under the MIT License: you may use, copy, change and share it, as long as the copyright notice and the licence come with every copy.</source>
        <translation>tonvista는 MIT 라이선스를 따르는 자유 소프트웨어입니다. 모든 사본에 저작권 표시와 라이선스를 함께 제공하는 한 사용, 복사, 수정, 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>This free program comes without any guarantee, to the extent the law allows: you use it at your own risk.</source>
        <translation>이 자유 프로그램은 법률이 허용하는 범위 내에서 어떠한 보증도 없이 제공됩니다. 사용에 따른 위험은 사용자가 부담합니다.</translation>
    </message>
    <message>
        <source>Terms of Use:</source>
        <translation>사용 조건:</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>The new file could not take the old one&apos;s place (%1).</source>
        <translation>새 파일이 이전 파일을 대신할 수 없었습니다(%1).</translation>
    </message>
    <message>
        <source>No backup copy of the old file could be made.</source>
        <translation>이전 파일의 백업 사본을 만들 수 없었습니다.</translation>
    </message>
    <message>
        <source>A copy of the old file was kept as %1.</source>
        <translation>이전 파일의 사본을 %1(으)로 보관했습니다.</translation>
    </message>
    <message>
        <source>There is not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>새로 만들기(&amp;N)	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>열기(&amp;O)…	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>저장(&amp;S)	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>인쇄(&amp;P)…	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>인쇄 미리 보기(&amp;V)</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>인쇄 설정(&amp;R)…</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>최근 파일</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>실행 취소(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>잘라내기(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>복사(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>붙여넣기(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>도구 모음(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>상태 표시줄(&amp;S)</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Input Scale</source>
        <translation>음계 입력</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About tonvista...</source>
        <translation>tonvista 정보(&amp;A)…</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>the folder belongs to someone else</source>
        <translation>이 폴더는 다른 사용자의 소유입니다</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Ready</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>Input Scale
Input Scale</source>
        <translation>음계를 입력합니다
음계 입력</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>새 문서를 만듭니다
새로 만들기</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>기존 문서를 엽니다
열기</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>활성 문서를 저장합니다
저장</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>활성 문서를 새 이름으로 저장합니다
다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>활성 문서를 인쇄합니다
인쇄</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>전체 쪽을 표시합니다
인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>프린터와 인쇄 옵션을 변경합니다
인쇄 설정</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>응용 프로그램을 끝냅니다. 문서를 저장할지 묻습니다
끝내기</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>마지막 작업을 취소합니다
실행 취소</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard
Cut</source>
        <translation>선택 영역을 잘라내어 클립보드에 넣습니다
잘라내기</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard
Copy</source>
        <translation>선택 영역을 복사하여 클립보드에 넣습니다
복사</translation>
    </message>
    <message>
        <source>Insert Clipboard contents
Paste</source>
        <translation>클립보드의 내용을 삽입합니다
붙여넣기</translation>
    </message>
    <message>
        <source>Show or hide the toolbar
Toggle ToolBar</source>
        <translation>도구 모음을 표시하거나 숨깁니다
도구 모음 전환</translation>
    </message>
    <message>
        <source>Show or hide the status bar
Toggle StatusBar</source>
        <translation>상태 표시줄을 표시하거나 숨깁니다
상태 표시줄 전환</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright
About</source>
        <translation>프로그램 정보, 버전 번호, 저작권을 표시합니다
정보</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>다음 창 영역으로 전환합니다
다음 창 영역</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>이전 창 영역으로 돌아갑니다
이전 창 영역</translation>
    </message>
    <message>
        <source>Close the active document
Close</source>
        <translation>활성 문서를 닫습니다
닫기</translation>
    </message>
    <message>
        <source>Change the printing options
Page Setup</source>
        <translation>인쇄 옵션을 변경합니다
쪽 설정</translation>
    </message>
    <message>
        <source>Erase the selection
Erase</source>
        <translation>선택 영역을 지웁니다
지우기</translation>
    </message>
    <message>
        <source>Erase everything
Erase All</source>
        <translation>모두 지웁니다
모두 지우기</translation>
    </message>
    <message>
        <source>Find the specified text
Find</source>
        <translation>지정한 텍스트를 찾습니다
찾기</translation>
    </message>
    <message>
        <source>Repeat the last action
Repeat</source>
        <translation>마지막 작업을 반복합니다
반복</translation>
    </message>
    <message>
        <source>Replace specific text with different text
Replace</source>
        <translation>지정한 텍스트를 다른 텍스트로 바꿉니다
바꾸기</translation>
    </message>
    <message>
        <source>Select the entire document
Select All</source>
        <translation>문서 전체를 선택합니다
모두 선택</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>취소한 작업을 다시 실행합니다
다시 실행</translation>
    </message>
    <message>
        <source>Split the active window into panes
Split</source>
        <translation>활성 창을 여러 창 영역으로 나눕니다
나누기</translation>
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
        <translation>창 크기를 변경합니다</translation>
    </message>
    <message>
        <source>Change the window position</source>
        <translation>창 위치를 변경합니다</translation>
    </message>
    <message>
        <source>Reduce the window to an icon</source>
        <translation>창을 아이콘으로 줄입니다</translation>
    </message>
    <message>
        <source>Enlarge the window to full size</source>
        <translation>창을 전체 크기로 확대합니다</translation>
    </message>
    <message>
        <source>Switch to the next document window</source>
        <translation>다음 문서 창으로 전환합니다</translation>
    </message>
    <message>
        <source>Switch to the previous document window</source>
        <translation>이전 문서 창으로 전환합니다</translation>
    </message>
    <message>
        <source>Close the active window and prompts to save the documents</source>
        <translation>활성 창을 닫고 문서를 저장할지 묻습니다</translation>
    </message>
    <message>
        <source>Restore the window to normal size</source>
        <translation>창을 보통 크기로 복원합니다</translation>
    </message>
    <message>
        <source>Activate Task List</source>
        <translation>작업 목록을 활성화합니다</translation>
    </message>
    <message>
        <source>Close print preview mode
Cancel Preview</source>
        <translation>인쇄 미리 보기 모드를 닫습니다
미리 보기 취소</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>이 문서를 엽니다</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file since it was opened or last saved. Saving now replaces those changes with the text shown here.

Save anyway?</source>
        <translation>%1

이 파일을 열거나 마지막으로 저장한 뒤에 다른 프로그램이 파일을 변경했습니다. 지금 저장하면 그 변경 내용이 여기에 표시된 텍스트로 바뀝니다.

그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file since it was opened or last saved.

Save the text shown here under this name anyway?</source>
        <translation>%1

이 파일을 열거나 마지막으로 저장한 뒤에 다른 프로그램이 파일을 삭제하거나 옮겼습니다.

그래도 여기에 표시된 텍스트를 이 이름으로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file.

Reload it?</source>
        <translation>%1

다른 프로그램이 이 파일을 변경했습니다.

다시 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>%1

Another program has changed this file, and the changes made here are not saved yet. Save will ask before it replaces the other program&apos;s changes; Save As keeps both.</source>
        <translation>%1

다른 프로그램이 이 파일을 변경했고, 여기에서 변경한 내용은 아직 저장되지 않았습니다. [저장]은 다른 프로그램의 변경 내용을 바꾸기 전에 묻고, [다른 이름으로 저장]은 둘 다 보관합니다.</translation>
    </message>
    <message>
        <source>%1

Another program has deleted or moved this file. Its text stays here, marked as not saved: save it to keep it.</source>
        <translation>%1

다른 프로그램이 이 파일을 삭제하거나 옮겼습니다. 텍스트는 저장되지 않은 것으로 표시되어 여기에 남아 있습니다. 보관하려면 저장하십시오.</translation>
    </message>
    <message>
        <source>Saving %1 was cut short, and the file may hold part of the new text and part of the old.

Put the file back as it was before that save? No throws the copy of the old file away.</source>
        <translation>%1 저장이 중간에 끊겨서 파일에 새 텍스트와 이전 텍스트가 섞여 있을 수 있습니다.

파일을 저장 전의 상태로 되돌리시겠습니까? [아니요]를 누르면 이전 파일의 사본을 버립니다.</translation>
    </message>
    <message>
        <source>%1 could not be put back as it was. %2

The copy of the old file is kept as %3.</source>
        <translation>%1을(를) 원래 상태로 되돌릴 수 없었습니다. %2

이전 파일의 사본은 %3(으)로 보관됩니다.</translation>
    </message>
    <message>
        <source>%1 holds characters that its file&apos;s encoding, %2, cannot store (the first is U+%3 on line %4).

Save it as UTF-8 instead? The letters beyond plain ASCII are then stored differently; choose Cancel to leave the file unsaved.</source>
        <translation>%1에 파일의 인코딩 %2(으)로 저장할 수 없는 문자가 있습니다(첫 번째는 %4번째 줄의 U+%3).

대신 UTF-8로 저장하시겠습니까? 그러면 일반 ASCII 밖의 문자는 다르게 저장됩니다. 저장하지 않으려면 [취소]를 선택하십시오.</translation>
    </message>
    <message>
        <source>tonvista ended without saving the changes to %1. Its text as it was at %2 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista가 %1의 변경 내용을 저장하지 않고 끝났습니다. %2 시점의 텍스트를 보관해 두었습니다.

복구하시겠습니까? [아니요]를 누르면 보관한 텍스트를 삭제하고, [취소]를 누르면 다음 시작 때까지 보관합니다.</translation>
    </message>
    <message>
        <source>tonvista ended without saving an untitled document. Its text as it was at %1 has been kept.

Recover it? No deletes the kept text; Cancel keeps it for the next start.</source>
        <translation>tonvista가 제목 없는 문서를 저장하지 않고 끝났습니다. %1 시점의 텍스트를 보관해 두었습니다.

복구하시겠습니까? [아니요]를 누르면 보관한 텍스트를 삭제하고, [취소]를 누르면 다음 시작 때까지 보관합니다.</translation>
    </message>
    <message>
        <source>The kept text of %1 cannot be read. It stays in %2.</source>
        <translation>보관한 %1의 텍스트를 읽을 수 없습니다. 텍스트는 %2에 남아 있습니다.</translation>
    </message>
    <message>
        <source>Unsaved changes cannot be kept for recovery in %1: %2</source>
        <translation>저장하지 않은 변경 내용을 복구용으로 %1에 보관할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Opening the file... (Esc to cancel)</source>
        <translation>파일을 여는 중… (취소하려면 Esc)</translation>
    </message>
    <message>
        <source>Saving the file...</source>
        <translation>파일을 저장하는 중…</translation>
    </message>
    <message>
        <source>The unsaved changes to %1 are no longer being kept for recovery after a crash: they cannot be written to %2 (%3).

Save them to keep them, on another disk if this one is full.</source>
        <translation>%1의 저장하지 않은 변경 내용을 더 이상 비정상 종료 후 복구용으로 보관하지 않습니다. %2에 쓸 수 없습니다(%3).

변경 내용을 보관하려면 저장하십시오. 이 디스크가 가득 찼으면 다른 디스크에 저장하십시오.</translation>
    </message>
    <message>
        <source>Read as %1. %2 would read this file too, with other letters; nothing in the text tells which it was written in.</source>
        <translation>%1(으)로 읽었습니다. %2(으)로도 이 파일을 읽을 수 있지만 다른 문자가 됩니다. 텍스트만으로는 어느 인코딩으로 작성되었는지 알 수 없습니다.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1. Start tonvista without a file to recover it.</source>
        <translation>이전 세션에서 저장하지 않은 %1의 텍스트를 보관해 두었습니다. 복구하려면 파일 없이 tonvista를 시작하십시오.</translation>
    </message>
    <message>
        <source>Kept from an earlier session: the unsaved text of %1 documents. Start tonvista without a file to recover them.</source>
        <translation>이전 세션에서 저장하지 않은 문서 %1개의 텍스트를 보관해 두었습니다. 복구하려면 파일 없이 tonvista를 시작하십시오.</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link.

Save the text shown here into %2 anyway?</source>
        <translation>%1

이 이름은 이제 열었거나 마지막으로 저장한 파일이 아니라 다른 파일 %2을(를) 가리킵니다. 다른 프로그램이 그 자리에 링크를 두었거나 링크를 변경했습니다.

그래도 여기에 표시된 텍스트를 %2에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>%1

This name now leads to another file, %2, not to the file that was opened or last saved: another program has put a link in its place or changed the link. The text here stays as it is; Save will ask before it writes into %2.</source>
        <translation>%1

이 이름은 이제 열었거나 마지막으로 저장한 파일이 아니라 다른 파일 %2을(를) 가리킵니다. 다른 프로그램이 그 자리에 링크를 두었거나 링크를 변경했습니다. 여기의 텍스트는 그대로 유지됩니다. [저장]은 %2에 쓰기 전에 묻습니다.</translation>
    </message>
</context>
</TS>
