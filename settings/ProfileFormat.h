// The settings file's text: INI, the way QSettings' IniFormat writes and reads it, so a file
// written by an older version of the program (through QSettings) reads the same here, and the
// other way round.
//
//   [Recent%20File%20List]        a section; in names, "%XX" and "%UXXXX" stand for characters
//   File1=/home/me/notes.txt      text: UTF-8, "\n", "\t", "\xHH", "\"" ... escaped, quoted when
//                                 it holds ";" "," "=" or starts or ends with a space
//   File2=@ByteArray(caf\xe9.txt) bytes that are not UTF-8, each byte past ASCII as "\xHH"
//
// Everything here is plain functions on bytes: no files, no Qt. ParseProfile is the reader
// a fuzz target calls: any bytes in, entries out (or an error), never a crash or a hang; its time
// is linear in the input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The longest value an entry may hold once unescaped: a file name at most as long as a path can
// be (PATH_MAX). A file holding a longer one was not written by us and is not read.
constexpr std::size_t kAfxProfileMaxValue = 4096;

struct ProfileEntry {
  std::string section;  // unescaped; "" for the keys of [General]
  std::string key;      // unescaped
  std::string raw;      // the value as it stands in the file (kept as is for entries we do not own)
  // The section's name and the key as they stand in the file, for entries read from one: they are
  // written back the same, so an entry that is not ours keeps its name whatever it holds. Empty
  // for entries made here, which are written in QSettings' spelling.
  std::string rawSection = {};
  std::string rawKey = {};
};

// Where a section's name or an entry stands in the text: [begin, end) holds "[name]" or
// "key=value" (no line end, no comment after it); for an entry, equals is where its "=" is.
struct ProfileLine {
  std::size_t begin = 0, end = 0, equals = 0;
  bool isSection = false;
  std::string section;  // unescaped: the section named, or the entry's section
  std::string key;      // unescaped; empty for a section
};

struct ProfileParse {
  std::vector<ProfileEntry> entries;  // in file order; a key given twice keeps its last value
  std::vector<ProfileLine> lines;     // every section name and entry, in file order
  std::string error;                     // empty, or why the file is not a settings file of ours
};

// Reads the text of a settings file. An entry whose value is longer than kAfxProfileMaxValue
// bytes makes the whole file an error (no entries), and so does a text that does not begin
// (after blank lines and comments) with a section's name or an entry: no writer of the format
// starts a file otherwise, and a text file of the user's rarely starts so.
ProfileParse ParseProfile(std::string_view text);

// What a raw value means, as QSettings would read it.
struct ProfileValue {
  enum Kind { Text, Bytes, Other } kind = Other;  // Other: a list, a number type, a variant...
  std::string bytes;                              // Text: UTF-8; Bytes: the bytes
};
ProfileValue DecodeProfileValue(std::string_view raw);

// A raw value that reads back as these bytes: text when they are valid UTF-8, else @ByteArray.
std::string EncodeProfileValue(std::string_view bytes);

// The text of a settings file holding these entries, sections in order of first appearance.
std::string FormatProfile(const std::vector<ProfileEntry>& entries);

// The text of a settings file that was text (which ParseProfile read without an error), now
// holding these entries: every line that is not an entry (comments, blank lines, lines without
// a key, the sections' names) stays as it stands, and so does every entry whose value is the
// same. A changed value is written where its entry stands, an entry no longer there goes with
// its line, a new one follows the last entry of its section (or its section's name), a new
// section comes at the end.
std::string UpdateProfileText(std::string_view text, const std::vector<ProfileEntry>& entries);

// Whether two lists of entries mean the same settings: the same values under the same section
// and key (the order of entries means nothing).
bool SameProfile(const std::vector<ProfileEntry>& a, const std::vector<ProfileEntry>& b);

bool IsValidUtf8(std::string_view bytes);
