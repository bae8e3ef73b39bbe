// The string ids of recovery's messages. The program's string table holds their text, as it does
// for the framework's own ids, so they are translated with the rest of it.
#pragma once

#define IDS_RECOVER_FILE 3101
#define IDS_RECOVER_UNTITLED 3102
#define IDS_RECOVER_UNREADABLE 3103
#define IDS_RECOVER_NO_FOLDER 3104
#define IDS_RECOVER_KEPT_ONE 3105
#define IDS_RECOVER_KEPT_MANY 3106
#define IDS_RECOVER_WRITE_FAILED 3120
