/*
 * Turns a parsed request into text or one line of JSON, appended to the caller's string so that
 * answers can follow one another in one buffer. AppendAnswer picks one of three writers by the
 * request's action: a report on one set, the scales that hold a set, or the scale catalogue. The
 * JSON report is put together in a stack buffer from a table of ready-made pieces, built at the
 * first such report and shared by later ones. The other answers grow the string directly, sharing
 * the note loop that also fills the table.
 */
#include "cli/ReportAnswer.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "analysis/AnalysisReport.h"

namespace {

// Notes from C upward, each spelled with `accidental`: " C D E" as text, "\"C\",\"D\"" as JSON.
void AppendNotes(std::string& out, PitchClassSet set, Accidental accidental, bool json) {
  // Bit n stands for pitch class n, and bits above 11 are ignored: 145 (bits 0, 4 and 7) gives C,
  // E and G. An empty set adds nothing.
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

// Writes two members without the braces around them, so the caller can put others before or after
// them in the same object.
void AppendJsonNotes(std::string& out, PitchClassSet set, Accidental accidental) {
  out += "\"notes\":[";
  AppendNotes(out, set, accidental, true);
  out += "],\"mask\":";
  out += std::to_string(set);
}

// Batches answer most requests with a JSON report, so it is written like the text report:
// into one buffer, from pieces made once (the JSON list of the notes of each half octave's
// six-bit mask in both spellings, and each chord's opening), each copied with one fixed-size move.
struct Piece {
  // Six names of up to two characters need at most 12 + 12 quotes + 5 commas + 1 leading comma =
  // 30 bytes.
  char text[32];
  std::size_t length;
};

struct JsonPieces {
  // [0] sharps, [1] flats; the high half also as it follows a non-empty low half, after a comma.
  Piece low[2][64], high[2][64], commaHigh[2][64];
  Piece chordOpening[ChordTypes.size()];
};

Piece MakePiece(std::string_view text) {
  Piece piece{};
  // A text of exactly 32 bytes still fits, because the length is kept apart and no terminator is
  // stored.
  if (text.size() > sizeof piece.text) throw std::length_error("a JSON piece is too long");
  text.copy(piece.text, text.size());
  piece.length = text.size();
  return piece;
}

const JsonPieces& Pieces() {
  // Built during the first call; the language makes other threads wait until it is complete.
  static const JsonPieces pieces = [] {
    JsonPieces made{};
    for (int flats = 0; flats < 2; ++flats) {
      for (int half = 0; half < 64; ++half) {
        std::string low, high;
        AppendNotes(low, half, flats ? kFlat : kSharp, true);
        // Shifting by 6 turns the half's bits 0 to 5 into pitch classes 6 to 11.
        AppendNotes(high, half << 6, flats ? kFlat : kSharp, true);
        made.low[flats][half] = MakePiece(low);
        made.high[flats][half] = MakePiece(high);
        // An empty high half stays empty, or a list with only low notes would end in a comma.
        made.commaHigh[flats][half] = MakePiece(high.empty() ? high : "," + high);
      }
    }
    for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
      // The comma between chords is part of every opening but the first.
      made.chordOpening[i] = MakePiece(std::string(i ? "," : "") + "{\"label\":\"" +
                                       std::string(ChordTypeName(ChordTypes[i])) + "\",\"roots\":[");
    }
    return made;
  }();
  return pieces;
}

// Each step writes up to 32 bytes past what it adds, and returns the new end.
char* Put(char* out, const Piece& piece) {
  std::memcpy(out, piece.text, sizeof piece.text);
  return out + piece.length;
}

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// The insides of the JSON list of the notes of `set` (bits 0 to 11).
char* PutList(char* out, const JsonPieces& pieces, int flats, std::uint32_t set) {
  // For 2741 the low half is 53 (C, D, E, F) and the high half 42 (G, A, B), so the high piece
  // that starts with a comma is taken.
  const Piece& low = pieces.low[flats][set & 63];
  out = Put(out, low);
  const std::size_t highHalf = (set >> 6) & 63;
  return Put(out, low.length ? pieces.commaHigh[flats][highHalf] : pieces.high[flats][highHalf]);
}

void AppendReport(const ReportRequest& request, std::string& out) {
  if (!request.json) {
    out += BuildAnalysisReport(request.set, request.override);
    return;
  }
  const JsonPieces& pieces = Pieces();
  const Accidental accidental = ResolveAccidental(request.set, request.override);
  const int flats = accidental == kFlat ? 1 : 0;
  // Twelve bits keep both table indexes within 0 to 63 and the printed mask within four digits.
  const auto set = static_cast<std::uint32_t>(request.set) & 0xFFF;
  // Room for the longest answer (about 1,100 bytes) and the fixed-size moves' slack.
  char text[2048];
  char* p = text;
  *p++ = '{';
  if (request.scale) {
    p = Put(p, "\"scale\":{\"tonic\":\"");
    p = Put(p, PitchClassName(request.scale->tonic, accidental));
    p = Put(p, "\",\"name\":\"");
    p = Put(p, request.scale->type->names[0]);
    p = Put(p, "\"},");
  }
  p = Put(p, "\"notes\":[");
  p = PutList(p, pieces, flats, set);
  p = Put(p, "],\"mask\":");
  p = std::to_chars(p, p + 8, set).ptr;
  p = Put(p, flats ? std::string_view(",\"spelling\":\"flats\",\"chords\":[")
                   : std::string_view(",\"spelling\":\"sharps\",\"chords\":["));
  const auto roots = FindReportChordRoots(request.set);
  for (std::size_t i = 0; i < ChordTypes.size(); ++i) {
    p = Put(p, pieces.chordOpening[i]);
    // The roots are themselves a pitch class set, listed by the same table as the notes.
    p = PutList(p, pieces, flats, static_cast<std::uint32_t>(roots[i]));
    p = Put(p, "]}");
  }
  p = Put(p, "]}\n");
  // Stops at p, which leaves out the spare bytes the last fixed-size move wrote.
  out.append(text, p);
}

void AppendMatches(const ReportRequest& request, std::string& out) {
  const std::vector<ScaleMatch> matches = FindScalesHolding(request.set);
  if (request.json) {
    out += '{';
    AppendJsonNotes(out, request.set, ResolveAccidental(request.set, request.override));
    out += ",\"matches\":[";
  }
  bool first = true;
  for (const ScaleMatch& match : matches) {
    // Each match is spelled by its own notes unless the request overrides it, so its spelling can
    // differ from that of the requested set above.
    const Accidental accidental = ResolveAccidental(match.set, request.override);
    if (request.json) {
      if (!first) out += ',';
      out += "{\"tonic\":\"";
      out += PitchClassName(match.tonic, accidental);
      out += "\",\"scale\":\"";
      out += match.type->names[0];
      out += "\",";
      AppendJsonNotes(out, match.set, accidental);
      out += '}';
    } else {
      out += PitchClassName(match.tonic, accidental);
      out += ' ';
      out += match.type->names[0];
      out += ':';
      AppendNotes(out, match.set, accidental, false);
      out += '\n';
    }
    first = false;
  }
  // Without a match the JSON is still a whole object with an empty list, while the text answer
  // adds nothing.
  if (request.json) out += "]}\n";
}

void AppendCatalogue(const ReportRequest& request, std::string& out) {
  if (request.json) out += "{\"scales\":[";
  bool firstScale = true;
  for (const ScaleType& type : ScaleCatalogue()) {
    if (request.json) {
      if (!firstScale) out += ',';
      out += "{\"names\":[";
    }
    bool first = true;
    for (std::string_view name : type.Names()) {
      if (!first) out += request.json ? "," : ", ";
      if (request.json) out += '"';
      // Names are copied without JSON escaping, so they must hold no quotation mark or backslash.
      out += name;
      if (request.json) out += '"';
      first = false;
    }
    out += request.json ? "],\"semitones\":[" : ":";
    first = true;
    for (int semitone = 0; semitone < 12; ++semitone) {
      // Bit n of the shape is n semitones above the tonic, so 2741 lists 0 2 4 5 7 9 11.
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
    default:
      break;
  }
}
