// The program's resource ids. The framework's standard ids come from afxres.h.
#pragma once

#include "framework/core/afxres.h"

#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128
#define IDR_DOCTYPE 129
#define IDD_INPUTSCALE 130

#define IDC_NOTE_C 1003
#define IDC_NOTE_CSHARP 1004
#define IDC_NOTE_D 1005
#define IDC_NOTE_DSHARP 1006
#define IDC_NOTE_E 1007
#define IDC_NOTE_F 1008
#define IDC_NOTE_FSHARP 1009
#define IDC_NOTE_G 1010
// 1011 is not used by any control.
#define IDC_NOTE_GSHARP 1012
#define IDC_NOTE_A 1013
#define IDC_NOTE_ASHARP 1014
#define IDC_NOTE_B 1015
#define IDC_PREFER_SHARPS 1016
#define IDC_PREFER_FLATS 1017
#define IDC_CLEAR 1018

#define ID_ACTION_INPUTSCALE 32771

// Crash recovery's messages (their ids are recovery's own).
#include "recovery/RecoveryRes.h"

// The encoding a file was read in, where another would read it too.
#define IDS_READ_AS_ONE_OF_TWO 3130
