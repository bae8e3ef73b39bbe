// The parser of tonvista-report's arguments and batch lines, called as plain functions (as a
// fuzz target calls them), apart from the program.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/ReportArgs.h"

namespace {

// The facts of a parse, comparable as a whole: the request, or its error.
std::string Facts(const ParsedReportArgs& parsed) {
  // A failed parse is reduced to its error text, so comparing facts compares the wording of errors
  // too.
  if (!parsed.request) return "error: " + parsed.error;
  const ReportRequest& r = *parsed.request;
  std::string facts = "action " + std::to_string(static_cast<int>(r.action)) + ", set " +
                      std::to_string(r.set) + ", override " + std::to_string(r.override) +
                      (r.json ? ", json" : "");
  if (r.scale) facts += ", scale on " + std::to_string(r.scale->tonic) + " " + std::string(r.scale->type->names[0]);
  // The options kept for a batch are listed in order, so a lost or reordered one changes the
  // string.
  for (const std::string& option : r.batchOptions) facts += ", batch " + option;
  return facts;
}

TEST(ReportArgs, EachCallStartsAfreshWhateverTheOneBeforeLeftBehind) {
  // getopt keeps its place in globals: a parse that stops inside "-hh" or on an error must not
  // leak into the next one.
  const std::vector<std::vector<std::string>> calls = {
      {"-hh"}, {"--mask", "0xAB5"}, {"--sh", "--bogus", "C"}, {"--flats", "C", "E", "G"},
      {"--mask"}, {"D", "F#", "A"}, {"--scale", "D", "dorian", "--json"}, {"--s"}, {"-h"},
  };
  std::vector<std::string> first, again;
  for (const auto& call : calls) first.push_back(Facts(ParseReportArgs(call)));
  // The second round runs the calls backwards, so they follow different neighbours than in the
  // first. Inserting each result at the front restores the original order for the comparison.
  for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
    again.insert(again.begin(), Facts(ParseReportArgs(*call)));
  }
  EXPECT_EQ(first, again);
  // A set has bit n for the note n semitones above C, and 0xAB5 is 2741.
  EXPECT_EQ(first[1], "action 0, set 2741, override 0");
  // C, E and G are bits 0, 4 and 7: 1 + 16 + 128 = 145. The override is non-zero here because of
  // --flats.
  EXPECT_EQ(first[3], "action 0, set 145, override 98");
  // D, F# and A are bits 2, 6 and 9: 4 + 64 + 512 = 580.
  EXPECT_EQ(first[5], "action 0, set 580, override 0");
  // D dorian has the same notes as C major, hence the same 2741 as the mask above.
  EXPECT_EQ(first[6], "action 0, set 2741, override 0, json, scale on 2 dorian");
}

TEST(ReportArgs, OptionsGivenWithBatchCountAsIfAtTheStartOfEachLine) {
  const std::vector<std::vector<std::string>> outers = {
      {}, {"--json"}, {"--flats"}, {"--sharps", "--flats"}, {"--which"}, {"--list-scales"},
      {"--json", "--sharps", "--which"},
  };
  const std::vector<std::string> lines = {
      "", "C E G", "--mask 0x6B5", "--scale 'Bb harmonic minor'", "--sharps --scale D dorian",
      "--which C E", "--list-scales", "H", "--flats --mask=4096", "--batch", "--json",
  };
  // Each outer list is tried with each line in two ways: joined into one call, and as a batch
  // whose kept options are applied to the line.
  for (const auto& outer : outers) {
    std::vector<std::string> asBatch = outer;
    asBatch.push_back("--batch");
    const ParsedReportArgs batch = ParseReportArgs(asBatch);
    ASSERT_TRUE(batch.request) << batch.error;
    ASSERT_EQ(batch.request->action, ReportAction::kBatch);
    for (const std::string& line : lines) {
      std::vector<std::string> call = outer;
      const SplitWords split = SplitRequestLine(line);
      ASSERT_TRUE(split.words) << line;
      // The outer options go first and the line's words after them, the order that the batch has
      // to reproduce.
      call.insert(call.end(), split.words->begin(), split.words->end());
      const ParsedReportArgs alone = ParseReportArgs(call);
      const ParsedReportArgs inBatch = ParseRequestLine(line, batch.request->batchOptions);
      // A line holding --batch makes the joined call a valid batch, so the two ways must differ
      // here: as a request line it has to be refused.
      if (alone.request && alone.request->action == ReportAction::kBatch) {
        EXPECT_FALSE(inBatch.request) << line;  // --batch is no request
      } else {
        // Lines that fail are compared as well, such as H or the mask 4096, one above the largest
        // set of twelve bits.
        EXPECT_EQ(Facts(inBatch), Facts(alone)) << "line '" << line << "' after " << outer.size() << " options";
      }
    }
  }
}

TEST(ReportArgs, RequestLinesSplitLikeAShellWithQuotes) {
  // A line and the words it must split into. Quotes may start inside a word and join its parts,
  // the other kind of quote is plain text between them, and an empty pair still counts as a word.
  struct Case {
    std::string line;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {" \t ", {}},
      {"C  E\tG ", {"C", "E", "G"}},
      {"--scale 'D dorian'", {"--scale", "D dorian"}},
      {"--scale=\"Bb harmonic minor\" --flats", {"--scale=Bb harmonic minor", "--flats"}},
      {"a'b c'd", {"ab cd"}},
      {"'' \"\"", {"", ""}},
      {"\"it's\"", {"it's"}},
      {"'\"'", {"\""}},
  };
  for (const Case& c : cases) {
    const SplitWords split = SplitRequestLine(c.line);
    ASSERT_TRUE(split.words) << c.line;
    EXPECT_EQ(*split.words, c.words) << c.line;
  }
  // A quote left open is an error wherever it starts, even after an earlier pair was closed.
  for (const std::string bad : {"'", "C \"E", "a'b", "'x' \"y"}) {
    const SplitWords split = SplitRequestLine(bad);
    EXPECT_FALSE(split.words) << bad;
    EXPECT_NE(split.error.find("is never closed"), std::string::npos) << split.error;
    // The request parser must pass the failed split on as a refusal, not parse the words before
    // the quote.
    EXPECT_FALSE(ParseRequestLine(bad, {}).request);
  }
}

}  // namespace
