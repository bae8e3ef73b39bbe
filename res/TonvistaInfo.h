// Facts about the program that more than one place shows: the version block, the About box and
// `--version` all read them from here, so each is written once.
#pragma once

// The project's home page (a reserved placeholder name until the project has a domain of its
// own). The About box shows it without the scheme, to fit its line.
#define TONVISTA_HOME_HOST "tonvista.example"
#define TONVISTA_HOME_PAGE "https://" TONVISTA_HOME_HOST

// The desktop's name for the program: its desktop entry, AppStream id and icon are named so.
#define TONVISTA_APP_ID "example.tonvista.Tonvista"

#define TONVISTA_AUTHORS "the tonvista authors"
#define TONVISTA_COPYRIGHT_YEAR "Copyright (c) 2026"
#define TONVISTA_COPYRIGHT TONVISTA_COPYRIGHT_YEAR " " TONVISTA_AUTHORS

// The version block's numbers, as numbers and as the two ways the block spells them.
#define TONVISTA_VERSION_MAJOR 1
#define TONVISTA_VERSION_MINOR 0
#define TONVISTA_VERSION_PATCH 0
#define TONVISTA_VERSION_BUILD 1
#define TONVISTA_VERSION_DOTTED "1.0.0.1"
#define TONVISTA_VERSION_COMMAS "1, 0, 0, 1"

// The About box's own line, which names a version of its own.
#define TONVISTA_ABOUT_VERSION_LINE "tonvista Version 1.2.0"
