// Text the program echoes on a terminal (standard error): an argument or a file name as given,
// with every control character written as an escape ("\n", "\t", "\x1b"), so a message is one
// line and nothing in it can move the cursor, clear the screen or retitle the window. Bytes that
// are not UTF-8, and the C1 controls, are escaped as "\xHH" too (some terminals act on them).
#pragma once

#include <string>
#include <string_view>

std::string AfxEscapeForTerminal(std::string_view text);
