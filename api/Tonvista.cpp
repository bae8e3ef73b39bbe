#include "api/Tonvista.h"

#include <mutex>

#include "text/TextEscape.h"
#include "cli/ReportAnswer.h"
#include "cli/ReportArgs.h"

namespace tonvista {

namespace {

// Appends the words of `request` to `words`; the message when it cannot be asked, else empty.
std::string AppendWords(const Request& request, std::vector<std::string>& words) {
  // A command line cannot hold a NUL: the parser would read such a word cut short, and answer
  // for text other than the caller's.
  for (const std::string* text : {&request.scale, &request.spelling, &request.spell, &request.chords,
                                  &request.symbols, &request.names}) {
    if (text->find('\0') != std::string::npos) return Quoted(*text) + " holds a NUL character";
  }
  for (const std::string& note : request.notes) {
    if (note.find('\0') != std::string::npos) return Quoted(note) + " holds a NUL character";
  }
  switch (request.action) {
    case Action::kReport:
      break;
    case Action::kWhich:
      words.emplace_back("--which");
      break;
    case Action::kName:
      words.emplace_back("--name");
      break;
    case Action::kDegrees:
      words.emplace_back("--degrees");
      break;
    case Action::kListScales:
      words.emplace_back("--list-scales");
      break;
  }
  if (request.spelling == "sharps") {
    words.emplace_back("--sharps");
  } else if (request.spelling == "flats") {
    words.emplace_back("--flats");
  } else if (request.spelling == "letters") {
    words.emplace_back("--spell=letters");
  } else if (request.spelling != "auto" && !request.spelling.empty()) {
    return "spelling '" + request.spelling + "' is not a spelling (accepted: auto, sharps, flats, letters)";
  }
  // Values go in the same word as their option, so none is read as an option of its own.
  if (request.mask) words.push_back("--mask=" + std::to_string(*request.mask));
  if (!request.scale.empty()) words.push_back("--scale=" + request.scale);
  if (!request.spell.empty()) words.push_back("--spell=" + request.spell);
  if (!request.chords.empty()) words.push_back("--chords=" + request.chords);
  if (!request.symbols.empty()) words.push_back("--symbols=" + request.symbols);
  if (!request.names.empty()) words.push_back("--names=" + request.names);
  if (request.unicode) words.emplace_back("--unicode");
  // After "--" a note that starts with '-' is a note, and gets the CLI's message about notes.
  if (!request.notes.empty()) {
    words.emplace_back("--");
    words.insert(words.end(), request.notes.begin(), request.notes.end());
  }
  return {};
}

}  // namespace

std::vector<std::string> Arguments(const Request& request) {
  std::vector<std::string> words;
  if (std::string error = AppendWords(request, words); !error.empty()) throw RequestError(error);
  return words;
}

bool Answer(const Request& request, std::string& out) {
  out.clear();
  std::vector<std::string> words = {"--json"};
  if (std::string error = AppendWords(request, words); !error.empty()) {
    out = std::move(error);
    return false;
  }
  // getopt's state is global: one request at a time.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  ParsedReportArgs parsed = ParseReportArgs(words);
  if (!parsed.request) {
    out = std::move(parsed.error);
    return false;
  }
  AppendAnswer(*parsed.request, out);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return true;
}

std::string Answer(const Request& request) {
  std::string out;
  if (!Answer(request, out)) throw RequestError(out);
  return out;
}

}  // namespace tonvista
