#include "api/Tonvista.h"

#include <mutex>

#include "cli/ReportAnswer.h"
#include "cli/ReportArgs.h"

namespace tonvista {

std::vector<std::string> Arguments(const Request& request) {
  std::vector<std::string> words;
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
    throw RequestError("spelling '" + request.spelling +
                       "' is not a spelling (accepted: auto, sharps, flats, letters)");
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
  return words;
}

std::string Answer(const Request& request) {
  std::vector<std::string> words = {"--json"};
  std::vector<std::string> asked = Arguments(request);
  words.insert(words.end(), asked.begin(), asked.end());
  // getopt's state is global: one request at a time.
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  ParsedReportArgs parsed = ParseReportArgs(words);
  if (!parsed.request) throw RequestError(parsed.error);
  std::string out;
  AppendAnswer(*parsed.request, out);
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace tonvista
