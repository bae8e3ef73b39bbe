// tonvista-report's other questions, run as a process: the chords beyond the ten, what chord
// given notes are, the chords of a scale's degrees, letter spelling and other countries' names.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analysis/AnalysisReport.h"
#include "RunReport.h"

namespace {

using namespace tonvista_test;
using nlohmann::json;

// Splits at '\n' and drops it, but leaves a '\r' before it in place, which is why expected report
// lines below end in "\r". A final newline adds no empty line, and empty text gives no lines at
// all, so front() needs some output first.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    // npos + 1 would wrap to 0 and start the text over without end, hence the jump to its size.
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

const int kPitchClassOfName[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

// The pitch class of an English name with any run of signs.
int PitchClassOf(const std::string& name) {
  int pc = kPitchClassOfName[name.at(0) - 'A'];
  // Anything but '#' lowers by one, so 'b' counts as a flat: F## is 5 + 1 + 1 = 7.
  for (std::size_t i = 1; i < name.size(); ++i) pc += name[i] == '#' ? 1 : -1;
  // In C++ % keeps the sign: Cb is 0 - 1 = -1, which the added 12 turns into 11.
  return (pc % 12 + 12) % 12;
}

// Bit n of a set is pitch class n, C being 0, so 0xAB5 holds the white keys. Within them only B D
// F A makes an m7b5; F and B get no sus4, since Bb and F# are missing.
TEST(ReportQuestions, MoreChordsFollowTheTenLinesWhichStayAsTheyWere) {
  const Outcome r = RunReport({"--chords", "m7b5,sus4,maj7,m7b5", "--scale", "C major"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  // maj7 has its line among the ten, and a type named twice gets one line.
  EXPECT_EQ(r.out, BuildAnalysisReport(0xAB5, 0) + "m7b5:   B\r\nsus4:   C D E G A\r\n");
  const Outcome symbolic = RunReport({"--chords=m7b5", "--symbols", "symbolic", "B", "D", "F", "A"});
  EXPECT_EQ(symbolic.out, BuildAnalysisReport(0xA24, 0) + "\u00F8" "7:   B\r\n");
}

// For every set, with every chord type: the ten lines are the report's, and each chord
// entry's roots in JSON are exactly the roots its intervals allow, worked out here.
TEST(ReportQuestions, EveryChordEntrysRootsFollowFromItsIntervalsForEverySet) {
  std::string requests;
  for (int mask = 0; mask < 4096; ++mask) requests += "--mask " + std::to_string(mask) + "\n";
  const Outcome text = RunReport({"--batch", "--chords", "all"}, "", requests);
  const Outcome jsonLines = RunReport({"--batch", "--chords", "all", "--json"}, "", requests);
  ASSERT_EQ(text.exitStatus, 0) << text.err;
  ASSERT_EQ(jsonLines.exitStatus, 0) << jsonLines.err;
  const std::vector<std::string> objects = Lines(jsonLines.out);
  ASSERT_EQ(objects.size(), 4096u);
  // Walks through the text output: each report and each extra chord line moves it on by what was
  // checked, so at the end it must equal the whole size.
  std::size_t at = 0;
  for (int mask = 0; mask < 4096; ++mask) {
    const std::string report = BuildAnalysisReport(mask, 0);
    ASSERT_EQ(text.out.compare(at, report.size(), report), 0) << mask;
    at += report.size();
    const json answer = json::parse(objects[static_cast<std::size_t>(mask)]);
    ASSERT_EQ(answer["chords"].size(), 24u);
    std::size_t extra = 0;
    for (const json& chord : answer["chords"]) {
      std::vector<std::string> expected;
      for (int root = 0; root < 12; ++root) {
        bool all = true;
        // A root counts when each interval above it, wrapped at the octave, is in the set. In
        // 0xAB5, root 7 with intervals 0, 4, 7 tests bits 7, 11 and 14 % 12 = 2, all set, so G is
        // a major root.
        for (int semitones : chord["intervals"]) all = all && (mask & (1 << ((root + semitones) % 12)));
        if (all) expected.push_back(PitchClassName(root, ResolveAccidental(mask, 0)).data());
      }
      ASSERT_EQ(chord["roots"], json(expected)) << mask << " " << chord["type"];
      // The first ten entries are covered by the report compared above; from the eleventh on,
      // fourteen in all, the text has a line of its own for each.
      if (++extra > 10) {
        // The text's line for it: the suffix, then the same roots.
        const std::size_t end = text.out.find("\r\n", at);
        // Each root brings its own leading space, so a line with roots shows three spaces after
        // the colon and one without roots keeps two.
        std::string line = chord["symbol"].get<std::string>() + ":  ";
        for (const std::string& root : expected) line += " " + root;
        ASSERT_EQ(text.out.substr(at, end - at), line) << mask;
        at = end + 2;
      }
    }
  }
  EXPECT_EQ(at, text.out.size());
}

// The first note given is the bass, whatever the root: E G C is C major over E. These lines end in
// a bare '\n', not in the report's "\r\n".
TEST(ReportQuestions, NamesAChordFromItsNotesTheBassFirst) {
  const Outcome text = RunReport({"--name", "E", "G", "C"});
  EXPECT_EQ(text.exitStatus, 0) << text.err;
  EXPECT_EQ(text.out, "C/E  C major, first inversion\n");
  // One set with two readings: C E G A is C6 from C, and Am7 from A, whose third, C, is the bass.
  const Outcome both = RunReport({"--name", "C", "E", "G", "A"});
  EXPECT_EQ(both.out, "C6  C sixth\nAm7/C  A minor seventh, first inversion\n");
  const Outcome j = RunReport({"--json", "--name", "E", "G", "C"});
  // Compared as bytes, which also pins the order of the keys; parsed objects would compare equal
  // in any order. The outer notes keep the order given, while those of the chord start at its
  // root.
  EXPECT_EQ(j.out,
            "{\"notes\":[\"E\",\"G\",\"C\"],\"bass\":\"E\",\"names\":[{\"symbol\":\"C/E\",\"root\":\"C\","
            "\"type\":\"major\",\"bass\":\"E\",\"intervals\":[0,4,7],\"notes\":[\"C\",\"E\",\"G\"]}]}\n");
  // No reading: none, and the nearest, marked.
  const Outcome none = RunReport({"--name", "C", "D", "E"});
  // C D E lacks only the G of Cadd9, C E G D, so that reading is one note away.
  EXPECT_EQ(Lines(none.out).front(), "Cadd9  C added ninth  (one note away: with G)");
  const json near = json::parse(RunReport({"--json", "--name", "C", "D", "E"}).out);
  EXPECT_EQ(near["names"], json::array());
  EXPECT_EQ(near["nearest"][0]["symbol"], "Cadd9");
  EXPECT_EQ(near["nearest"][0]["added"], "G");
  // In German, with German input.
  EXPECT_EQ(RunReport({"--names", "german", "--name", "H", "Dis", "Fis", "A"}).out, "H7  H dominant seventh\n");
  EXPECT_EQ(RunReport({"--name", "Bb", "D", "F", "--names=german"}).out, "B  B major\n");
}

TEST(ReportQuestions, DegreesOfAScaleWithNumeralsAndLetterSpelling) {
  const Outcome r = RunReport({"--scale", "A harmonic minor", "--degrees"});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  EXPECT_EQ(r.out,
            "A harmonic minor: A B C D E F G#\n"
            "1  i     A   Am     A C E   imaj7     AmMaj7   A C E G#\n"
            "2  ii\u00B0   B   Bdim   B D F   ii\u00F8" "7      Bm7b5    B D F A\n"
            "3  III+  C   Caug   C E G#  III+maj7  Cmaj7#5  C E G# B\n"
            "4  iv    D   Dm     D F A   iv7       Dm7      D F A C\n"
            "5  V     E   E      E G# B  V7        E7       E G# B D\n"
            "6  VI    F   F      F A C   VImaj7    Fmaj7    F A C E\n"
            "7  vii\u00B0  G#  G#dim  G# B D  vii\u00B0" "7     G#dim7   G# B D F\n");
  const json d = json::parse(RunReport({"--json", "--degrees", "--scale", "D# major"}).out);
  EXPECT_EQ(d["scale"], json({{"tonic", "D#"}, {"name", "major"}}));
  ASSERT_EQ(d["degrees"].size(), 7u);
  // One letter for each of the seven notes: D# E# F## G# A# B# C##. Index 2 is the third degree,
  // which sounds as G but must keep the letter F.
  EXPECT_EQ(d["degrees"][2]["root"], "F##");
  EXPECT_EQ(d["degrees"][4]["seventh"]["numeral"], "V7");
  EXPECT_EQ(d["degrees"][4]["seventh"]["notes"], json({"A#", "C##", "E#", "G#"}));
  EXPECT_EQ(d["degrees"][6]["numeral"], "vii\u00B0");
  EXPECT_EQ(d["degrees"][6]["seventh"]["symbol"], "C##m7b5");
  // A degree whose chord the scale lacks.
  const json p = json::parse(RunReport({"--json", "--degrees", "--scale", "C major pentatonic"}).out);
  // C D E G A has neither F nor F#, so D has no third above it and gets null in place of a triad.
  EXPECT_TRUE(p["degrees"][1]["triad"].is_null());
  // Every chord's notes sound the pitch classes its intervals say.
  for (const json& degree : d["degrees"]) {
    for (const char* which : {"triad", "seventh"}) {
      const json& chord = degree[which];
      const int root = PitchClassOf(chord["notes"][0]);
      for (std::size_t i = 0; i < chord["notes"].size(); ++i) {
        // Notes and intervals run in step, both from the root. In the V7 the root A# is 10 and C##
        // is 2, which is (10 + 4) % 12.
        EXPECT_EQ(PitchClassOf(chord["notes"][i]), (root + chord["intervals"][i].get<int>()) % 12);
      }
    }
  }
}

TEST(ReportQuestions, LettersGermanLatinAndUnicodeNames) {
  struct Case {
    std::vector<std::string> args;
    std::string firstLine;
  };
  // Names come in order of sounding pitch class from C, not from the tonic: in D# major B# sounds
  // as 0 and leads, then C## as 2.
  const Case cases[] = {
      {{"--spell", "letters", "--scale", "F# major"}, "Scale:   C# D# E# F# G# A# B\r"},
      {{"--spell", "letters", "--scale", "Gb major"}, "Scale:   Db Eb F Gb Ab Bb Cb\r"},
      {{"--spell", "letters", "--unicode", "--scale", "D# major"},
       "Scale:   B\u266F C\U0001D12A D\u266F E\u266F F\U0001D12A G\u266F A\u266F\r"},
      {{"--names", "german", "--scale", "Bb major"}, "Scale:   C D Es F G A B\r"},
      {{"--names", "german", "--scale", "Fis major", "--spell", "letters"}, "Scale:   Cis Dis Eis Fis Gis Ais H\r"},
      {{"--names", "latin", "--sharps", "Do", "Mi", "Sol", "Sib"}, "Scale:   Do Mi Sol La#\r"},
      {{"--names", "latin", "Do", "Mi", "Sol", "Sib"}, "Scale:   Do Mi Sol Sib\r"},
      {{"--unicode", "--flats", "C", "Eb"}, "Scale:   C E\u266D\r"},
      {{"--spell", "plain", "--scale", "F# major"}, "Scale:   Db Eb F Gb Ab Bb B\r"},  // the report's rule
  };
  for (const Case& c : cases) {
    const Outcome r = RunReport(c.args);
    EXPECT_EQ(r.exitStatus, 0) << r.err;
    ASSERT_FALSE(r.out.empty()) << r.err;
    EXPECT_EQ(Lines(r.out).front(), c.firstLine);
  }
  const json j = json::parse(RunReport({"--json", "--names", "german", "--spell", "letters", "--scale", "Es dorian"}).out);
  EXPECT_EQ(j["scale"]["tonic"], "Es");
  EXPECT_EQ(j["spelling"], "letters");
  EXPECT_EQ(j["notes"], json({"C", "Des", "Es", "F", "Ges", "As", "B"}));
  const std::vector<std::string> which =
      Lines(RunReport({"--names", "german", "--which", "C", "E", "G", "H", "D", "F", "A"}).out);
  ASSERT_GE(which.size(), 7u);
  EXPECT_EQ(which[0], "C major: C D E F G A H");
  EXPECT_EQ(which[6], "H locrian: C D E F G A H");
}

TEST(ReportQuestions, ABatchTakesTheNewOptionsOnItsLinesAndBesideIt) {
  // --name beside --batch holds for every line, so the third, which adds --degrees, is refused.
  // The earlier lines are still answered; the bad one is named by its number and turns the exit
  // status to 2.
  const Outcome r = RunReport({"--batch", "--name"}, "", "E G C\nC D E G\n--degrees --scale C major\n");
  EXPECT_EQ(r.exitStatus, 2);  // --name and --degrees on one line
  EXPECT_EQ(Lines(r.out).front(), "C/E  C major, first inversion");
  EXPECT_NE(r.err.find("line 3: --which, --name and --degrees"), std::string::npos) << r.err;
  const Outcome german = RunReport({"--batch", "--names=german", "--json"}, "", "--name H Dis Fis\n--scale Es major --degrees\n");
  EXPECT_EQ(german.exitStatus, 0) << german.err;
  const std::vector<std::string> lines = Lines(german.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(json::parse(lines[0])["names"][0]["symbol"], "H");
  EXPECT_EQ(json::parse(lines[1])["degrees"][4]["seventh"]["symbol"], "B7");
}

}  // namespace
