// The request API (api/Tonvista.h) for JavaScript, compiled to WebAssembly. index.mjs turns a
// call into the plain object read here, and the JSON answer into objects and arrays.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cmath>
#include <string>

#include "api/Tonvista.h"

using emscripten::val;

namespace {

std::string Text(const val& options, const char* key) {
  const val value = options[key];
  return value.isUndefined() || value.isNull() ? std::string() : value.as<std::string>();
}

// {json: "..."} or {error: "the command line's message"}: index.mjs throws the error, so no
// C++ exception has to cross into JavaScript.
val Ask(const std::string& action, const val& options) {
  val result = val::object();
  try {
    tonvista::Request request;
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
      throw tonvista::RequestError("'" + action + "' is not a question");
    }
    request.notes = emscripten::vecFromJSArray<std::string>(options["notes"]);
    const val mask = options["mask"];
    // index.mjs passes an integer; beyond 64 bits it is out of range all the same.
    if (!mask.isNull() && !mask.isUndefined()) {
      request.mask = static_cast<long long>(std::fmax(-9.2e18, std::fmin(9.2e18, mask.as<double>())));
    }
    request.scale = Text(options, "scale");
    request.spelling = Text(options, "spelling");
    request.spell = Text(options, "spell");
    request.chords = Text(options, "chords");
    request.symbols = Text(options, "symbols");
    request.names = Text(options, "names");
    request.unicode = options["unicode"].as<bool>();
    result.set("json", tonvista::Answer(request));
  } catch (const tonvista::RequestError& error) {
    result.set("error", std::string(error.what()));
  }
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tonvista) { emscripten::function("ask", &Ask); }
