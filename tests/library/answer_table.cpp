// Answers each request of a table (answers.json) through the C++ API, one line each: the JSON
// answer, or "error: " and the message. test_same_answers.py compares them with the others.
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "api/Tonvista.h"

namespace {

// Throws on an unknown call. main calls this outside its try block, so a bad table ends the run
// instead of printing an "error: " line.
tonvista::Action ActionNamed(const std::string& call) {
  if (call == "report") return tonvista::Action::kReport;
  if (call == "which") return tonvista::Action::kWhich;
  if (call == "name") return tonvista::Action::kName;
  if (call == "degrees") return tonvista::Action::kDegrees;
  if (call == "list_scales") return tonvista::Action::kListScales;
  throw std::runtime_error("unknown call " + call);
}

// The contains test must come first: operator[] on a const json object may not be given a missing
// key.
std::string Text(const nlohmann::json& row, const char* key) {
  return row.contains(key) ? row[key].get<std::string>() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: answer_table TABLE.json\n";
    return 2;
  }
  std::ifstream file(argv[1]);
  // A file that can't be opened reads as empty input, so parse throws here.
  const nlohmann::json table = nlohmann::json::parse(file);
  for (const nlohmann::json& row : table) {
    const nlohmann::json& ask = row["ask"];
    tonvista::Request request;
    request.action = ActionNamed(row["call"].get<std::string>());
    // An absent key keeps the default set by Request, whereas fields filled through Text become
    // empty.
    if (ask.contains("notes")) request.notes = ask["notes"].get<std::vector<std::string>>();
    if (ask.contains("mask")) request.mask = ask["mask"].get<long long>();
    request.scale = Text(ask, "scale");
    if (ask.contains("spelling")) request.spelling = ask["spelling"].get<std::string>();
    request.spell = Text(ask, "spell");
    if (ask.contains("chords")) {
      for (const nlohmann::json& chord : ask["chords"]) {
        // Joins with commas: ["C", "G7"] becomes "C,G7".
        if (!request.chords.empty()) request.chords += ',';
        request.chords += chord.get<std::string>();
      }
    }
    request.symbols = Text(ask, "symbols");
    request.names = Text(ask, "names");
    request.unicode = ask.value("unicode", false);
    try {
      // Answer returns or throws before anything is written, so a refused request leaves no
      // partial line.
      std::cout << tonvista::Answer(request) << '\n';
    } catch (const tonvista::RequestError& error) {
      std::cout << "error: " << error.what() << '\n';
    }
  }
  // Failed writes leave the stream in a failed state, giving exit code 1.
  return std::cout.flush() ? 0 : 1;
}
