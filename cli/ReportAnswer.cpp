/*
 * Turns one parsed request into its answer, appended to the caller's string as text or as a single
 * JSON object and a line feed. AppendAnswer picks a writer by the request's action; the writers
 * get their facts from the analysis functions and do the formatting here. Note names mostly go
 * through a Namer, which fixes the accidental and name style for one set of notes. The exception
 * is the JSON report with default naming, which is put together in a stack buffer from pieces
 * built once per process and shared by later calls. The writers rely on checks made when the
 * arguments were parsed, such as a scale being present for the degrees.
 */
#include "cli/ReportAnswer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <algorithm>
#include <vector>
#include <stdexcept>
#include <string_view>

#include "analysis/AnalysisReport.h"
#include "analysis/ChordCatalogue.h"
#include "analysis/ChordNaming.h"
#include "analysis/LetterSpelling.h"
#include "analysis/NoteNames.h"
#include "analysis/ScaleDegrees.h"

namespace {

// Notes from C upward, each spelled with `accidental`: " C D E" as text, "\"C\",\"D\"" as JSON.
void AppendNotes(std::string& out, PitchClassSet set, Accidental accidental, bool json) {
  // A flag rather than a test for pc 0, because the lowest note of the set can be any pitch class.
  bool first = true;
  for (int pc = 0; pc < 12; ++pc) {
    if (!(set & (1 << pc))) continue;
    if (json) {
      if (!first) out += ',';
      out += '"';
      out += PitchClassName(pc, accidental);
      out += '"';
    } else {
      out += ' ';
      out += PitchClassName(pc, accidental);
    }
    first = false;
  }
}

// Batches answer most requests with a JSON report, so it is written like the text report:
// into one buffer, from pieces made once (the JSON list of the notes of each half octave's
// six-bit mask in both spellings, and each chord's opening), each copied with one fixed-size move.
template <std::size_t N>
struct Piece {
  // Not NUL-terminated: only the first `length` characters count, and a text may fill the array
  // exactly.
  char text[N];
  std::size_t length;
};
using NotesPiece = Piece<32>;    // the notes of half an octave
using OpeningPiece = Piece<96>;  // a chord entry up to its roots

struct JsonPieces {
  // [0] sharps, [1] flats; the high half also as it follows a non-empty low half, after a comma.
  NotesPiece low[2][64], high[2][64], commaHigh[2][64];
  // Same index as ChordTypes, so entry i goes with roots[i] of the report.
  OpeningPiece chordOpening[ChordTypes.size()];
};

// Writes the key together with its list and no comma on either side; callers place the separators.
void AppendIntervals(std::string& out, const ChordKind& kind) {
  out += "\"intervals\":[";
  for (std::size_t i = 0; i < kind.intervals.size(); ++i) {
    if (i) out += ',';
    // Twelve characters hold any 32-bit integer, whose longest form, -2147483648, takes eleven.
    char digits[12];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, kind.intervals[i]).ptr);
  }
  out += ']';
}

// `{"label":"Major","type":"major","symbol":"","intervals":[0,4,7],"roots":[`
std::string ChordEntryOpening(const std::string& label, const ChordKind& kind, SymbolStyle symbols) {
  // The label, id and suffix go in unescaped, so they must hold no quotation mark or backslash.
  std::string text = "{\"label\":\"" + label + "\",\"type\":\"" + std::string(kind.id) +
                     "\",\"symbol\":\"" + std::string(ChordSuffix(kind, symbols)) + "\",";
  AppendIntervals(text, kind);
  // The roots list is left open: the caller appends the notes and then closes both list and entry
  // with "]}".
  return text + ",\"roots\":[";
}

// The default size suits NotesPiece; chord openings ask for 96.
template <std::size_t N = 32>
Piece<N> MakePiece(std::string_view text) {
  // Value-initialised, so the unused tail is zeros and Put never copies indeterminate bytes.
  Piece<N> piece{};
  // A longer chord label or note name fails here, while the pieces are being built, instead of
  // being cut short in every later answer.
  if (text.size() > sizeof piece.text) throw std::length_error("a JSON piece is too long");
  text.copy(piece.text, text.size());
  piece.length = text.size();
  return piece;
}

// The pieces are built on the first call and then shared read-only; initialisation of a local
// static is thread-safe. If building throws, nothing is kept and the next call tries again.
const JsonPieces& Pieces() {
  static const JsonPieces pieces = [] {
    JsonPieces made{};
    for (int flats = 0; flats < 2; ++flats) {
      for (int half = 0; half < 64; ++half) {
        std::string low, high;
        AppendNotes(low, half, flats ? kFlat : kSharp, true);
        // Bit 0 of the high half stands for pitch class 6, hence the shift by six.
        AppendNotes(high, half << 6, flats ? kFlat : kSharp, true);
        made.low[flats][half] = MakePiece(low);
        made.high[flats][half] = MakePiece(high);
        // An empty high half gets no comma; otherwise a set with notes only in the low half would
        // end its list with a stray one.
        made.commaHigh[flats][half] = MakePiece(high.empty() ? high : "," + high);
      }
    }
    // The comma between entries is part of every opening but the first, so the report loop needs
    // no separator test. The openings are made with letter symbols, which is why other symbol
    // styles must not reach this path.
    for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
      made.chordOpening[i] =
          MakePiece<96>(std::string(i ? "," : "") + ChordEntryOpening(std::string(ChordTypeName(ChordTypes[i])),
                                                                  ReportChordKind(i), SymbolStyle::kLetters));
    }
    return made;
  }();
  return pieces;
}

// Each step writes up to 96 bytes past what it adds, and returns the new end.
template <std::size_t N>
char* Put(char* out, const Piece<N>& piece) {
  // Copies the whole array whatever the text's length, as a constant size needs no
  // length-dependent copy. The bytes after `length` are overwritten by the next step or left
  // behind when the buffer is appended, so the buffer needs that much slack after its last piece.
  std::memcpy(out, piece.text, sizeof piece.text);
  return out + piece.length;
}

// For texts not held as pieces: copies exactly their length and leaves no slack behind.
char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The insides of the JSON list of the notes of `set` (bits 0 to 11).
char* PutList(char* out, const JsonPieces& pieces, int flats, std::uint32_t set) {
  // Two table lookups replace a loop over twelve bits. For 2741 (C D E F G A B), 2741 & 63 is 53,
  // giving C D E F, and 2741 >> 6 is 42, giving G A B.
  const NotesPiece& low = pieces.low[flats][set & 63];
  out = Put(out, low);
  const std::size_t highHalf = (set >> 6) & 63;
  // The comma belongs only between two non-empty halves, so the low half's length chooses the
  // table.
  return Put(out, low.length ? pieces.commaHigh[flats][highHalf] : pieces.high[flats][highHalf]);
}

// How the notes of one answer are named: by the sharps-and-flats rule or letter by letter,
// in the chosen system of names.
class Namer {
 public:
  // The accidental is settled once from the whole set and the request's override, so all plain
  // names in one answer agree.
  Namer(const ReportRequest& request, PitchClassSet set)
      : m_style(request.names), m_accidental(ResolveAccidental(set, request.override)) {}

  // Switches this namer from plain spelling to letter spelling; it has to run before Spelling() is
  // used.
  void SpellLetters(const ScaleType& type, const SpelledNote& tonic) { m_letters = SpellScale(type, tonic); }
  bool Letters() const { return m_letters.has_value(); }
  // Dereferences the optional unchecked: call it only when Letters() is true.
  const ScaleSpelling& Spelling() const { return *m_letters; }
  Accidental PlainAccidental() const { return m_accidental; }

  SpelledNote Of(int pc) const { return m_letters ? m_letters->Of(pc, m_accidental) : PlainSpelling(pc, m_accidental); }
  void Append(std::string& out, int pc) const { AppendNoteText(out, Of(pc), m_style); }
  // A note that is already spelled keeps its spelling; only the name style applies, not the
  // accidental.
  void Append(std::string& out, const SpelledNote& note) const { AppendNoteText(out, note, m_style); }
  NameStyle Style() const { return m_style; }

 private:
  NameStyle m_style;
  Accidental m_accidental;
  std::optional<ScaleSpelling> m_letters;
};

void AppendQuoted(std::string& out, const Namer& namer, const SpelledNote& note) {
  out += '"';
  namer.Append(out, note);
  out += '"';
}

// The pitch classes of `set` (bits 0 to 11) from C up: " C D E" as text, "\"C\",\"D\"" as JSON.
void AppendNamed(std::string& out, const Namer& namer, PitchClassSet set, bool json) {
  // Tracks the first note written, since the set may start at any pitch class.
  bool first = true;
  for (int pc = 0; pc < 12; ++pc) {
    if (!(set & (1 << pc))) continue;
    if (json) {
      if (!first) out += ',';
      AppendQuoted(out, namer, namer.Of(pc));
    } else {
      out += ' ';
      namer.Append(out, pc);
    }
    first = false;
  }
}

void AppendNoteList(std::string& out, const Namer& namer, const std::vector<SpelledNote>& notes) {
  out += '[';
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i) out += ',';
    AppendQuoted(out, namer, notes[i]);
  }
  out += ']';
}

Namer MakeNamer(const ReportRequest& request) {
  Namer namer(request, request.set);
  // Letter spelling needs a tonic to start from, so without a named scale the namer stays with the
  // plain accidental.
  if (request.letters && request.scale) namer.SpellLetters(*request.scale->type, request.scale->tonicSpelling);
  return namer;
}

// The report with any of the new options: the same thirteen lines, then one line per chord
// type of --chords; or its JSON.
void AppendFullReport(const ReportRequest& request, std::string& out) {
  const Namer namer = MakeNamer(request);
  // Bits above 11 are dropped before the set is searched or printed as the mask.
  const PitchClassSet set = request.set & 0xFFF;
  // roots[i] is the set of roots for ChordTypes[i]; the loops below rely on the two sharing an
  // index.
  const auto roots = FindReportChordRoots(set);
  if (!request.json) {
    out += "Scale:  ";
    AppendNamed(out, namer, set, false);
    // The report's text lines end in CR LF, while the other answers' text lines end in a line feed
    // alone.
    out += "\r\n";
    for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
      out += ChordTypes[i].label;
      AppendNamed(out, namer, roots[i], false);
      out += "\r\n";
    }
    // These types are outside the fixed list: parsing keeps only kinds without a report line of
    // their own, so no chord is printed twice.
    for (const ChordKind* kind : request.chords) {
      out += ChordSuffix(*kind, request.symbols);
      out += ":  ";
      AppendNamed(out, namer, ChordRootsIn(*kind, set), false);
      out += "\r\n";
    }
    return;
  }
  out += '{';
  if (request.scale) {
    out += "\"scale\":{\"tonic\":";
    // Without letter spelling the tonic is named by the same accidental as the notes, so the two
    // agree: a scale asked for as Db under --sharps shows C# as its tonic.
    AppendQuoted(out, namer, namer.Letters() ? namer.Spelling().tonic
                                             : PlainSpelling(request.scale->tonic, namer.PlainAccidental()));
    out += ",\"name\":\"";
    out += request.scale->type->names[0];
    out += "\"},";
  }
  out += "\"notes\":[";
  AppendNamed(out, namer, set, true);
  out += "],\"mask\":" + std::to_string(set) + ",\"spelling\":\"";
  // Letter spelling wins over the accidental, which is still resolved but no longer describes the
  // names.
  out += namer.Letters() ? "letters" : namer.PlainAccidental() == kFlat ? "flats" : "sharps";
  out += "\",\"chords\":[";
  for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
    if (i) out += ',';
    out += ChordEntryOpening(std::string(ChordTypeName(ChordTypes[i])), ReportChordKind(i), request.symbols);
    AppendNamed(out, namer, roots[i], true);
    out += "]}";
  }
  for (const ChordKind* kind : request.chords) {
    out += ',';
    // An extra chord type has no report label, so its suffix serves as both label and symbol.
    out += ChordEntryOpening(std::string(ChordSuffix(*kind, request.symbols)), *kind, request.symbols);
    AppendNamed(out, namer, ChordRootsIn(*kind, set), true);
    out += "]}";
  }
  out += "]}\n";
}

// True when the prebuilt pieces and BuildAnalysisReport fit the request: plain spelling, English
// names without Unicode signs, letter symbols and no extra chords. An option that changes any of
// these must be tested here, or the short path would ignore it. A named scale does not matter, as
// the short path writes it itself.
bool PlainReport(const ReportRequest& request) {
  return !request.letters && request.names.system == NameSystem::kEnglish && !request.names.unicode &&
         request.chords.empty() && request.symbols == SymbolStyle::kLetters;
}

// Sends requests with special naming to AppendFullReport and answers the rest more directly. Both
// write the same JSON layout, so a change to its keys or their order has to be made in both.
void AppendReport(const ReportRequest& request, std::string& out) {
  if (!PlainReport(request)) {
    AppendFullReport(request, out);
    return;
  }
  if (!request.json) {
    out += BuildAnalysisReport(request.set, request.override);
    return;
  }
  const JsonPieces& pieces = Pieces();
  const Accidental accidental = ResolveAccidental(request.set, request.override);
  const int flats = accidental == kFlat ? 1 : 0;
  // Limits the printed mask to 4095 and keeps the lookups by half octave within their 64 entries.
  const auto set = static_cast<std::uint32_t>(request.set) & 0xFFF;
  // Room for the longest answer (about 1,800 bytes) and the fixed-size moves' slack.
  char text[4096];
  char* p = text;
  *p++ = '{';
  if (request.scale) {
    p = Put(p, "\"scale\":{\"tonic\":\"");
    // Uses the same accidental as the notes, as the full report does without letter spelling.
    p = Put(p, PitchClassName(request.scale->tonic, accidental));
    p = Put(p, "\",\"name\":\"");
    p = Put(p, request.scale->type->names[0]);
    p = Put(p, "\"},");
  }
  p = Put(p, "\"notes\":[");
  p = PutList(p, pieces, flats, set);
  p = Put(p, "],\"mask\":");
  // At most four digits (4095), so eight bytes suffice and the error code needs no check. to_chars
  // writes no terminator; the next step continues at the returned end.
  p = std::to_chars(p, p + 8, set).ptr;
  p = Put(p, flats ? std::string_view(",\"spelling\":\"flats\",\"chords\":[")
                   : std::string_view(",\"spelling\":\"sharps\",\"chords\":["));
  const auto roots = FindReportChordRoots(request.set);
  for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
    p = Put(p, pieces.chordOpening[i]);
    p = PutList(p, pieces, flats, static_cast<std::uint32_t>(roots[i]));
    p = Put(p, "]}");
  }
  p = Put(p, "]}\n");
  // Only the bytes up to p are appended, which leaves out the slack of the last fixed-size move.
  out.append(text, p);
}

// Lists each scale that FindScalesHolding returns for the set. With no match the text answer is
// empty, while JSON still gives the notes, the mask and an empty list.
void AppendMatches(const ReportRequest& request, std::string& out) {
  const std::vector<ScaleMatch> matches = FindScalesHolding(request.set);
  const PitchClassSet asked = request.set & 0xFFF;
  if (request.json) {
    out += "{\"notes\":[";
    // The asked notes are spelled by their own set, independently of the matches below.
    AppendNamed(out, Namer(request, asked), asked, true);
    out += "],\"mask\":" + std::to_string(asked) + ",\"matches\":[";
  }
  bool first = true;
  for (const ScaleMatch& match : matches) {
    // Each match resolves its accidental from its own notes, so without an override one pitch
    // class may be a sharp in one scale and a flat in another.
    Namer namer(request, match.set);
    // A match has only a pitch class as tonic, so its plain spelling supplies the letter from
    // which the scale is spelled.
    if (request.letters) namer.SpellLetters(*match.type, PlainSpelling(match.tonic, namer.PlainAccidental()));
    const SpelledNote tonic = namer.Letters() ? namer.Spelling().tonic : namer.Of(match.tonic);
    if (request.json) {
      if (!first) out += ',';
      out += "{\"tonic\":";
      AppendQuoted(out, namer, tonic);
      out += ",\"scale\":\"";
      out += match.type->names[0];
      out += "\",\"notes\":[";
      AppendNamed(out, namer, match.set, true);
      out += "],\"mask\":" + std::to_string(match.set) + "}";
    } else {
      namer.Append(out, tonic);
      out += ' ';
      out += match.type->names[0];
      out += ':';
      AppendNamed(out, namer, match.set, false);
      out += '\n';
    }
    first = false;
  }
  if (request.json) out += "]}\n";
}

// One reading as JSON: {"symbol":"C/E","root":"C","type":"major","bass":"E","intervals":[...],"notes":[...]
// (left open for what follows).
void AppendReadingJson(std::string& out, const Namer& namer, const ReportRequest& request,
                       const ChordReading& reading) {
  out += "{\"symbol\":\"";
  // The symbol gets the same name style as the notes, so both show one system of names.
  out += ChordSymbol(reading, request.symbols, namer.Style());
  out += "\",\"root\":";
  AppendQuoted(out, namer, reading.root);
  out += ",\"type\":\"";
  out += reading.kind->id;
  out += "\",\"bass\":";
  AppendQuoted(out, namer, reading.bass);
  out += ',';
  AppendIntervals(out, *reading.kind);
  out += ",\"notes\":";
  AppendNoteList(out, namer, reading.notes);
}

// Writes no line end, because a near reading is followed by its changed note on the same line.
void AppendReadingText(std::string& out, const Namer& namer, const ReportRequest& request,
                       const ChordReading& reading) {
  out += ChordSymbol(reading, request.symbols, namer.Style());
  out += "  ";
  out += ChordWords(reading, namer.Style());
}

// --name: every reading, best first; with none, the readings one note away.
void AppendChordNames(const ReportRequest& request, std::string& out) {
  // Only ready-spelled notes pass through this namer, so just its name style matters here and
  // --sharps and --flats do not alter the names.
  const Namer namer(request, request.set);
  const std::vector<ChordReading> readings = NameChord(request.notes);
  std::vector<NearReading> nearest;
  // Searched only when no reading fits; otherwise the list stays empty and the text loop over it
  // prints nothing.
  if (readings.empty()) nearest = NearestChords(request.notes);
  if (!request.json) {
    for (const ChordReading& reading : readings) {
      AppendReadingText(out, namer, request, reading);
      out += '\n';
    }
    for (const NearReading& near : nearest) {
      AppendReadingText(out, namer, request, near.reading);
      out += near.added ? "  (one note away: with " : "  (one note away: without ";
      namer.Append(out, near.note);
      out += ")\n";
    }
    return;
  }
  out += "{\"notes\":";
  AppendNoteList(out, namer, request.notes);
  out += ",\"bass\":";
  // The first note given is the bass, so the order of the request's notes matters. Parsing refuses
  // --name without notes, which front() relies on.
  AppendQuoted(out, namer, request.notes.front());
  out += ",\"names\":[";
  for (std::size_t i = 0; i < readings.size(); ++i) {
    if (i) out += ',';
    AppendReadingJson(out, namer, request, readings[i]);
    out += '}';
  }
  out += ']';
  // The "nearest" key appears only when "names" is empty, and its list may be empty as well.
  if (readings.empty()) {
    out += ",\"nearest\":[";
    for (std::size_t i = 0; i < nearest.size(); ++i) {
      if (i) out += ',';
      AppendReadingJson(out, namer, request, nearest[i].reading);
      // The key tells which way the chord differs from the notes given: a note added to them or
      // one removed.
      out += nearest[i].added ? ",\"added\":" : ",\"removed\":";
      AppendQuoted(out, namer, nearest[i].note);
      out += '}';
    }
    out += ']';
  }
  out += "}\n";
}

// Characters as a terminal shows them: UTF-8 lead bytes.
std::size_t Width(std::string_view text) {
  std::size_t width = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted. "C♯" is four bytes, one
  // for C and three for the sign, but has width 2.
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return width;
}

std::string Notes(const Namer& namer, const std::vector<SpelledNote>& notes) {
  std::string text;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i) text += ' ';
    namer.Append(text, notes[i]);
  }
  return text;
}

void AppendDegreeChordJson(std::string& out, const Namer& namer, const ReportRequest& request,
                           const std::optional<DegreeChord>& chord, bool numeral) {
  // A degree without such a chord still keeps its key, with the value null.
  if (!chord) {
    out += "null";
    return;
  }
  out += '{';
  // Asked for only with the seventh chord: the numeral of the degree itself stands beside the
  // triad already.
  if (numeral) {
    out += "\"numeral\":\"";
    out += chord->numeral;
    out += "\",";
  }
  out += "\"symbol\":\"";
  // The first note of the chord is taken as its root, so the notes must not be empty.
  namer.Append(out, chord->notes.front());
  out += ChordSuffix(*chord->kind, request.symbols);
  out += "\",\"type\":\"";
  out += chord->kind->id;
  out += "\",";
  AppendIntervals(out, *chord->kind);
  out += ",\"notes\":";
  AppendNoteList(out, namer, chord->notes);
  out += '}';
}

// --degrees: the scale, then a line per degree: its number, numeral, root, triad and seventh
// chord (numeral, symbol, notes), in columns; "-" for a chord the scale does not hold.
void AppendDegrees(const ReportRequest& request, std::string& out) {
  // Parsing refuses --degrees without a named scale, so the optional holds a value here.
  const ScaleName& scale = *request.scale;
  Namer namer(request, scale.set);
  // Degrees are always spelled by letters, whatever --spell says, because ScaleDegrees works from
  // that spelling.
  namer.SpellLetters(*scale.type, scale.tonicSpelling);
  const std::vector<ScaleDegree> degrees = ScaleDegrees(namer.Spelling());
  if (request.json) {
    out += "{\"scale\":{\"tonic\":";
    AppendQuoted(out, namer, namer.Spelling().tonic);
    out += ",\"name\":\"";
    out += scale.type->names[0];
    out += "\"},\"degrees\":[";
    for (std::size_t i = 0; i < degrees.size(); ++i) {
      const ScaleDegree& d = degrees[i];
      if (i) out += ',';
      out += "{\"degree\":";
      // The tens digit is written first and taken back for numbers under ten: 7 becomes "0", then
      // nothing, then "7", while 12 becomes "12". This covers degrees of up to two digits.
      out += static_cast<char>('0' + d.degree / 10 % 10);
      if (d.degree < 10) out.pop_back();
      out += static_cast<char>('0' + d.degree % 10);
      out += ",\"numeral\":\"";
      out += d.numeral;
      out += "\",\"root\":";
      AppendQuoted(out, namer, d.root);
      out += ",\"triad\":";
      AppendDegreeChordJson(out, namer, request, d.triad, false);
      out += ",\"seventh\":";
      AppendDegreeChordJson(out, namer, request, d.seventh, true);
      out += '}';
    }
    out += "]}\n";
    return;
  }
  namer.Append(out, namer.Spelling().tonic);
  out += ' ';
  out += scale.type->names[0];
  out += ": " + Notes(namer, namer.Spelling().notes) + "\n";
  // All rows are collected before any is written, since a column's width depends on every cell in
  // it. The columns are degree, numeral, root, triad symbol and notes, then seventh numeral,
  // symbol and notes.
  std::vector<std::array<std::string, 8>> rows;
  for (const ScaleDegree& d : degrees) {
    std::array<std::string, 8> row;
    row[0] = std::to_string(d.degree);
    row[1] = d.numeral;
    namer.Append(row[2], d.root);
    // Fills two neighbouring cells of the current row, symbol and notes, or puts "-" in both so
    // that the columns stay aligned.
    const auto chordColumns = [&](const std::optional<DegreeChord>& chord, std::size_t at) {
      if (!chord) {
        row[at] = row[at + 1] = "-";
        return;
      }
      namer.Append(row[at], chord->notes.front());
      row[at] += ChordSuffix(*chord->kind, request.symbols);
      row[at + 1] = Notes(namer, chord->notes);
    };
    chordColumns(d.triad, 3);
    row[5] = d.seventh ? d.seventh->numeral : "-";
    chordColumns(d.seventh, 6);
    rows.push_back(std::move(row));
  }
  std::array<std::size_t, 8> widths{};
  for (const auto& row : rows) {
    // Measured in characters, not bytes, so Unicode accidentals do not push the columns apart.
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], Width(row[c]));
  }
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      // Pads to the column's width plus a gap of two: in a column of width 5, "Dm" is followed by
      // 5 - 2 + 2 = 5 spaces. The last cell gets none, so lines have no trailing padding. The
      // width is the column's maximum, so the unsigned subtraction cannot wrap.
      if (c + 1 < row.size()) line.append(widths[c] - Width(row[c]) + 2, ' ');
    }
    out += line + "\n";
  }
}

// Of the request only the JSON flag counts here, since scales are listed by name and semitone
// without any note names.
void AppendCatalogue(const ReportRequest& request, std::string& out) {
  if (request.json) out += "{\"scales\":[";
  bool firstScale = true;
  for (const ScaleType& type : ScaleCatalogue()) {
    if (request.json) {
      if (!firstScale) out += ',';
      out += "{\"names\":[";
    }
    bool first = true;
    // The first of these names is the one the other answers print for the scale.
    for (std::string_view name : type.Names()) {
      if (!first) out += request.json ? "," : ", ";
      if (request.json) out += '"';
      out += name;
      if (request.json) out += '"';
      first = false;
    }
    out += request.json ? "],\"semitones\":[" : ":";
    first = true;
    for (int semitone = 0; semitone < 12; ++semitone) {
      // Bit n of the shape means a note n semitones above the tonic, so a shape of 2741 lists 0 2
      // 4 5 7 9 11.
      if (!(type.shape & (1 << semitone))) continue;
      if (request.json) {
        if (!first) out += ',';
      } else {
        out += ' ';
      }
      out += std::to_string(semitone);
      first = false;
    }
    out += request.json ? "]}" : "\n";
    firstScale = false;
  }
  if (request.json) out += "]}\n";
}

}  // namespace

void AppendAnswer(const ReportRequest& request, std::string& out) {
  switch (request.action) {
    case ReportAction::kReport:
      AppendReport(request, out);
      break;
    case ReportAction::kWhich:
      AppendMatches(request, out);
      break;
    case ReportAction::kListScales:
      AppendCatalogue(request, out);
      break;
    case ReportAction::kName:
      AppendChordNames(request, out);
      break;
    case ReportAction::kDegrees:
      AppendDegrees(request, out);
      break;
    // Batch, help and version requests have no answer of their own here, so the output is left as
    // it was.
    default:
      break;
  }
}
