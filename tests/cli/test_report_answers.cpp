// What tonvista-report answers: JSON beside the text, --which beside a search done here, the
// catalogue, and batches of good and bad lines. Each case runs the program as a process.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analysis/AnalysisReport.h"
#include "RunReport.h"
#include "analysis/ScaleCatalogue.h"

namespace {

using namespace tonvista_test;
using nlohmann::json;

// Checks the report program's answers by reaching the same result in two ways: JSON against text,
// a named scale against its notes as a mask, a search against a trial done here, a batch line
// against a single call. Where many note sets are tried they go in as one batch, and answers are
// matched to requests by position. Split cuts the outputs; it keeps empty parts in the middle but
// yields none after a final separator, so the parts count the lines. The last case drives its own
// pipes, because RunReport returns only after the program has ended.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The names after a report line's label: "Major:   C F G" gives C, F, G.
std::vector<std::string> NamesAfterLabel(const std::string& line, const std::string& label) {
  EXPECT_EQ(line.rfind(label + ":  ", 0), 0u) << line;
  std::vector<std::string> names;
  // The label, its colon and two spaces are cut off. In "Major:   C F G" that is 5 + 3 characters,
  // leaving " C F G", whose leading space gives an empty word that is dropped here.
  for (const std::string& word : Split(line.substr(label.size() + 3), ' ')) {
    if (!word.empty()) names.push_back(word);
  }
  return names;
}

// One request line for each of the 4096 sets of twelve notes, in rising order, so line n asks for
// mask n. Non-empty options must end in a space, since they are put straight before --mask.
std::string Requests(const std::string& options) {
  std::string lines;
  for (int mask = 0; mask < 4096; ++mask) lines += options + "--mask " + std::to_string(mask) + "\n";
  return lines;
}

TEST(ReportAnswers, JsonSaysWhatTheTextSaysForEverySet) {
  for (const std::string options : {"", "--sharps ", "--flats "}) {
    const Outcome text = RunReport({"--batch"}, "", Requests(options));
    const Outcome jsonLines = RunReport({"--batch", "--json"}, "", Requests(options));
    ASSERT_EQ(text.exitStatus, 0) << text.err;
    ASSERT_EQ(jsonLines.exitStatus, 0) << jsonLines.err;
    // Thirteen CR LF lines a report; one JSON object a line.
    std::vector<std::string> lines = Split(text.out, '\n');
    const std::vector<std::string> objects = Split(jsonLines.out, '\n');
    ASSERT_EQ(lines.size(), 13u * 4096) << options;
    ASSERT_EQ(objects.size(), 4096u) << options;
    // Split cuts at the line feed only, so the carriage return is checked and removed before lines
    // are compared.
    for (std::string& line : lines) {
      ASSERT_EQ(line.back(), '\r');
      line.pop_back();
    }
    for (int mask = 0; mask < 4096; ++mask) {
      const json answer = json::parse(objects[mask]);
      const std::string* report = &lines[13 * static_cast<std::size_t>(mask)];
      ASSERT_EQ(answer["mask"], mask);
      ASSERT_EQ(answer["notes"], json(NamesAfterLabel(report[0], "Scale"))) << mask;
      ASSERT_EQ(report[1], "");
      ASSERT_EQ(report[2], "Chords");
      ASSERT_EQ(answer["chords"].size(), 10u);
      for (std::size_t i = 0; i < 10; ++i) {
        const json& chord = answer["chords"][i];
        const std::string label = chord["label"];
        // The label comes from the JSON, so this holds the text to the same chord order and labels
        // as well as the same roots.
        ASSERT_EQ(chord["roots"], json(NamesAfterLabel(report[3 + i], label))) << mask;
      }
      // The spelling named is the one the names show, and the one asked for.
      const std::string spelling = answer["spelling"];
      const std::string all = report[0] + report[3] + report[12];
      if (options == "--sharps ") {
        ASSERT_EQ(spelling, "sharps");
      }
      if (options == "--flats ") {
        ASSERT_EQ(spelling, "flats");
      }
      // The search covers whole lines, labels included, so it relies on the labels of the scale
      // line and of the first and last chord lines having no 'b' or '#' of their own.
      ASSERT_EQ(all.find(spelling == "flats" ? '#' : 'b'), std::string::npos) << objects[mask];
    }
  }
}

TEST(ReportAnswers, AScaleByNameIsTheReportOfItsNotesWithItsName) {
  // Every name of every catalogue scale on every tonic, beside the same notes as a mask.
  static const char* const kTonics[] = {"C", "Db", "D", "D#", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
  // byName, byMask and asked grow together, one entry a request, so index i means the same scale
  // in all three.
  std::string byName, byMask;
  std::vector<std::pair<int, std::string>> asked;  // tonic, the scale's first name
  for (const ScaleType& type : ScaleCatalogue()) {
    for (int tonic = 0; tonic < 12; ++tonic) {
      for (std::string_view name : type.Names()) {
        // The quotes keep a name of several words, such as harmonic minor, together as one
        // argument.
        byName += "--scale " + std::string(kTonics[tonic]) + " '" + std::string(name) + "'\n";
        int mask = 0;
        for (int s = 0; s < 12; ++s) {
          // Bit s of a shape is the note s semitones above the tonic, and the remainder wraps it
          // into the octave. Major is 0 2 4 5 7 9 11; on D (2) its 11 becomes 13 % 12 = 1, which
          // is C#.
          if (type.shape & (1 << s)) mask |= 1 << ((tonic + s) % 12);
        }
        byMask += "--mask " + std::to_string(mask) + "\n";
        // Whichever name was asked for, the answer must carry the first one: ionian comes back as
        // major.
        asked.emplace_back(tonic, type.names[0]);
      }
    }
  }
  const Outcome named = RunReport({"--batch", "--json"}, "", byName);
  const Outcome masked = RunReport({"--batch", "--json"}, "", byMask);
  ASSERT_EQ(named.exitStatus, 0) << named.err;
  const std::vector<std::string> a = Split(named.out, '\n'), b = Split(masked.out, '\n');
  ASSERT_EQ(a.size(), asked.size());
  ASSERT_EQ(b.size(), asked.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    json withName = json::parse(a[i]);
    const json scale = withName["scale"];
    // Tonics are compared as note numbers, so an answer that spells Db as C# still matches.
    EXPECT_EQ(*ParseNoteName(scale["tonic"].get<std::string>()), asked[i].first) << a[i];
    EXPECT_EQ(scale["name"], asked[i].second) << a[i];
    // With the scale entry gone, everything left, spelling and chords included, must equal the
    // answer to the bare mask.
    withName.erase("scale");
    EXPECT_EQ(withName, json::parse(b[i])) << a[i];
  }
}

// One scale found for a set of notes, with its tonic as a number from 0 to 11. The defaulted
// comparison lets whole lists be checked at once, order included.
struct Match {
  int tonic;
  std::string scale;
  int mask;
  bool operator==(const Match&) const = default;
};

// Every catalogue scale on every tonic, tried one by one against the notes, in the order asked
// for: the notes themselves first, then by size, by tonic, by place in the catalogue.
std::vector<Match> BruteForceWhich(int notes) {
  // A match with its sort keys, compared in the order other, size, tonic, place. false sorts
  // before true, so a scale made of exactly the asked notes comes ahead of larger ones.
  struct Found {
    bool other;
    int size;
    int tonic;
    std::size_t place;
    Match match;
  };
  std::vector<Found> found;
  const auto catalogue = ScaleCatalogue();
  for (std::size_t place = 0; place < catalogue.size(); ++place) {
    for (int tonic = 0; tonic < 12; ++tonic) {
      int set = 0;
      for (int semitone = 0; semitone < 12; ++semitone) {
        if (catalogue[place].shape & (1 << semitone)) set |= 1 << ((tonic + semitone) % 12);
      }
      // Keeps a scale only if it holds every asked note; it may hold more. For notes 0 nothing is
      // ruled out, so each scale on each tonic is a match.
      if ((set & notes) != notes) continue;
      found.push_back({set != notes, std::popcount(static_cast<unsigned>(set)), tonic, place,
                       {tonic, std::string(catalogue[place].names[0]), set}});
    }
  }
  // No two entries share both tonic and place, so the order is fully settled although std::sort is
  // not stable.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return std::tie(a.other, a.size, a.tonic, a.place) < std::tie(b.other, b.size, b.tonic, b.place);
  });
  std::vector<Match> matches;
  for (const Found& f : found) matches.push_back(f.match);
  return matches;
}

TEST(ReportAnswers, WhichFindsWhatATrialOfEveryScaleFinds) {
  const Outcome r = RunReport({"--batch", "--which", "--json"}, "", Requests(""));
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const std::vector<std::string> objects = Split(r.out, '\n');
  ASSERT_EQ(objects.size(), 4096u);
  for (int mask = 0; mask < 4096; ++mask) {
    const json answer = json::parse(objects[mask]);
    ASSERT_EQ(answer["mask"], mask);
    std::vector<Match> got;
    for (const json& m : answer["matches"]) {
      const int tonic = *ParseNoteName(m["tonic"].get<std::string>());
      int notes = 0;
      for (const json& note : m["notes"]) notes |= 1 << *ParseNoteName(note.get<std::string>());
      // The note names are turned back into bits, so names and mask within one match must agree
      // too.
      ASSERT_EQ(notes, m["mask"]) << objects[mask];
      got.push_back({tonic, m["scale"], m["mask"]});
    }
    // Compares the order as well as the contents, so a change in how matches are ranked fails
    // here.
    ASSERT_EQ(got, BruteForceWhich(mask)) << "mask " << mask;
  }
}

TEST(ReportAnswers, WhichAsTextIsOneMatchALine) {
  const Outcome text = RunReport({"--which", "C", "E", "G", "B"});
  const Outcome answer = RunReport({"--json", "--which", "C", "E", "G", "B"});
  ASSERT_EQ(text.exitStatus, 0);
  // The expected text is rebuilt from the JSON answer. The fixed lines further down then pin real
  // content, which two outputs wrong in the same way would miss.
  std::string expected;
  const json parsed = json::parse(answer.out);
  for (const json& m : parsed["matches"]) {
    expected += m["tonic"].get<std::string>() + " " + m["scale"].get<std::string>() + ":";
    for (const json& note : m["notes"]) expected += " " + note.get<std::string>();
    expected += "\n";
  }
  EXPECT_EQ(text.out, expected);
  // Hirajoshi comes first because its five notes are fewer than the seven of C major. The notes
  // are listed upwards from C, not from the tonic E.
  EXPECT_EQ(text.out.substr(0, text.out.find('\n') + 1), "E hirajoshi: C E F# G B\n");
  // The line feeds on both sides make this match a whole line, not part of a longer one.
  EXPECT_NE(text.out.find("\nC major: C D E F G A B\n"), std::string::npos);
  EXPECT_NE(text.out.find("\nE hungarian minor: C Eb E Gb G Bb B\n"), std::string::npos);
}

TEST(ReportAnswers, ListScalesShowsTheCatalogueAsTextAndJson) {
  const Outcome text = RunReport({"--list-scales"});
  const Outcome answer = RunReport({"--list-scales", "--json"});
  ASSERT_EQ(text.exitStatus, 0);
  ASSERT_EQ(answer.exitStatus, 0);
  const json scales = json::parse(answer.out)["scales"];
  const auto catalogue = ScaleCatalogue();
  ASSERT_EQ(scales.size(), catalogue.size());
  std::string expected;
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    std::string names, semitones;
    int shape = 0;
    for (const json& name : scales[i]["names"]) names += (names.empty() ? "" : ", ") + name.get<std::string>();
    for (const json& s : scales[i]["semitones"]) {
      semitones += " " + std::to_string(s.get<int>());
      // Semitones become bits again, so 0 2 4 5 7 9 11 gives 0xAB5, to be compared with the
      // catalogue's own shape.
      shape |= 1 << s.get<int>();
    }
    EXPECT_EQ(shape, catalogue[i].shape) << names;
    expected += names + ":" + semitones + "\n";
  }
  EXPECT_EQ(text.out, expected);
  EXPECT_EQ(text.out.substr(0, text.out.find('\n')), "major, ionian: 0 2 4 5 7 9 11");
}

TEST(ReportAnswers, ABatchAnswersEachGoodLineAsOneCallWouldAndNamesEachBadLine) {
  // An empty call means two things, told apart by good: a good line is then run as a call without
  // arguments, while for a bad line no single call is run.
  struct Line {
    std::string text;                // as written in the batch
    std::vector<std::string> call;   // the same request as one call's arguments
    bool good;
  };
  const std::vector<Line> lines = {
      {"D E F# G A B C#", {"D", "E", "F#", "G", "A", "B", "C#"}, true},
      {"H", {"H"}, false},
      {"--mask 0xAB5\r", {"--mask", "0xAB5"}, true},  // a CR LF line end
      {"--scale D dorian", {"--scale", "D dorian"}, true},
      {"  --scale  'Bb harmonic minor'  --flats", {"--scale", "Bb harmonic minor", "--flats"}, true},
      {"--scale D dorain", {"--scale", "D dorain"}, false},
      {"", {}, true},  // the empty scale, as a call without notes
      {"--json --scale=\"f# major pentatonic\"", {"--json", "--scale", "f# major pentatonic"}, true},
      {"--help", {}, false},
      {"--batch", {}, false},
      {"--scale \"D dorian", {}, false},
      {"C\x1b[2J", {"C\x1b[2J"}, false},
      {"--which C E G B", {"--which", "C", "E", "G", "B"}, true},
      {"--list-scales --json", {"--list-scales", "--json"}, true},
      {"--flats C E G", {"--flats", "C", "E", "G"}, true},  // the last line, without its line feed
  };
  std::string input;
  // The address comparison finds the last element, which gets no line feed, so the batch must also
  // answer an unfinished last line.
  for (const Line& line : lines) input += line.text + (&line == &lines.back() ? "" : "\n");
  for (const std::string outer : {"", "--sharps"}) {
    const std::vector<std::string> batch =
        outer.empty() ? std::vector<std::string>{"--batch"} : std::vector<std::string>{outer, "--batch"};
    const Outcome r = RunReport(batch, "", input);
    EXPECT_EQ(r.exitStatus, 2) << "some lines are bad";
    std::string expectedOut;
    std::vector<std::string> expectedErr;  // a bad line's message, or its prefix alone
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string prefix = "tonvista-report: line " + std::to_string(i + 1) + ": ";
      if (lines[i].good || !lines[i].call.empty()) {
        std::vector<std::string> call = lines[i].call;
        // An option given beside --batch must act as if it stood at the front of each line, so it
        // is put first in the single call.
        if (!outer.empty()) call.insert(call.begin(), outer);
        const Outcome single = RunReport(call);
        EXPECT_EQ(single.exitStatus, lines[i].good ? 0 : 2) << Describe(call);
        expectedOut += single.out;
        // The call's message, with the line's number after the program's name.
        if (!lines[i].good) expectedErr.push_back(prefix + single.err.substr(single.err.find(": ") + 2));
      } else {
        expectedErr.push_back(prefix);  // no call stands for this line: its number is checked
      }
    }
    EXPECT_EQ(r.out, expectedOut) << outer;
    std::vector<std::string> errLines = Split(r.err, '\n');
    // Each bad line must give exactly one line of error output, or the pairing by index below
    // would slip.
    ASSERT_EQ(errLines.size(), expectedErr.size()) << r.err;
    for (std::size_t k = 0; k < errLines.size(); ++k) {
      if (expectedErr[k].back() == '\n') {
        EXPECT_EQ(errLines[k] + "\n", expectedErr[k]);
      } else {
        EXPECT_EQ(errLines[k].rfind(expectedErr[k], 0), 0u) << errLines[k];
        EXPECT_GT(errLines[k].size(), expectedErr[k].size() + 10) << "a reason: " << errLines[k];
      }
    }
  }
  // With no bad line in the batch the exit status is 0 and standard error stays empty.
  const Outcome allGood = RunReport({"--batch", "--json"}, "", "C E G\n--scale A minor\n");
  EXPECT_EQ(allGood.exitStatus, 0) << allGood.err;
  EXPECT_EQ(Split(allGood.out, '\n').size(), 2u);
  EXPECT_EQ(allGood.err, "");
}

TEST(ReportAnswers, ABatchAnswersEachLineBeforeTheNextOneComes) {
  // A program that talks to one tonvista-report, line by line, through pipes: each answer must
  // come while the input stays open.
  int toReport[2], fromReport[2];
  ASSERT_EQ(pipe(toReport), 0);
  ASSERT_EQ(pipe(fromReport), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toReport[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromReport[1], 1);
  // File actions run in the order they were added, so the ends are closed after being copied to 0
  // and 1. If the child kept toReport[1], it would never see its input end.
  for (int fd : {toReport[0], toReport[1], fromReport[0], fromReport[1]}) {
    posix_spawn_file_actions_addclose(&actions, fd);
  }
  std::string program = TONVISTA_REPORT;
  // This variable hides the type json, but json::parse below still works, because a name before ::
  // is looked up only among types and namespaces.
  std::string batch = "--batch", json = "--json";
  char* argv[] = {program.data(), batch.data(), json.data(), nullptr};
  pid_t pid = -1;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toReport[0]);
  // While this process held the write end, a program that exited early would not show up as an end
  // of file on the read end.
  close(fromReport[1]);

  for (const std::string line : {"C E G\n", "--scale D dorian\n", "--mask 0xFFF\n"}) {
    ASSERT_EQ(write(toReport[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::string answer;
    // One read may bring only part of an answer, so pieces are joined until a line feed arrives.
    // The time limit applies to each wait, and a read of 0 means the program closed its output.
    while (answer.find('\n') == std::string::npos) {
      pollfd ready = {fromReport[0], POLLIN, 0};
      ASSERT_EQ(poll(&ready, 1, 10000), 1) << "no answer to " << line << " within 10 s";
      char buffer[4096];
      const ssize_t n = read(fromReport[0], buffer, sizeof buffer);
      ASSERT_GT(n, 0);
      answer.append(buffer, static_cast<std::size_t>(n));
    }
    EXPECT_EQ(answer.back(), '\n');
    // The third character tells --scale from --mask: C E G has 3 notes, D dorian 7, and 0xFFF all
    // 12.
    EXPECT_EQ(json::parse(answer)["notes"].size(), line[0] == 'C' ? 3u : line[2] == 's' ? 7u : 12u);
  }
  // Closing the input is what lets the program finish; waiting before this would block for good.
  close(toReport[1]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(fromReport[0]);
}

}  // namespace
