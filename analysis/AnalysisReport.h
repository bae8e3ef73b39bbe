// The chord search and the report text: the scale's notes, then for each of ten chord types
// every root on which that chord can be built from the scale's notes alone.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/PitchClassSet.h"

struct ChordType {
  // The text that precedes the chord's line; every label ends in a colon and two spaces.
  std::string_view label;
  // The chord's tones with the root at bit 0 and each other tone at its distance in semitones.
  PitchClassSet shape;
};

// The ten chord types in report order. The first label also carries the blank line and the
// "Chords" heading that follow the scale line.
inline constexpr std::array<ChordType, 10> ChordTypes = {{
    {"\r\nChords\r\nMajor:  ", 0x091},
    {"Minor:  ", 0x089},
    {"Major7:  ", 0x891},
    {"Minor7:  ", 0x489},
    {"Dom7:  ", 0x491},
    {"Dim:  ", 0x049},
    {"Aug:  ", 0x111},
    {"Dim7:  ", 0x249},
    {"Aug7:  ", 0x511},
    {"Dyad:  ", 0x081},
}};

// The scale line: " NAME" for each pitch class of bits 0-11, from C up, then CR LF. Names are
// spelled with CurrentAccidental.
std::string FormatScaleLine(PitchClassSet set);

// One chord line: " NAME" for each root (C up to B) at which every tone of `shape` is in `set`,
// then CR LF. `set` must already be repeated by RepeatAcrossOctaves, so chords that wrap past B
// are found. Names are spelled with CurrentAccidental.
std::string FormatChordLine(PitchClassSet shape, PitchClassSet set);

// For each of the ten chord types (in ChordTypes order), its roots (bits 0 to 11, C up to B) in
// the scale of bits 0-11 of `set`, chords that wrap past B included: the roots the report's
// chord lines name. Pure.
std::array<PitchClassSet, ChordTypes.size()> FindReportChordRoots(PitchClassSet set);

// The report's chord label without its punctuation and the lines before it: "Major", "Dom7".
std::string_view ChordTypeName(const ChordType& chord);

// The whole report of the scale in bits 0-11 of `set`: thirteen lines, each ending in CR LF.
// `override` is 0 (choose sharps or flats from the scale), '#' or 'b'; any other value throws
// std::invalid_argument and leaves the module state as it was.
std::string BuildAnalysisReport(PitchClassSet set, Accidental override);
