// tonvista-report: prints the analysis report of a scale, exactly the bytes the window program
// puts into its document; names scales, finds the scales that hold given notes, names chords,
// lists the chords of a scale's degrees, and answers in JSON and in batches, for scripts.
//
// Exit status: 0 on success, 1 when the answer cannot be written (or a batch cannot be read),
// 2 for bad arguments (in a batch: when any line was bad).

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ReportAnswer.h"
#include "cli/ReportArgs.h"
#include "text/TextOutput.h"
#include "res/TonvistaInfo.h"

#ifndef PROJECT_VERSION
#error "PROJECT_VERSION must be defined by the build"
#endif

namespace {

constexpr const char* kProgram = "tonvista-report";
constexpr int kBadArguments = 2;
constexpr int kWriteFailed = 1;

constexpr const char* kHelp =
    "Usage: tonvista-report [--sharps] [--flats] [--json] NOTE...\n"
    "       tonvista-report [--sharps] [--flats] [--json] --mask N\n"
    "       tonvista-report [--sharps] [--flats] [--json] --scale \"TONIC NAME\"\n"
    "       tonvista-report [--sharps] [--flats] [--json] --which NOTE...\n"
    "       tonvista-report [--json] --list-scales\n"
    "       tonvista-report [--json] --name NOTE...\n"
    "       tonvista-report [--json] --degrees --scale \"TONIC NAME\"\n"
    "       tonvista-report [OPTION...] --batch < REQUESTS\n"
    "       tonvista-report -h | --help | --version\n"
    "\n"
    "Prints the notes of a scale and, for ten chord types, every root on which the\n"
    "chord can be built from the scale's notes alone. Lines end in CR LF. Each form\n"
    "also takes --chords, --symbols, --spell, --unicode and --names.\n"
    "\n"
    "  NOTE          a letter A to G in either case, optionally followed by # or b\n"
    "                (B# is C, Cb is B); no NOTE at all is the empty scale\n"
    "  --mask N      the scale as a number: bit 0 is C, bit 1 C#/Db ... bit 11 B;\n"
    "                0 to 4095, decimal or 0x hexadecimal (C major is 0xAB5)\n"
    "  --scale \"TONIC NAME\"\n"
    "                a scale by name, as in \"Bb harmonic minor\" or\n"
    "                \"f# major-pentatonic\" (any case; spaces or hyphens alike)\n"
    "  --which       instead of the report, every known scale on every tonic that\n"
    "                holds all the notes, one a line: the scales of exactly those\n"
    "                notes first, then by size, then by tonic from C\n"
    "  --list-scales every known scale: its names and its semitones above the tonic\n"
    "  --name        instead of the report, every chord the notes make (the first\n"
    "                note is the bass), best first: \"C/E  C major, first inversion\";\n"
    "                with none, the chords one note away\n"
    "  --degrees     instead of the report, for each degree of the scale its Roman\n"
    "                numeral, triad and seventh chord, spelled letter by letter\n"
    "  --chords LIST after the ten lines, a line for each chord type of LIST (comma-\n"
    "                separated: m7b5,sus4,add9) or of the whole catalogue (all)\n"
    "  --symbols STYLE\n"
    "                chord symbols in letters (Cdim7, the default) or symbolic (C\302\260" "7)\n"
    "  --spell STYLE plain (the report's sharps or flats, the default) or letters:\n"
    "                each letter once in the scale of --scale (F# major has E#)\n"
    "  --unicode     write sharps and flats as \342\231\257 \342\231\255 \360\235\204\252 \360\235\204\253\n"
    "  --names SYSTEM\n"
    "                note names in english (the default), german (Cis Es B H) or\n"
    "                latin (Do# Sib), for output and for the notes given\n"
    "  --sharps      spell the notes with sharps\n"
    "  --flats       spell the notes with flats\n"
    "                (both or neither: flats when the scale holds A#/Bb, else sharps)\n"
    "  --json        answer in JSON, one object a line\n"
    "  --batch       read requests from standard input, one a line, each the\n"
    "                arguments of one call (D E F# G A B C#, --mask 0xAB5,\n"
    "                --scale D dorian), and answer each; options given with --batch\n"
    "                apply to every line; a bad line is reported on standard error\n"
    "                with its number\n"
    "  -h, --help    show this help\n"
    "  --version     show the version\n"
    "\n"
    "Long options may be shortened to any unambiguous prefix; --mask=N works too.\n"
    "Exit status: 0 done, 1 output could not be written, 2 a bad argument or line.\n"
    "\n"
    "Examples: tonvista-report G A B C D E F#\n"
    "          tonvista-report --scale \"D dorian\" --json\n"
    "          tonvista-report --which C E G B\n"
    "          tonvista-report --name E G C\n"
    "          tonvista-report --scale \"A harmonic minor\" --degrees\n"
    "          tonvista-report --names german --scale \"Bb major\"\n";

// Writes all of `text` to standard output; a short write or a failed flush is an error.
void WriteOut(std::string_view text) {
  errno = 0;
  if (!WriteAll(stdout, text)) {
    const char* reason = errno ? std::strerror(errno) : "write error";
    std::fprintf(stderr, "%s: cannot write to standard output: %s\n", kProgram, reason);
    std::exit(kWriteFailed);
  }
}

// One request a line from standard input, each answered in turn. Answers are written in large
// pieces, and always before the program waits for more input, so a caller that writes one line
// and reads its answer is never left waiting.
int RunBatch(const std::vector<std::string>& options) {
  constexpr std::size_t kChunk = 1 << 16;
  std::string out;
  out.reserve(2 * kChunk);
  std::string line;
  long lineNumber = 0;
  bool anyFailed = false;
  const auto answer = [&](std::string_view text) {
    ++lineNumber;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    const ParsedReportArgs parsed = ParseRequestLine(text, options);
    if (parsed.request) {
      AppendAnswer(*parsed.request, out);
      if (out.size() >= kChunk) {
        WriteOut(out);
        out.clear();
      }
    } else {
      anyFailed = true;
      // Earlier answers first, so the message follows them on a shared terminal.
      WriteOut(out);
      out.clear();
      std::fprintf(stderr, "%s: line %ld: %s\n", kProgram, lineNumber, parsed.error.c_str());
    }
  };

  std::vector<char> buffer(kChunk);
  for (;;) {
    if (!out.empty()) {
      WriteOut(out);
      out.clear();
    }
    const ssize_t n = read(STDIN_FILENO, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "%s: cannot read standard input: %s\n", kProgram, std::strerror(errno));
      return kWriteFailed;
    }
    if (n == 0) break;
    std::string_view chunk(buffer.data(), static_cast<std::size_t>(n));
    for (std::size_t end; (end = chunk.find('\n')) != std::string_view::npos;) {
      if (line.empty()) {
        answer(chunk.substr(0, end));
      } else {
        line.append(chunk.substr(0, end));
        answer(line);
        line.clear();
      }
      chunk.remove_prefix(end + 1);
    }
    line.append(chunk);
  }
  if (!line.empty()) answer(line);  // a last line without its line feed
  WriteOut(out);
  return anyFailed ? kBadArguments : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const ParsedReportArgs parsed = ParseReportArgs(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.request) {
    // Bad arguments end the program with one line on standard error and nothing on standard
    // output.
    std::fprintf(stderr, "%s: %s\n", kProgram, parsed.error.c_str());
    return kBadArguments;
  }
  const ReportRequest& request = *parsed.request;
  switch (request.action) {
    case ReportAction::kHelp:
      WriteOut(kHelp);
      return 0;
    case ReportAction::kVersion:
      WriteOut(std::string(kProgram) + " " + PROJECT_VERSION + "\n" TONVISTA_COPYRIGHT "\n");
      return 0;
    case ReportAction::kBatch:
      return RunBatch(request.batchOptions);
    default: {
      std::string out;
      AppendAnswer(request, out);
      WriteOut(out);
      return 0;
    }
  }
}
