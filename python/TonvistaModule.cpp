// tonvista._tonvista: the request API (api/Tonvista.h) for Python. The package around it
// (tonvista/__init__.py) turns keywords into a request and the JSON answer into dicts and lists.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>
#include <string>
#include <vector>

#include "api/Tonvista.h"

namespace py = pybind11;

namespace {

tonvista::Action ActionNamed(const std::string& name) {
  if (name == "report") return tonvista::Action::kReport;
  if (name == "which") return tonvista::Action::kWhich;
  if (name == "name") return tonvista::Action::kName;
  if (name == "degrees") return tonvista::Action::kDegrees;
  if (name == "list_scales") return tonvista::Action::kListScales;
  throw tonvista::RequestError("'" + name + "' is not a question");
}

std::string Ask(const std::string& action, const std::vector<std::string>& notes,
                std::optional<long long> mask, const std::string& scale, const std::string& spelling,
                const std::string& spell, const std::string& chords, const std::string& symbols,
                const std::string& names, bool unicode) {
  tonvista::Request request;
  request.action = ActionNamed(action);
  request.notes = notes;
  request.mask = mask;
  request.scale = scale;
  request.spelling = spelling;
  request.spell = spell;
  request.chords = chords;
  request.symbols = symbols;
  request.names = names;
  request.unicode = unicode;
  // Answers take microseconds, but other threads need not wait for them.
  py::gil_scoped_release release;
  return tonvista::Answer(request);
}

}  // namespace

PYBIND11_MODULE(_tonvista, module) {
  module.doc() = "The analysis of tonvista; use the functions of the tonvista package.";
  // RequestError is a std::invalid_argument, which pybind11 raises as ValueError.
  module.def("ask", &Ask, py::arg("action"), py::arg("notes"), py::arg("mask"), py::arg("scale"),
             py::arg("spelling"), py::arg("spell"), py::arg("chords"), py::arg("symbols"),
             py::arg("names"), py::arg("unicode"),
             "The JSON answer of tonvista-report --json to one request.");
}
