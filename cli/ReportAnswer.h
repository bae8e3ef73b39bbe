// The answer to one tonvista-report request, as text or as one line of JSON.
#pragma once

#include <string>

#include "cli/ReportArgs.h"

// Appends the answer to `request` (kReport, kWhich or kListScales; other actions add nothing):
//   text: the 13-line report (CR LF, the window program's bytes); one "D dorian: C D E F G A B"
//         line per match; one "major, ionian: 0 2 4 5 7 9 11" line per scale.
//   JSON: one object and a line feed:
//         report  {"scale":{"tonic":"D","name":"dorian"},  (only for --scale)
//                  "notes":["C",...],"mask":2741,"spelling":"sharps"|"flats",
//                  "chords":[{"label":"Major","roots":["C",...]}, ... ten in report order]}
//         which   {"notes":[...],"mask":N,"matches":[{"tonic":"D","scale":"dorian",
//                  "notes":[...],"mask":N}, ...]}
//         list    {"scales":[{"names":["major","ionian"],"semitones":[0,2,...]}, ...]}
// Names are spelled as in the report: --sharps, --flats, or by the notes' own rule.
void AppendAnswer(const ReportRequest& request, std::string& out);
