// The framework's standard ids: commands, strings, indicators and window ids.
// The program's resource.h includes this and adds its own.
#pragma once

#define ID_SEPARATOR 0

#define ID_FILE_NEW 0xE100
#define ID_FILE_OPEN 0xE101
#define ID_FILE_CLOSE 0xE102
#define ID_FILE_SAVE 0xE103
#define ID_FILE_SAVE_AS 0xE104
#define ID_FILE_PAGE_SETUP 0xE105
#define ID_FILE_PRINT_SETUP 0xE106
#define ID_FILE_PRINT 0xE107
#define ID_FILE_PRINT_DIRECT 0xE108
#define ID_FILE_PRINT_PREVIEW 0xE109
#define ID_FILE_MRU_FILE1 0xE110
#define ID_FILE_MRU_FILE2 0xE111
#define ID_FILE_MRU_FILE3 0xE112
#define ID_FILE_MRU_FILE4 0xE113
#define ID_FILE_MRU_FILE5 0xE114
#define ID_FILE_MRU_FILE6 0xE115
#define ID_FILE_MRU_FILE7 0xE116
#define ID_FILE_MRU_FILE8 0xE117
#define ID_FILE_MRU_FILE9 0xE118
#define ID_FILE_MRU_FILE10 0xE119
#define ID_FILE_MRU_FILE11 0xE11A
#define ID_FILE_MRU_FILE12 0xE11B
#define ID_FILE_MRU_FILE13 0xE11C
#define ID_FILE_MRU_FILE14 0xE11D
#define ID_FILE_MRU_FILE15 0xE11E
#define ID_FILE_MRU_FILE16 0xE11F
#define ID_FILE_MRU_FIRST ID_FILE_MRU_FILE1
#define ID_FILE_MRU_LAST ID_FILE_MRU_FILE16

#define ID_EDIT_CLEAR 0xE120
#define ID_EDIT_CLEAR_ALL 0xE121
#define ID_EDIT_COPY 0xE122
#define ID_EDIT_CUT 0xE123
#define ID_EDIT_FIND 0xE124
#define ID_EDIT_PASTE 0xE125
#define ID_EDIT_REPEAT 0xE128
#define ID_EDIT_REPLACE 0xE129
#define ID_EDIT_SELECT_ALL 0xE12A
#define ID_EDIT_UNDO 0xE12B
#define ID_EDIT_REDO 0xE12C
#define ID_WINDOW_SPLIT 0xE135

#define ID_APP_ABOUT 0xE140
#define ID_APP_EXIT 0xE141
#define ID_NEXT_PANE 0xE150
#define ID_PREV_PANE 0xE151

#define ID_INDICATOR_EXT 0xE700
#define ID_INDICATOR_CAPS 0xE701
#define ID_INDICATOR_NUM 0xE702
#define ID_INDICATOR_SCRL 0xE703
#define ID_INDICATOR_OVR 0xE704
#define ID_INDICATOR_REC 0xE705

#define ID_VIEW_TOOLBAR 0xE800
#define ID_VIEW_STATUS_BAR 0xE801

#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801

// Standard window-menu command prompts.
#define AFX_IDS_SCSIZE 0xEF00
#define AFX_IDS_SCMOVE 0xEF01
#define AFX_IDS_SCMINIMIZE 0xEF02
#define AFX_IDS_SCMAXIMIZE 0xEF03
#define AFX_IDS_SCNEXTWINDOW 0xEF04
#define AFX_IDS_SCPREVWINDOW 0xEF05
#define AFX_IDS_SCCLOSE 0xEF06
#define AFX_IDS_SCRESTORE 0xEF12
#define AFX_IDS_SCTASKLIST 0xEF13
#define AFX_IDS_PREVIEW_CLOSE 0xF005

// Questions and warnings about the files behind documents (%1 is the file).
#define AFX_IDP_FILE_CHANGED_SAVE 0xF1A0
#define AFX_IDP_FILE_DELETED_SAVE 0xF1A1
#define AFX_IDP_FILE_CHANGED_RELOAD 0xF1A2
#define AFX_IDP_FILE_CHANGED_MODIFIED 0xF1A3
#define AFX_IDP_FILE_DELETED 0xF1A4
#define AFX_IDP_INPLACE_SAVE_INTERRUPTED 0xF1A5
#define AFX_IDP_INPLACE_RESTORE_FAILED 0xF1A6
// The name now leads to another file (%2) through a symbolic link: before a save, and on coming back.
#define AFX_IDP_FILE_RELINKED_SAVE 0xF1A7
#define AFX_IDP_FILE_RELINKED 0xF1A8

#define AFX_IDS_APP_TITLE 0xE000
#define AFX_IDS_IDLEMESSAGE 0xE001
// The status bar's text while a large file opens or saves.
#define AFX_IDS_OPEN_PROGRESS 0xE0F0
#define AFX_IDS_SAVE_PROGRESS 0xE0F1

// Messages of the layer's own (templates: %1, %2 ... stand for what the caller fills in).
// Saving a document whose file's encoding cannot store some of its characters: %1 the title,
// %2 the encoding, %3 the first such character's code (hex), %4 its line.
#define AFX_IDP_ASK_SAVE_AS_UTF8 0xF1C0


#define IDC_STATIC (-1)

