#include "AnalysisReport.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// A note name as it appears on a line: a space, the letter and, for a black key, the
// accidental. Four bytes so a name can be copied in one go; `length` says how many count.
// A length of 0 marks a black key that cannot be spelled with the accidental in use.
struct SpelledName {
  char bytes[4];
  std::size_t length;
};
using NameTable = std::array<SpelledName, 12>;

// The same rule as NoteName, worked out once per accidental: a black key takes the letter below
// with a sharp and the letter above with a flat.
constexpr NameTable MakeNameTable(Accidental accidental) {
  NameTable table{};
  for (int pc = 0; pc < 12; ++pc) {
    SpelledName& name = table[static_cast<std::size_t>(pc)];
    name.bytes[0] = ' ';
    if (NoteLetters[pc] != ' ') {
      name.bytes[1] = NoteLetters[pc];
      name.length = 2;
    } else if (accidental == kSharp || accidental == kFlat) {
      name.bytes[1] = NoteLetters[accidental == kSharp ? pc - 1 : pc + 1];
      name.bytes[2] = static_cast<char>(accidental);
      name.length = 3;
    }
  }
  return table;
}

constexpr NameTable kSharpNames = MakeNameTable(kSharp);
constexpr NameTable kFlatNames = MakeNameTable(kFlat);
constexpr NameTable kNaturalNamesOnly = MakeNameTable(kNoAccidental);

const NameTable& NamesFor(Accidental accidental) {
  if (accidental == kSharp) return kSharpNames;
  if (accidental == kFlat) return kFlatNames;
  return kNaturalNamesOnly;
}

constexpr std::string_view kScaleLabel = "Scale:  ";
constexpr std::string_view kLineEnd = "\r\n";

constexpr std::size_t LongestLine() {
  std::size_t length = kLineEnd.size();
  for (std::size_t pc = 0; pc < 12; ++pc) {
    length += kSharpNames[pc].length > kFlatNames[pc].length ? kSharpNames[pc].length
                                                             : kFlatNames[pc].length;
  }
  return length;
}

constexpr std::size_t LongestReport() {
  std::size_t length = kScaleLabel.size() + LongestLine();
  for (const ChordType& chord : ChordTypes) length += chord.label.size() + LongestLine();
  return length;
}

// Builds text in a buffer long enough for the longest report, so a report costs one
// allocation: the string it ends up in.
class LineWriter {
 public:
  explicit LineWriter(const NameTable& names) : m_names(names) {}

  void Append(std::string_view text) {
    std::memcpy(m_text + m_length, text.data(), text.size());
    m_length += text.size();
  }

  void AppendName(int pitchClass) {
    const SpelledName& name = m_names[static_cast<std::size_t>(pitchClass)];
    if (name.length == 0) throw std::logic_error("no accidental in use to name a black key");
    std::memcpy(m_text + m_length, name.bytes, sizeof name.bytes);
    m_length += name.length;
  }

  void AppendScaleLine(PitchClassSet set) {
    for (int pc = 0; pc < 12; ++pc) {
      if (set & (1 << pc)) AppendName(pc);
    }
    Append(kLineEnd);
  }

  void AppendChordLine(PitchClassSet shape, PitchClassSet set) {
    // The shape moves up one semitone per root; unsigned, so any shape a caller passes shifts
    // without overflow.
    const auto tones = static_cast<std::uint32_t>(set);
    auto s = static_cast<std::uint32_t>(shape);
    for (int pc = 0; pc < 12; ++pc, s <<= 1) {
      if ((s & tones) == s) AppendName(pc);
    }
    Append(kLineEnd);
  }

  std::string Text() const { return std::string(m_text, m_length); }

 private:
  const NameTable& m_names;
  std::size_t m_length = 0;
  // Room for the longest report, plus the slack a four-byte name copy may write past the end.
  char m_text[LongestReport() + sizeof(SpelledName::bytes)];
};

}  // namespace

std::string FormatScaleLine(PitchClassSet set) {
  LineWriter writer(NamesFor(CurrentAccidental));
  writer.AppendScaleLine(set);
  return writer.Text();
}

std::string FormatChordLine(PitchClassSet shape, PitchClassSet set) {
  LineWriter writer(NamesFor(CurrentAccidental));
  writer.AppendChordLine(shape, set);
  return writer.Text();
}

std::string BuildAnalysisReport(PitchClassSet set, Accidental override) {
  if (!IsValidAccidental(override)) {
    throw std::invalid_argument("the accidental must be 0, '#' or 'b'");
  }
  AccidentalOverride = override;
  RepeatAcrossOctaves(set);
  CurrentAccidental = ChooseAccidental(set);

  LineWriter writer(NamesFor(CurrentAccidental));
  writer.Append(kScaleLabel);
  writer.AppendScaleLine(set);
  for (const ChordType& chord : ChordTypes) {
    writer.Append(chord.label);
    writer.AppendChordLine(chord.shape, set);
  }
  return writer.Text();
}
