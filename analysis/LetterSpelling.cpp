/*
 * Spells a scale by giving each of its notes the letter its degree calls for, counted from the
 * tonic's letter, and leaving SpellAs to reach the pitch with signs. SpellScale keeps the tonic as
 * given if each note is writable, and otherwise tries the tonic's plain sharp and flat names.
 */
#include "analysis/LetterSpelling.h"

#include <cstdlib>
#include <limits>

namespace {

// The semitones above the tonic of each note of `type`, from the tonic up.
std::vector<int> Semitones(const ScaleType& type) {
  std::vector<int> semitones;
  for (int s = 0; s < 12; ++s) {
    if (type.shape & (1 << s)) semitones.push_back(s);
  }
  return semitones;
}

ScaleSpelling SpellFrom(const ScaleType& type, const SpelledNote& tonic) {
  ScaleSpelling spelling;
  // Keeps the address, so `type` must outlive the result.
  spelling.type = &type;
  spelling.tonic = tonic;
  spelling.degrees = ScaleDegreeLetters(type);
  const std::vector<int> semitones = Semitones(type);
  const int tonicPc = tonic.PitchClass();
  for (std::size_t i = 0; i < semitones.size(); ++i) {
    const int pc = (tonicPc + semitones[i]) % 12;
    // In D major the third note is pitch class 2 + 4 = 6 on the letter two above D, so it is F
    // sharp, not G flat.
    const SpelledNote note = SpellAs(tonic.letter + spelling.degrees[i] - 1, pc);
    spelling.notes.push_back(note);
    spelling.byPitchClass[static_cast<std::size_t>(pc)] = note;
  }
  return spelling;
}

int Signs(const ScaleSpelling& spelling) {
  int signs = 0;
  for (const SpelledNote& note : spelling.notes) {
    // The largest int marks a spelling that cannot be used and loses to any real count.
    if (!IsWritable(note)) return std::numeric_limits<int>::max();
    signs += std::abs(note.alter);
  }
  return signs;
}

}  // namespace

SpelledNote ScaleSpelling::Of(int pc, Accidental fallback) const {
  // The second step brings negatives into range: -1 becomes 11.
  pc = (pc % 12 + 12) % 12;
  if (const auto& note = byPitchClass[static_cast<std::size_t>(pc)]) return *note;
  return PlainSpelling(pc, fallback);
}

std::vector<int> ScaleDegreeLetters(const ScaleType& type) {
  std::vector<int> degrees;
  if (!type.letters.empty()) {
    for (char c : type.letters) degrees.push_back(c - '0');
    return degrees;
  }
  const std::size_t count = Semitones(type).size();
  // Letters start again after seven, so an eighth note shares degree 1.
  for (std::size_t i = 0; i < count; ++i) degrees.push_back(static_cast<int>(i % 7) + 1);
  return degrees;
}

ScaleSpelling SpellScale(const ScaleType& type, const SpelledNote& tonic) {
  ScaleSpelling best = SpellFrom(type, tonic);
  int bestSigns = Signs(best);
  if (bestSigns != std::numeric_limits<int>::max()) return best;
  const int pc = tonic.PitchClass();
  for (Accidental accidental : {kSharp, kFlat}) {
    ScaleSpelling other = SpellFrom(type, PlainSpelling(pc, accidental));
    const int signs = Signs(other);
    // Strictly fewer, so sharps win a tie and the given tonic stays when neither name is writable.
    if (signs < bestSigns) {
      best = std::move(other);
      bestSigns = signs;
    }
  }
  return best;
}
