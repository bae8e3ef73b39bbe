/*
 * Checks that a tonic followed by a scale name yields the right notes, and that other texts are
 * refused with a fitting reason. A hand-written table of scales is crossed with tonics, separators
 * and typing variants, each combination going through ParseScaleName. Further tests cover the
 * catalogue's own shapes and names, the error and blamed word for bad input, and the suggestions
 * for near misses. In a parsed scale's set bit 0 is C, while in a catalogue shape bit 0 is the
 * tonic.
 */
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/ScaleCatalogue.h"
#include "text/TextEscape.h"

namespace {

// The scales every catalogue must know, written out here on their own: each name, and the
// scale's semitones above the tonic.
struct KnownScale {
  // Synonyms for one scale; each must parse to the same set.
  std::vector<std::string> names;
  std::vector<int> semitones;
};
// The catalogue may hold more than this, such as the "suspended pentatonic" expected further down,
// so no test compares the sizes.
const std::vector<KnownScale> kKnownScales = {
    {{"major", "ionian"}, {0, 2, 4, 5, 7, 9, 11}},
    {{"dorian"}, {0, 2, 3, 5, 7, 9, 10}},
    {{"phrygian"}, {0, 1, 3, 5, 7, 8, 10}},
    {{"lydian"}, {0, 2, 4, 6, 7, 9, 11}},
    {{"mixolydian"}, {0, 2, 4, 5, 7, 9, 10}},
    {{"minor", "natural minor", "aeolian"}, {0, 2, 3, 5, 7, 8, 10}},
    {{"locrian"}, {0, 1, 3, 5, 6, 8, 10}},
    {{"harmonic minor"}, {0, 2, 3, 5, 7, 8, 11}},
    {{"melodic minor"}, {0, 2, 3, 5, 7, 9, 11}},
    {{"harmonic major"}, {0, 2, 4, 5, 7, 8, 11}},
    {{"phrygian dominant"}, {0, 1, 4, 5, 7, 8, 10}},
    {{"lydian dominant"}, {0, 2, 4, 6, 7, 9, 10}},
    {{"altered", "super locrian"}, {0, 1, 3, 4, 6, 8, 10}},
    {{"double harmonic major"}, {0, 1, 4, 5, 7, 8, 11}},
    {{"hungarian minor"}, {0, 2, 3, 6, 7, 8, 11}},
    {{"major pentatonic"}, {0, 2, 4, 7, 9}},
    {{"minor pentatonic"}, {0, 3, 5, 7, 10}},
    {{"blues", "minor blues"}, {0, 3, 5, 6, 7, 10}},
    {{"major blues"}, {0, 2, 3, 4, 7, 9}},
    {{"whole tone"}, {0, 2, 4, 6, 8, 10}},
    {{"diminished", "whole-half diminished"}, {0, 2, 3, 5, 6, 8, 9, 11}},
    {{"half-whole diminished"}, {0, 1, 3, 4, 6, 7, 9, 10}},
    {{"augmented"}, {0, 3, 4, 7, 8, 11}},
    {{"bebop", "bebop dominant"}, {0, 2, 4, 5, 7, 9, 10, 11}},
    {{"bebop major"}, {0, 2, 4, 5, 7, 8, 9, 11}},
    {{"in-sen"}, {0, 1, 5, 7, 10}},
    {{"hirajoshi"}, {0, 2, 3, 7, 8}},
    {{"chromatic"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
};

// Each tonic in two spellings where it has two, and in lower case.
const std::vector<std::pair<std::string, int>> kTonics = {
    {"C", 0},  {"B#", 0}, {"c#", 1}, {"Db", 1},  {"D", 2},  {"d#", 3}, {"Eb", 3}, {"E", 4},
    {"Fb", 4}, {"F", 5},  {"E#", 5}, {"F#", 6},  {"gb", 6}, {"G", 7},  {"G#", 8}, {"Ab", 8},
    {"a", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11}, {"Cb", 11},
};

// The same name as a user might type it: in capitals, and with hyphens and spaces swapped.
std::vector<std::string> Variants(const std::string& name) {
  std::string upper, swapped;
  for (char c : name) {
    // Plain ASCII arithmetic keeps the result independent of the locale.
    upper += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    // Both characters trade places in one pass, so "whole-half diminished" becomes "whole
    // half-diminished".
    swapped += c == ' ' ? '-' : c == '-' ? ' ' : c;
  }
  // The last form adds blanks around the name; with the two-space separator, four spaces then
  // stand between tonic and name.
  return {name, upper, swapped, "  " + swapped + " "};
}

TEST(ScaleCatalogue, EveryKnownNameOnEveryTonicGivesItsNotes) {
  for (const KnownScale& known : kKnownScales) {
    for (const auto& [tonicName, tonic] : kTonics) {
      int expected = 0;
      // Moves the scale onto the tonic and wraps it into one octave: minor pentatonic on A, tonic
      // 9, gives 9, 0, 2, 4 and 7.
      for (int semitone : known.semitones) expected |= 1 << ((tonic + semitone) % 12);
      for (const std::string& name : known.names) {
        for (const std::string& variant : Variants(name)) {
          for (const std::string separator : {" ", "-", "  "}) {
            const std::string text = tonicName + separator + variant;
            const ScaleNameResult parsed = ParseScaleName(text);
            // Stops at the first refused text, since the scale's fields are only meaningful after
            // a successful parse.
            ASSERT_EQ(parsed.error, ScaleNameError::kNone) << text;
            EXPECT_EQ(parsed.scale.set, expected) << text;
            // The tonic here is a pitch class, so "B#" and "C" both give 0.
            EXPECT_EQ(parsed.scale.tonic, tonic) << text;
          }
        }
      }
    }
  }
}

TEST(ScaleCatalogue, NamesAreUniqueAndEveryShapeStartsOnItsTonic) {
  std::set<std::string> seen;
  for (const ScaleType& type : ScaleCatalogue()) {
    // Shapes are counted from the tonic, so bit 0 must be set, and the next check allows nothing
    // above bit 11.
    EXPECT_TRUE(type.shape & 1) << type.names[0];
    EXPECT_EQ(type.shape & ~0xFFF, 0) << type.names[0];
    ASSERT_FALSE(type.Names().empty());
    for (std::string_view name : type.Names()) {
      // Uniqueness is tested on the normalized form and across all types, because two names that
      // normalize alike could not be told apart when typed.
      EXPECT_TRUE(seen.insert(NormalizeScaleName(name)).second) << "named twice: " << name;
    }
  }
}

TEST(ScaleCatalogue, WhatIsNotAScaleNameSaysWhy) {
  struct Case {
    std::string text;
    ScaleNameError error;
    // The part of the text that is blamed, as typed: outer blanks are gone but inner spacing and
    // case stay. It is empty when something is missing rather than wrong.
    std::string word;
  };
  // A scale name by itself lacks a tonic, whereas "xyz" is no name at all. A good name behind a
  // bad tonic blames the tonic. A newline does not separate words, so "C\nmajor" is blamed whole.
  // The strings with a NUL are built with explicit lengths, 8 and 6, because a plain literal would
  // end at the NUL.
  const Case cases[] = {
      {"", ScaleNameError::kEmpty, ""},
      {" - -\t", ScaleNameError::kEmpty, ""},
      {"D", ScaleNameError::kNoName, ""},
      {"dorian", ScaleNameError::kNoTonic, ""},
      {"Harmonic-Minor", ScaleNameError::kNoTonic, ""},
      {"H dorian", ScaleNameError::kBadTonic, "H"},
      {"Do major", ScaleNameError::kBadTonic, "Do"},
      {"D dorain", ScaleNameError::kUnknownName, "dorain"},
      {"C  Major   Pentatonik ", ScaleNameError::kUnknownName, "Major   Pentatonik"},
      {"C\nmajor", ScaleNameError::kUnknownName, "C\nmajor"},
      {"xyz", ScaleNameError::kUnknownName, "xyz"},
      {std::string("C \0major", 8), ScaleNameError::kUnknownName, std::string("\0major", 6)},
  };
  for (const Case& c : cases) {
    const ScaleNameResult parsed = ParseScaleName(c.text);
    // Some inputs hold control characters, which are escaped to keep the failure message readable.
    EXPECT_EQ(parsed.error, c.error) << EscapeControlChars(c.text);
    EXPECT_EQ(parsed.word, c.word) << EscapeControlChars(c.text);
    // Suggestions come with an unknown name and with no other result.
    EXPECT_EQ(parsed.closest.empty(), c.error != ScaleNameError::kUnknownName);
  }
}

TEST(ScaleCatalogue, ClosestNamesForNearMisses) {
  struct Case {
    std::string typed;
    // Order counts, best match first: "Harmonic" must offer the names that begin with it before
    // "double harmonic major".
    std::vector<std::string_view> closest;
  };
  const Case cases[] = {
      {"dorain", {"dorian"}},            // two letters swapped
      {"mixolidian", {"mixolydian"}},
      {"Harmonic", {"harmonic minor", "harmonic major", "double harmonic major"}},
      {"whole half", {"whole-half diminished"}},
      {"pentatonic", {"major pentatonic", "minor pentatonic", "suspended pentatonic"}},
      {"lydian dominamt", {"lydian dominant"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClosestScaleNames(c.typed), c.closest) << c.typed;
  // This text is far from any real name, so a limit on distance must not leave the list empty.
  EXPECT_FALSE(ClosestScaleNames("qqqqqqqqqqqqqqqqqqqqqqqq").empty()) << "something is always offered";
}

}  // namespace
