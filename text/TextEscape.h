// Outside text (a command-line argument, a file name) shown inside a message of ours.
#pragma once

#include <string>
#include <string_view>

// `text` with every control character written out, so a message that quotes it stays one line
// and cannot drive the terminal: newline, carriage return and tab as \n, \r and \t, every other
// C0 control, DEL and C1 control (U+0080 to U+009F) as \xHH (the C1 ones by their UTF-8 bytes),
// and each byte that is not part of valid UTF-8 as \xHH. A backslash is doubled, so the escaped
// form reads back unambiguously. Other text, UTF-8 included, is kept as it is.
std::string EscapeControlChars(std::string_view text);

// An argument echoed in a message: its controls escaped (as above), in single quotes.
std::string Quoted(std::string_view text);
