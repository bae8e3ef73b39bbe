// tonvista-report's parsers: any argument list, and any --batch line, either parses or gives one
// clean line; a parsed report is always the 13 lines of CR LF text and one per extra chord type
// (or one JSON line), and every other answer in JSON is one line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzArgs.h"
#include "FuzzCheck.h"
#include "cli/ReportAnswer.h"
#include "cli/ReportArgs.h"

namespace {

void CheckAnswer(const ParsedReportArgs& parsed) {
  if (!parsed.request) {
    FUZZ_CHECK(IsOneCleanLine(parsed.error), "not one clean line: \"%s\"", parsed.error.c_str());
    return;
  }
  const ReportRequest& r = *parsed.request;
  if (r.action == ReportAction::kBatch || r.action == ReportAction::kHelp || r.action == ReportAction::kVersion) return;
  std::string out;
  AppendAnswer(r, out);
  if (r.json) {
    FUZZ_CHECK(!out.empty() && out.back() == '\n' && out.find('\n') == out.size() - 1, "JSON is not one line");
    return;
  }
  if (r.action != ReportAction::kReport) return;
  std::size_t lines = 0, at = 0;
  while ((at = out.find("\r\n", at)) != std::string::npos) ++lines, at += 2;
  FUZZ_CHECK(lines == 13 + r.chords.size(), "the report has %zu lines", lines);
  FUZZ_CHECK(out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0, "the report does not end a line");
  for (std::size_t i = 0; i < out.size(); ++i)
    FUZZ_CHECK(out[i] != '\n' || (i > 0 && out[i - 1] == '\r'), "a bare LF in the report");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = FuzzArguments(data, size);
  CheckAnswer(ParseReportArgs(args));
  // The first argument as a --batch line, the rest as the options given with --batch.
  if (!args.empty()) {
    const std::vector<std::string> options(args.begin() + 1, args.end());
    CheckAnswer(ParseRequestLine(args.front(), options));
    const SplitWords split = SplitRequestLine(args.front());
    if (!split.words) FUZZ_CHECK(IsOneCleanLine(split.error), "not one clean line: \"%s\"", split.error.c_str());
  }
  return 0;
}
