// The request API (api/Tonvista.h) for JavaScript, compiled to WebAssembly. index.mjs turns a
// call into the arguments of ask() and its JSON answer into objects and arrays.
#include <emscripten/bind.h>

#include <cmath>
#include <string>
#include <string_view>

#include "api/Tonvista.h"

namespace {

// One string crosses into WebAssembly, not one for each field (each crossing costs more than
// the answer): the question, scale, spelling, spell, chords, symbols and names, then the notes,
// each ended by a NUL, which no argument of tonvista-report can hold. `mask` is NaN for none.
// Returns the JSON answer, or a NUL and tonvista-report's message, which index.mjs throws. Built
// without exceptions: they would send every call through JavaScript.
std::string Ask(const std::string& fields, double mask, bool unicode) {
  std::string_view rest = fields;
  auto next = [&rest]() {
    const std::size_t end = rest.find('\0');
    const std::string_view field = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    return std::string(field);
  };
  tonvista::Request request;
  const std::string action = next();
  if (action == "report") {
    request.action = tonvista::Action::kReport;
  } else if (action == "which") {
    request.action = tonvista::Action::kWhich;
  } else if (action == "name") {
    request.action = tonvista::Action::kName;
  } else if (action == "degrees") {
    request.action = tonvista::Action::kDegrees;
  } else if (action == "listScales") {
    request.action = tonvista::Action::kListScales;
  } else {
    return std::string(1, '\0') + "'" + action + "' is not a question";
  }
  request.scale = next();
  request.spelling = next();
  request.spell = next();
  request.chords = next();
  request.symbols = next();
  request.names = next();
  while (!rest.empty()) request.notes.push_back(next());
  // index.mjs passes an integer; beyond 64 bits it is out of range all the same.
  if (!std::isnan(mask)) request.mask = static_cast<long long>(std::fmax(-9.2e18, std::fmin(9.2e18, mask)));
  request.unicode = unicode;
  std::string out;
  if (!tonvista::Answer(request, out)) out.insert(out.begin(), '\0');
  return out;
}

// The message for a text that holds a NUL, which cannot go through ask(): the API's own.
std::string Refuse(const std::string& text) {
  tonvista::Request request;
  request.notes = {text};
  std::string out;
  tonvista::Answer(request, out);
  return out;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tonvista) {
  emscripten::function("ask", &Ask);
  emscripten::function("refuse", &Refuse);
}
