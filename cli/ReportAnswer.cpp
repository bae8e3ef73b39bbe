#include "ReportAnswer.h"

#include <cstdint>

#include "AnalysisReport.h"

namespace {

// Notes from C upward, each spelled with `accidental`: " C D E" as text, "\"C\",\"D\"" as JSON.
void AppendNotes(std::string& out, PitchClassSet set, Accidental accidental, bool json) {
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

void AppendJsonNotes(std::string& out, PitchClassSet set, Accidental accidental) {
  out += "\"notes\":[";
  AppendNotes(out, set, accidental, true);
  out += "],\"mask\":";
  out += std::to_string(set);
}

void AppendReport(const ReportRequest& request, std::string& out) {
  if (!request.json) {
    out += BuildAnalysisReport(request.set, request.override);
    return;
  }
  const Accidental accidental = ResolveAccidental(request.set, request.override);
  out += '{';
  if (request.scale) {
    out += "\"scale\":{\"tonic\":\"";
    out += PitchClassName(request.scale->tonic, accidental);
    out += "\",\"name\":\"";
    out += request.scale->type->names[0];
    out += "\"},";
  }
  AppendJsonNotes(out, request.set, accidental);
  out += accidental == kFlat ? ",\"spelling\":\"flats\"" : ",\"spelling\":\"sharps\"";
  out += ",\"chords\":[";
  PitchClassSet repeated = request.set;
  RepeatAcrossOctaves(repeated);
  bool first = true;
  for (const ChordType& chord : ChordTypes) {
    if (!first) out += ',';
    first = false;
    out += "{\"label\":\"";
    out += ChordTypeName(chord);
    out += "\",\"roots\":[";
    AppendNotes(out, FindChordRoots(chord.shape, repeated), accidental, true);
    out += "]}";
  }
  out += "]}\n";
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
      out += name;
      if (request.json) out += '"';
      first = false;
    }
    out += request.json ? "],\"semitones\":[" : ":";
    first = true;
    for (int semitone = 0; semitone < 12; ++semitone) {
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
