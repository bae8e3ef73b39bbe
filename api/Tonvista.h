// The analysis for other programs: every question tonvista-report answers (the report of a
// scale, which scales hold some notes, the names of a chord, the chords of a scale's degrees, the
// scale catalogue), asked with plain values and answered as one JSON object with the fields of
// `tonvista-report --json`, byte for byte. The Python module and the JavaScript package are thin
// layers over these two functions.
//
// Stable surface (library tonvista::analysis, header <api/Tonvista.h>):
//   tonvista::Request         what to ask, field by field (the command line's options)
//   tonvista::Answer(request) the JSON object, without a line end; throws tonvista::RequestError
//   tonvista::Answer(req, out) the same without exceptions: true and the JSON, or false and why
//   tonvista::Arguments(req)  the tonvista-report words that ask the same
// Safe to call from several threads: the command-line parser underneath keeps global state, so
// requests are answered one at a time.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tonvista {

enum class Action {
  kReport,      // the report of the notes, --mask or --scale
  kWhich,       // every catalogue scale that holds the notes
  kName,        // every reading of the notes as a chord, the first note the bass
  kDegrees,     // the chords of every degree of --scale
  kListScales,  // the scale catalogue
};

struct Request {
  Action action = Action::kReport;
  std::vector<std::string> notes;  // "F", "Bb", "C#"; in --names' system when that is given
  std::optional<long long> mask;   // bits 0 (C) to 11 (B)
  std::string scale;               // "D dorian"; empty: none
  std::string spelling = "auto";   // auto (by the notes' own rule), sharps, flats, letters
  std::string spell;               // plain or letters (as --spell); empty: not given
  std::string chords;              // "all" or chord types separated by commas; empty: none
  std::string symbols;             // letters or symbolic; empty: the default
  std::string names;               // english, german or latin; empty: the default
  bool unicode = false;            // sharp and flat signs as Unicode characters
};

// Why a request cannot be answered: the message tonvista-report prints, without its program name.
class RequestError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The words to give tonvista-report for the same answer (with --json added by Answer). Throws
// RequestError for a spelling that is none of auto, sharps, flats and letters, and for text
// that holds a NUL character (no command line can).
std::vector<std::string> Arguments(const Request& request);

// The answer as one JSON object, as `tonvista-report --json` prints it but without its line end.
std::string Answer(const Request& request);

// The same for builds without exceptions (the WebAssembly one: exceptions there cost every call
// a detour through JavaScript): true with the JSON object in `out`, or false with the message.
bool Answer(const Request& request, std::string& out);

}  // namespace tonvista
