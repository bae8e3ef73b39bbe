// What tonvista-report is asked: its command line, or one line of a --batch, parsed into a
// request or one error line. Plain functions, so the program, its tests and a fuzz target call
// the same code.
//
// API (library tonvista_report_core):
//   ParseReportArgs(args)            the arguments after the program's name -> request or error
//   SplitRequestLine(line)           a --batch line -> its words (quotes group words) or error
//   ParseRequestLine(line, options)  a --batch line, with the options given with --batch before
//                                    its own words -> request or error
// An error is always one line in the user's words: no program name, no line end, every
// argument it quotes shown with its control characters escaped (EscapeControlChars).
// The parser uses getopt_long, whose state is global: call these from one thread at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/ChordCatalogue.h"
#include "analysis/NoteNames.h"
#include "analysis/PitchClassSet.h"
#include "analysis/ScaleCatalogue.h"

enum class ReportAction {
  kReport,      // the 13-line report of `set`
  kWhich,       // every catalogue scale that holds `set`
  kListScales,  // the catalogue
  kName,        // every reading of `notes` as a chord, the first note the bass
  kDegrees,     // the chords of every degree of `scale`
  kBatch,       // one request a line on standard input
  kHelp,
  kVersion,
};

struct ReportRequest {
  ReportAction action = ReportAction::kReport;
  PitchClassSet set = 0;                // the notes, from NOTE..., --mask or --scale
  Accidental override = kNoAccidental;  // from --sharps and --flats, both or neither: none
  bool json = false;
  std::optional<ScaleName> scale;       // when the notes came from --scale
  std::vector<SpelledNote> notes;       // the NOTEs as given, in order (--name's bass first)
  std::vector<const ChordKind*> chords;  // --chords: report lines after the ten
  SymbolStyle symbols = SymbolStyle::kLetters;  // --symbols
  bool letters = false;                 // --spell letters: spell `scale` letter by letter
  NameStyle names;                      // --names and --unicode
  std::vector<std::string> batchOptions;  // kBatch: the options every line starts with
};

struct ParsedReportArgs {
  std::optional<ReportRequest> request;  // empty when the arguments are wrong
  std::string error;                     // then: why, in one line
};

ParsedReportArgs ParseReportArgs(const std::vector<std::string>& args);

struct SplitWords {
  std::optional<std::vector<std::string>> words;  // empty when the line cannot be split
  std::string error;
};

// Words are separated by spaces and tabs; '...' and "..." keep what they hold as one word (or
// part of one: --scale="D dorian"), with no escapes inside.
SplitWords SplitRequestLine(std::string_view line);

// A request line gives a report, --which, --list-scales, --name or --degrees; --batch, --help
// and --version are errors there. `options` are words such as "--json" or "--chords=all".
ParsedReportArgs ParseRequestLine(std::string_view line, const std::vector<std::string>& options);
