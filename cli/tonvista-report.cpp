// tonvista-report: prints the analysis report of a scale, exactly the bytes the window program
// puts into its document.
//
//   tonvista-report [--sharps] [--flats] NOTE...
//   tonvista-report [--sharps] [--flats] --mask N
//   tonvista-report --help | --version
//
// Exit status: 0 on success, 1 when the report cannot be written, 2 for bad arguments.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "AnalysisReport.h"
#include "PitchClassSet.h"

#ifndef PROJECT_VERSION
#error "PROJECT_VERSION must be defined by the build"
#endif

namespace {

constexpr const char* kProgram = "tonvista-report";
constexpr int kBadArguments = 2;
constexpr int kWriteFailed = 1;

constexpr const char* kNotesAccepted = "a note is a letter A to G, optionally followed by # or b";
constexpr const char* kMaskAccepted = "a mask is 0 to 4095, in decimal or as 0x hexadecimal";
constexpr const char* kOptionsAccepted = "--sharps, --flats, --mask N, --help, --version";

constexpr const char* kHelp =
    "Usage: tonvista-report [--sharps] [--flats] NOTE...\n"
    "       tonvista-report [--sharps] [--flats] --mask N\n"
    "       tonvista-report --help | --version\n"
    "\n"
    "Prints the notes of a scale and, for ten chord types, every root on which the chord\n"
    "can be built from the scale's notes alone. Lines end in CR LF.\n"
    "\n"
    "  NOTE       a letter A to G in either case, optionally followed by # or b\n"
    "             (B# is C, Cb is B); no NOTE at all is the empty scale\n"
    "  --mask N   the scale as a number: bit 0 is C, bit 1 C#/Db ... bit 11 B;\n"
    "             0 to 4095, decimal or 0x hexadecimal (C major is 0xAB5)\n"
    "  --sharps   spell the notes with sharps\n"
    "  --flats    spell the notes with flats\n"
    "             (both or neither: flats when the scale holds A#/Bb, otherwise sharps)\n"
    "  --help     show this help\n"
    "  --version  show the version\n"
    "\n"
    "Example: tonvista-report G A B C D E F#\n";

// Bad arguments end the program with one line on standard error and nothing on standard output.
[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
  std::exit(kBadArguments);
}

std::string Quoted(std::string_view argument) { return "'" + std::string(argument) + "'"; }

// The pitch class of a note such as "C", "f#" or "Bb"; nothing when the text is not a note.
std::optional<int> ParseNote(std::string_view text) {
  static constexpr int kLetterPitchClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (text.empty() || text.size() > 2) return std::nullopt;
  char letter = text[0];
  if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'G') return std::nullopt;
  int pitchClass = kLetterPitchClass[letter - 'A'];
  if (text.size() == 2) {
    if (text[1] == '#') {
      pitchClass += 1;
    } else if (text[1] == 'b') {
      pitchClass += 11;
    } else {
      return std::nullopt;
    }
  }
  return pitchClass % 12;
}

// A mask in decimal or 0x hexadecimal, 0 to 4095. Nothing when the text is not such a number;
// -1 when it is a number but too large.
std::optional<int> ParseMask(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Keep reading the digits after the value has passed the limit, so "99999x" is reported as
    // not a number rather than as out of range.
    if (value <= 0xFFF) value = value * base + digit;
  }
  return value <= 0xFFF ? value : -1;
}

// Writes all of `text` to standard output; a short write or a failed flush is an error.
void WriteOut(std::string_view text) {
  errno = 0;
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  ok = std::fflush(stdout) == 0 && ok;
  if (!ok || std::ferror(stdout)) {
    const char* reason = errno ? std::strerror(errno) : "write error";
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram, reason);
    std::exit(kWriteFailed);
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool sharps = false;
  bool flats = false;
  std::optional<int> mask;
  std::string_view maskArgument;
  std::string_view firstNote;
  PitchClassSet notes = 0;

  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      WriteOut(kHelp);
      return 0;
    }
    if (arg == "--version") {
      WriteOut(std::string(kProgram) + " " + PROJECT_VERSION + "\n");
      return 0;
    }
    if (arg == "--sharps") {
      sharps = true;
    } else if (arg == "--flats") {
      flats = true;
    } else if (arg == "--mask") {
      if (mask) Fail("--mask is given twice (" + std::string(kMaskAccepted) + ")");
      if (i + 1 >= argc) Fail("--mask needs a number (" + std::string(kMaskAccepted) + ")");
      maskArgument = argv[++i];
      mask = ParseMask(maskArgument);
      if (!mask) {
        Fail("--mask " + Quoted(maskArgument) + " is not a number (" + kMaskAccepted + ")");
      }
      if (*mask < 0) {
        Fail("--mask " + Quoted(maskArgument) + " is out of range (" + kMaskAccepted + ")");
      }
    } else if (!arg.empty() && arg[0] == '-') {
      Fail("unknown option " + Quoted(arg) + " (accepted: " + kOptionsAccepted + ")");
    } else {
      const std::optional<int> pitchClass = ParseNote(arg);
      if (!pitchClass) Fail(Quoted(arg) + " is not a note (" + kNotesAccepted + ")");
      if (firstNote.empty()) firstNote = arg;
      notes |= 1 << *pitchClass;
    }
  }
  if (mask && !firstNote.empty()) {
    Fail("note " + Quoted(firstNote) + " cannot be given together with --mask " +
         Quoted(maskArgument) + " (give either notes or a mask)");
  }

  // Both preferences or neither leave the choice to the scale, as in the dialog.
  const Accidental override = sharps == flats ? kNoAccidental : sharps ? kSharp : kFlat;
  WriteOut(BuildAnalysisReport(mask ? *mask : notes, override));
  return 0;
}
