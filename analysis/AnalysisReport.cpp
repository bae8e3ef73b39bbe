#include "analysis/AnalysisReport.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>

// A report is built for every tick of the dialog's OK and, through tonvista-report, for whole
// batches of scales, so it is built without per-line strings: the roots of a chord are found
// as one bit mask, and the names of a mask's notes come from tables that hold, for each half
// octave, the spelled-out text of every combination of its six notes.

namespace {

// The text of the notes of one half octave (C to F or F sharp to B) that a six-bit mask
// picks: " NAME" per note. At most 15 bytes, so a run is copied in one 16-byte move.
struct NameRun {
  char text[16];
  std::uint8_t length;
};
using RunTable = std::array<NameRun, 64>;

struct Spelling {
  RunTable low;   // pitch classes 0 to 5
  RunTable high;  // pitch classes 6 to 11
};

// The same rule as NoteName: a black key takes the letter below with a sharp and the letter
// above with a flat.
constexpr Spelling MakeSpelling(Accidental accidental) {
  Spelling spelling{};
  for (int half = 0; half < 2; ++half) {
    RunTable& table = half == 0 ? spelling.low : spelling.high;
    for (int mask = 0; mask < 64; ++mask) {
      NameRun& run = table[static_cast<std::size_t>(mask)];
      for (int k = 0; k < 6; ++k) {
        if (!(mask & (1 << k))) continue;
        const int pc = half * 6 + k;
        run.text[run.length++] = ' ';
        if (NoteLetters[pc] != ' ') {
          run.text[run.length++] = NoteLetters[pc];
        } else {
          run.text[run.length++] = NoteLetters[accidental == kSharp ? pc - 1 : pc + 1];
          run.text[run.length++] = static_cast<char>(accidental);
        }
      }
    }
  }
  return spelling;
}

constexpr Spelling kSharpSpelling = MakeSpelling(kSharp);
constexpr Spelling kFlatSpelling = MakeSpelling(kFlat);

constexpr std::string_view kScaleLabel = "Scale:  ";
constexpr std::string_view kLineEnd = "\r\n";

// The labels padded to a fixed width, so each is copied with one fixed-size move.
struct PaddedLabel {
  char text[32];
  std::size_t length;
};

constexpr std::array<PaddedLabel, ChordTypes.size()> MakePaddedLabels() {
  std::array<PaddedLabel, ChordTypes.size()> labels{};
  for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
    const std::string_view label = ChordTypes[i].label;
    if (label.size() > sizeof labels[i].text) throw std::length_error("label too long");
    for (std::size_t j = 0; j < label.size(); ++j) labels[i].text[j] = label[j];
    labels[i].length = label.size();
  }
  return labels;
}
constexpr auto kPaddedLabels = MakePaddedLabels();

constexpr std::size_t kLongestNameLine = 15 + 15 + kLineEnd.size();

constexpr std::size_t LongestReport() {
  std::size_t length = kScaleLabel.size() + kLongestNameLine;
  for (const ChordType& chord : ChordTypes) length += chord.label.size() + kLongestNameLine;
  return length;
}

// The roots, as a mask of bits 0 to 11, at which every tone of `shape` is in `set`: bit r
// is set when `shape` moved up r semitones lies wholly in `set`.
std::uint32_t ChordRoots(PitchClassSet shape, PitchClassSet set) {
  auto s = static_cast<std::uint32_t>(shape);
  const auto tones = static_cast<std::uint32_t>(set);
  if (s < (1u << 21)) {
    // Root r needs tone t at bit r + t, that is bit r of the set moved down by t. No tone of
    // such a shape moves past bit 31 at any of the twelve roots.
    std::uint32_t roots = 0xFFF;
    for (; s != 0; s &= s - 1) roots &= tones >> std::countr_zero(s);
    return roots & 0xFFF;
  }
  // A shape that reaches past bit 31 at the higher roots loses those tones as it moves up,
  // so step it up one root at a time.
  std::uint32_t roots = 0;
  for (int pc = 0; pc < 12; ++pc, s <<= 1) {
    if ((s & tones) == s) roots |= 1u << pc;
  }
  return roots;
}

// The report's own chord shapes as their tones' distances, padded to four with the root, so
// their roots are found with four shifts and no loop (a repeated tone changes nothing).
struct ToneShifts {
  int shift[4];
};

constexpr std::array<ToneShifts, ChordTypes.size()> MakeToneShifts() {
  std::array<ToneShifts, ChordTypes.size()> shifts{};
  for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
    const auto shape = static_cast<std::uint32_t>(ChordTypes[i].shape);
    if (shape == 0 || shape >= (1u << 21) || std::popcount(shape) > 4) {
      throw std::logic_error("a report chord needs one to four tones below bit 21");
    }
    int n = 0;
    for (int t = 0; t < 21; ++t) {
      if (shape & (1u << t)) shifts[i].shift[n++] = t;
    }
    while (n < 4) shifts[i].shift[n++] = shifts[i].shift[0];
  }
  return shifts;
}
constexpr auto kToneShifts = MakeToneShifts();

// The pieces of a report are written through a plain pointer that each step returns, so it
// stays in a register: text written through a char pointer could otherwise alias a stored one.

// " NAME" for each pitch class in bits 0 to 11 of `notes`, from C up, then CR LF. Writes up
// to 16 bytes past the text's end.
char* AppendNameLine(char* out, const Spelling& spelling, std::uint32_t notes) {
  const NameRun& low = spelling.low[notes & 63];
  std::memcpy(out, low.text, sizeof low.text);
  out += low.length;
  const NameRun& high = spelling.high[(notes >> 6) & 63];
  std::memcpy(out, high.text, sizeof high.text);
  out += high.length;
  std::memcpy(out, kLineEnd.data(), kLineEnd.size());
  return out + kLineEnd.size();
}

// The label and the roots' names of the report's chord number I.
template <std::size_t I>
char* AppendChordLine(char* out, const Spelling& spelling, std::uint32_t tones) {
  const PaddedLabel& label = kPaddedLabels[I];
  const ToneShifts& shifts = kToneShifts[I];
  std::memcpy(out, label.text, sizeof label.text);
  out += label.length;
  const std::uint32_t roots = (tones >> shifts.shift[0]) & (tones >> shifts.shift[1]) &
                              (tones >> shifts.shift[2]) & (tones >> shifts.shift[3]);
  return AppendNameLine(out, spelling, roots & 0xFFF);
}

template <std::size_t... I>
char* AppendChordLines(char* out, const Spelling& spelling, std::uint32_t tones,
                       std::index_sequence<I...>) {
  ((out = AppendChordLine<I>(out, spelling, tones)), ...);
  return out;
}

// Room for the longest report, plus the slack that the fixed-size copies write past it.
constexpr std::size_t kBufferSize = LongestReport() + sizeof(PaddedLabel::text);

// The spelling for an accidental in use; none when it is neither sharp nor flat.
const Spelling* SpellingFor(Accidental accidental) {
  if (accidental == kSharp) return &kSharpSpelling;
  if (accidental == kFlat) return &kFlatSpelling;
  return nullptr;
}

std::string NameLine(std::uint32_t notes) {
  if (const Spelling* spelling = SpellingFor(CurrentAccidental)) {
    char text[kBufferSize];
    return std::string(text, AppendNameLine(text, *spelling, notes));
  }
  // No accidental in use: NoteName spells the naturals and refuses a black key.
  std::string line;
  for (int pc = 0; pc < 12; ++pc) {
    if (notes & (1u << pc)) line.append(" ").append(NoteName(1 << pc));
  }
  return line.append(kLineEnd);
}

}  // namespace

std::string FormatScaleLine(PitchClassSet set) {
  return NameLine(static_cast<std::uint32_t>(set) & 0xFFF);
}

std::string FormatChordLine(PitchClassSet shape, PitchClassSet set) {
  return NameLine(ChordRoots(shape, set));
}

namespace {

template <std::size_t I>
PitchClassSet ReportChordRoots(std::uint32_t tones) {
  const ToneShifts& shifts = kToneShifts[I];
  return static_cast<PitchClassSet>((tones >> shifts.shift[0]) & (tones >> shifts.shift[1]) &
                                    (tones >> shifts.shift[2]) & (tones >> shifts.shift[3]) & 0xFFF);
}

template <std::size_t... I>
std::array<PitchClassSet, ChordTypes.size()> AllReportChordRoots(std::uint32_t tones,
                                                                  std::index_sequence<I...>) {
  return {ReportChordRoots<I>(tones)...};
}

}  // namespace

std::array<PitchClassSet, ChordTypes.size()> FindReportChordRoots(PitchClassSet set) {
  RepeatAcrossOctaves(set &= 0xFFF);
  // As for the report's lines: each chord's tone distances are constants in the code.
  return AllReportChordRoots(static_cast<std::uint32_t>(set),
                             std::make_index_sequence<ChordTypes.size()>());
}

std::string_view ChordTypeName(const ChordType& chord) {
  std::string_view name = chord.label;
  name.remove_prefix(name.rfind('\n') + 1);  // npos + 1 is 0: no lines before it
  return name.substr(0, name.find(':'));
}

std::string BuildAnalysisReport(PitchClassSet set, Accidental override) {
  if (!IsValidAccidental(override)) {
    throw std::invalid_argument("the accidental must be 0, '#' or 'b'");
  }
  AccidentalOverride = override;
  RepeatAcrossOctaves(set);
  CurrentAccidental = ChooseAccidental(set);

  const Spelling& spelling = *SpellingFor(CurrentAccidental);
  // One buffer for the whole report, so the report costs one allocation: its string.
  char text[kBufferSize];
  char* out = text;
  std::memcpy(out, kScaleLabel.data(), kScaleLabel.size());
  out = AppendNameLine(out + kScaleLabel.size(), spelling, static_cast<std::uint32_t>(set) & 0xFFF);
  const auto tones = static_cast<std::uint32_t>(set);
  // Spelled out per chord at compile time, so each label's length and tone distances are
  // constants in the code rather than loads from the tables.
  out = AppendChordLines(out, spelling, tones, std::make_index_sequence<ChordTypes.size()>());
  return std::string(text, out);
}
