#include "cli/ReportArgs.h"

#include <getopt.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "text/TextEscape.h"

namespace {

constexpr const char* kNotesAccepted = "a note is a letter A to G, optionally followed by # or b";
constexpr const char* kGermanNotesAccepted =
    "a German note is C D E F G A H or B, with -is for a sharp and -es for a flat (Cis, Es, B), "
    "or a letter with # or b";
constexpr const char* kLatinNotesAccepted =
    "a Latin note is Do Re Mi Fa Sol La Si, optionally followed by # or b, or a letter with # or b";
constexpr const char* kMaskAccepted = "a mask is 0 to 4095, in decimal or as 0x hexadecimal";
constexpr const char* kOptionsAccepted =
    "--sharps, --flats, --mask N, --scale \"TONIC NAME\", --which, --list-scales, --name, "
    "--degrees, --chords LIST, --symbols STYLE, --spell STYLE, --unicode, --names SYSTEM, --json, "
    "--batch, -h, --help, --version";
constexpr const char* kSymbolsAccepted = "accepted: letters, symbolic";
constexpr const char* kSpellAccepted = "accepted: plain, letters";
constexpr const char* kNamesAccepted = "accepted: english, german, latin";
constexpr const char* kChordsAccepted =
    "give all, or chord types separated by commas: major, minor, dim, aug, sus2, sus4, 5, maj7, "
    "m7, 7, dim7, m7b5, 7#5, mMaj7, maj7#5, 6, m6, 7sus4, add9, 9, m9, maj9, 7b9, 7#9";
constexpr const char* kScaleAccepted = "a scale is a tonic and a name, as in 'D dorian'";

enum Option {
  kSharps = 256,
  kFlats,
  kMask,
  kScale,
  kWhich,
  kListScales,
  kJson,
  kBatch,
  kHelp,
  kVersion,
  kName,
  kDegrees,
  kChords,
  kSymbols,
  kSpell,
  kUnicode,
  kNames,
};

// The most used first: getopt compares a long option with each in turn.
constexpr option kLongOptions[] = {
    {"json", no_argument, nullptr, kJson},
    {"mask", required_argument, nullptr, kMask},
    {"sharps", no_argument, nullptr, kSharps},
    {"scale", required_argument, nullptr, kScale},
    {"flats", no_argument, nullptr, kFlats},
    {"which", no_argument, nullptr, kWhich},
    {"list-scales", no_argument, nullptr, kListScales},
    {"batch", no_argument, nullptr, kBatch},
    {"name", no_argument, nullptr, kName},
    {"degrees", no_argument, nullptr, kDegrees},
    {"chords", required_argument, nullptr, kChords},
    {"symbols", required_argument, nullptr, kSymbols},
    {"spell", required_argument, nullptr, kSpell},
    {"unicode", no_argument, nullptr, kUnicode},
    {"names", required_argument, nullptr, kNames},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
};

std::string LongName(int value) {
  for (const option& o : kLongOptions) {
    if (o.val == value) return std::string("--") + o.name;
  }
  return "?";
}

// A mask in decimal or 0x hexadecimal, 0 to 4095. Nothing when the text is not such a number;
// -1 when it is a number but too large.
std::optional<int> ParseMask(std::string_view text) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    // Keep reading the digits after the value has passed the limit, so "99999x" is reported as
    // not a number rather than as out of range.
    if (value <= 0xFFF) value = value * base + digit;
  }
  return value <= 0xFFF ? value : -1;
}

// "'a'", "'a' or 'b'", "'a', 'b' or 'c'".
std::string OneOf(const std::vector<std::string_view>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += "'" + std::string(names[i]) + "'";
  }
  return text;
}

const char* NotesAccepted(NameSystem system) {
  switch (system) {
    case NameSystem::kGerman:
      return kGermanNotesAccepted;
    case NameSystem::kLatin:
      return kLatinNotesAccepted;
    case NameSystem::kEnglish:
      break;
  }
  return kNotesAccepted;
}

std::string Joined(const std::vector<std::string_view>& words, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) text += ' ';
    text += words[i];
  }
  return text;
}

// Why `text`, given to --scale, is not a scale; empty when it is one.
std::string ScaleNameProblem(const std::string& text, const ScaleNameResult& parsed,
                             NameSystem system) {
  switch (parsed.error) {
    case ScaleNameError::kNone:
      return "";
    case ScaleNameError::kEmpty:
      return "--scale needs a scale (" + std::string(kScaleAccepted) + ")";
    case ScaleNameError::kNoName:
      return "--scale " + Quoted(text) + " names no scale (" + kScaleAccepted + ")";
    case ScaleNameError::kNoTonic:
      return "--scale " + Quoted(text) + " has no tonic (give it first, as in " +
             Quoted("C " + NormalizeScaleName(text)) + ")";
    case ScaleNameError::kBadTonic:
      return "--scale " + Quoted(text) + ": " + Quoted(parsed.word) + " is not a tonic (" +
             NotesAccepted(system) + ")";
    case ScaleNameError::kUnknownName:
      return "--scale " + Quoted(text) + ": unknown scale " + Quoted(parsed.word) +
             "; did you mean " + OneOf(parsed.closest) + "? (--list-scales shows every scale)";
  }
  return "--scale " + Quoted(text) + " is not a scale";
}

class ArgsParser {
 public:
  // Options without a value ("--json"), taken before the arguments Parse reads.
  bool Preset(const std::vector<std::string>& options);
  // argv[0] is the program's name, argv[argc] a null pointer; getopt may reorder nothing here
  // (operands are returned in place) but takes the words as writable.
  ParsedReportArgs Parse(int argc, char** argv);

 private:
  // Each step returns false once an error is set.
  bool Operand(std::string_view arg);
  bool Option(int code, const char* value);
  bool Unknown(const std::string& arg, int optopt);
  bool Finish();
  bool Chords(std::string_view value);
  bool Missing(int code);
  bool Error(std::string message) {
    m_error = std::move(message);
    return false;
  }

  ReportRequest m_request;
  std::string m_error;
  bool m_sharps = false;
  bool m_flats = false;
  bool m_done = false;  // --help or --version: nothing after them matters
  bool m_which = false;
  bool m_list = false;
  bool m_batch = false;
  bool m_name = false;
  bool m_degrees = false;
  bool m_unicode = false;
  // The values of --chords, --symbols, --spell and --names as given, for the batch's lines.
  std::vector<std::pair<const char*, std::string>> m_valued;
  std::optional<int> m_mask;
  // These point into the words being parsed, which outlive the parser.
  std::string_view m_maskArgument;
  std::string_view m_firstNote;
  PitchClassSet m_notes = 0;
  bool m_scaleGiven = false;
  bool m_takingScaleWords = false;  // the operands right after --scale are more of its name
  std::vector<std::string_view> m_scaleWords;
};

bool ArgsParser::Operand(std::string_view arg) {
  if (m_takingScaleWords) {
    m_scaleWords.push_back(arg);
    return true;
  }
  const std::optional<SpelledNote> note = ParseSpelledNote(arg, m_request.names.system);
  if (!note) return Error(Quoted(arg) + " is not a note (" + NotesAccepted(m_request.names.system) + ")");
  if (m_firstNote.empty()) {
    m_firstNote = arg;
    m_request.notes.reserve(12);  // one allocation for the usual line of notes
  }
  m_notes |= 1 << note->PitchClass();
  m_request.notes.push_back(*note);
  return true;
}

bool ArgsParser::Chords(std::string_view value) {
  m_request.chords.clear();
  if (value == "all") {
    for (const ChordKind& kind : ChordCatalogue()) {
      if (kind.reportLine < 0) m_request.chords.push_back(&kind);
    }
    return true;
  }
  if (value.empty()) return Error("--chords needs chord types (" + std::string(kChordsAccepted) + ")");
  // The ten of the report have their lines already; each other type gets one, in the order given.
  for (std::size_t start = 0; start <= value.size();) {
    const std::size_t end = std::min(value.find(',', start), value.size());
    const std::string_view name = value.substr(start, end - start);
    const ChordKind* kind = FindChordKind(name);
    if (!kind) {
      return Error("--chords " + Quoted(value) + ": unknown chord type " + Quoted(name) + " (" +
                   kChordsAccepted + ")");
    }
    if (kind->reportLine < 0 &&
        std::find(m_request.chords.begin(), m_request.chords.end(), kind) == m_request.chords.end()) {
      m_request.chords.push_back(kind);
    }
    start = end + 1;
  }
  return true;
}

bool ArgsParser::Option(int code, const char* value) {
  m_takingScaleWords = false;
  switch (code) {
    case kSharps:
      m_sharps = true;
      break;
    case kFlats:
      m_flats = true;
      break;
    case kJson:
      m_request.json = true;
      break;
    case kWhich:
      m_which = true;
      break;
    case kListScales:
      m_list = true;
      break;
    case kBatch:
      m_batch = true;
      break;
    case kName:
      m_name = true;
      break;
    case kDegrees:
      m_degrees = true;
      break;
    case kUnicode:
      m_unicode = true;
      m_request.names.unicode = true;
      break;
    case kChords:
      m_valued.emplace_back("--chords", value);
      return Chords(value);
    case kSymbols: {
      m_valued.emplace_back("--symbols", value);
      const std::string_view style = value;
      if (style == "letters") {
        m_request.symbols = SymbolStyle::kLetters;
      } else if (style == "symbolic") {
        m_request.symbols = SymbolStyle::kSymbolic;
      } else {
        return Error("--symbols " + Quoted(style) + " is not a symbol style (" + kSymbolsAccepted + ")");
      }
      break;
    }
    case kSpell: {
      m_valued.emplace_back("--spell", value);
      const std::string_view style = value;
      if (style == "letters" || style == "plain") {
        m_request.letters = style == "letters";
      } else {
        return Error("--spell " + Quoted(style) + " is not a spelling (" + kSpellAccepted + ")");
      }
      break;
    }
    case kNames: {
      m_valued.emplace_back("--names", value);
      const std::optional<NameSystem> system = ParseNameSystem(value);
      if (!system) {
        return Error("--names " + Quoted(value) + " is not a system of note names (" + kNamesAccepted + ")");
      }
      m_request.names.system = *system;
      break;
    }
    case 'h':
    case kHelp:
      m_request.action = ReportAction::kHelp;
      m_done = true;
      break;
    case kVersion:
      m_request.action = ReportAction::kVersion;
      m_done = true;
      break;
    case kMask: {
      if (m_mask) return Error("--mask is given twice (" + std::string(kMaskAccepted) + ")");
      m_maskArgument = value;
      m_mask = ParseMask(m_maskArgument);
      if (!m_mask) {
        return Error("--mask " + Quoted(m_maskArgument) + " is not a number (" + kMaskAccepted + ")");
      }
      if (*m_mask < 0) {
        return Error("--mask " + Quoted(m_maskArgument) + " is out of range (" + kMaskAccepted + ")");
      }
      break;
    }
    case kScale:
      if (m_scaleGiven) return Error("--scale is given twice (" + std::string(kScaleAccepted) + ")");
      m_scaleGiven = true;
      m_scaleWords.push_back(value);
      m_takingScaleWords = true;
      break;
  }
  return true;
}

bool ArgsParser::Missing(int code) {
  switch (code) {
    case kMask:
      return Error("--mask needs a number (" + std::string(kMaskAccepted) + ")");
    case kChords:
      return Error("--chords needs chord types (" + std::string(kChordsAccepted) + ")");
    case kSymbols:
      return Error("--symbols needs a symbol style (" + std::string(kSymbolsAccepted) + ")");
    case kSpell:
      return Error("--spell needs a spelling (" + std::string(kSpellAccepted) + ")");
    case kNames:
      return Error("--names needs a system of note names (" + std::string(kNamesAccepted) + ")");
    default:
      return Error("--scale needs a scale (" + std::string(kScaleAccepted) + ")");
  }
}

bool ArgsParser::Unknown(const std::string& arg, int optopt) {
  if (optopt >= kSharps) {
    // A long option that takes no value was given one: --sharps=x.
    return Error(LongName(optopt) + " takes no value (" + Quoted(arg) + " given)");
  }
  if (optopt != 0) {
    return Error("unknown option " + Quoted(std::string("-") + static_cast<char>(optopt)) +
                 " (accepted: " + kOptionsAccepted + ")");
  }
  const std::string name = arg.substr(0, arg.find('='));
  if (name.size() > 2) {
    std::vector<std::string_view> candidates;
    for (const option& o : kLongOptions) {
      if (o.name && std::string_view(o.name).starts_with(std::string_view(name).substr(2))) {
        candidates.push_back(o.name);
      }
    }
    if (candidates.size() > 1) {
      std::string could;
      for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (i > 0) could += i + 1 == candidates.size() ? " or " : ", ";
        could += "--" + std::string(candidates[i]);
      }
      return Error("option " + Quoted(name) + " is ambiguous (it could be " + could + ")");
    }
  }
  return Error("unknown option " + Quoted(name) + " (accepted: " + kOptionsAccepted + ")");
}

bool ArgsParser::Finish() {
  if (m_done) return true;
  const bool hasNotes = !m_firstNote.empty();
  if (m_mask && hasNotes) {
    return Error("note " + Quoted(m_firstNote) + " cannot be given together with --mask " +
                 Quoted(m_maskArgument) + " (give either notes or a mask)");
  }
  if (m_scaleGiven) {
    const std::string text = Joined(m_scaleWords, m_scaleWords.size());
    const NameSystem system = m_request.names.system;
    const ScaleNameResult parsed = ParseScaleName(text, system);
    if (parsed.error != ScaleNameError::kNone) {
      // "--scale 'D dorian' E": the name ends where the longest run of words that is a scale
      // ends, and the note after it is the mistake.
      for (std::size_t k = m_scaleWords.size() - 1; k > 0; --k) {
        const std::string shorter = Joined(m_scaleWords, k);
        if (ParseScaleName(shorter, system).error == ScaleNameError::kNone &&
            ParseSpelledNote(m_scaleWords[k], system)) {
          return Error("note " + Quoted(m_scaleWords[k]) + " cannot be given together with --scale " +
                       Quoted(shorter) + " (give either notes or a scale)");
        }
      }
      return Error(ScaleNameProblem(text, parsed, system));
    }
    if (hasNotes) {
      return Error("note " + Quoted(m_firstNote) + " cannot be given together with --scale " +
                   Quoted(text) + " (give either notes or a scale)");
    }
    if (m_mask) {
      return Error("--mask " + Quoted(m_maskArgument) + " cannot be given together with --scale " +
                   Quoted(text) + " (give either a mask or a scale)");
    }
    m_request.scale = parsed.scale;
    m_request.set = parsed.scale.set;
  } else {
    m_request.set = m_mask ? *m_mask : m_notes;
  }
  const bool hasSet = hasNotes || m_mask || m_scaleGiven;
  if (m_batch) {
    if (hasSet) {
      return Error("--batch reads one request a line from standard input (give no notes, "
                   "--mask or --scale with it)");
    }
    m_request.action = ReportAction::kBatch;
    // What each line starts with: every option given beside --batch.
    for (const auto& [given, option] : {std::pair{m_sharps, "--sharps"}, {m_flats, "--flats"},
                                        {m_request.json, "--json"}, {m_which, "--which"},
                                        {m_list, "--list-scales"}, {m_name, "--name"},
                                        {m_degrees, "--degrees"}, {m_unicode, "--unicode"}}) {
      if (given) m_request.batchOptions.emplace_back(option);
    }
    for (const auto& [option, value] : m_valued) {
      m_request.batchOptions.push_back(std::string(option) + "=" + value);
    }
  } else if (m_list) {
    if (hasSet || m_which || m_name || m_degrees) {
      return Error("--list-scales lists the whole catalogue (give no notes, --mask, --scale, "
                   "--which, --name or --degrees with it)");
    }
    m_request.action = ReportAction::kListScales;
  } else if (static_cast<int>(m_which) + m_name + m_degrees > 1) {
    return Error("--which, --name and --degrees ask different questions (give one of them)");
  } else if (m_which) {
    m_request.action = ReportAction::kWhich;
  } else if (m_name) {
    if (m_mask || m_scaleGiven) {
      return Error("--name reads the notes of a chord, the bass first (give notes, not --mask "
                   "or --scale, as in --name E G C)");
    }
    if (!hasNotes) return Error("--name needs the notes of a chord, the bass first (as in --name E G C)");
    m_request.action = ReportAction::kName;
  } else if (m_degrees) {
    if (!m_scaleGiven) return Error("--degrees needs a scale by name (--scale \"TONIC NAME\")");
    m_request.action = ReportAction::kDegrees;
  } else if (m_request.letters && !m_scaleGiven) {
    return Error("--spell letters needs a scale by name (--scale \"TONIC NAME\"), whose letters "
                 "it follows");
  }
  m_request.override = PreferredAccidental(m_sharps, m_flats);
  return true;
}

bool ArgsParser::Preset(const std::vector<std::string>& options) {
  for (const std::string& given : options) {
    std::string_view name = std::string_view(given).substr(given.starts_with("--") ? 2 : given.size());
    const std::size_t equals = name.find('=');
    const bool hasValue = equals != std::string_view::npos;
    const std::string value = hasValue ? std::string(name.substr(equals + 1)) : std::string();
    if (hasValue) name = name.substr(0, equals);
    const option* known = std::find_if(std::begin(kLongOptions), std::end(kLongOptions) - 1,
                                       [&](const option& o) { return name == o.name; });
    if (known == std::end(kLongOptions) - 1 || (known->has_arg != no_argument) != hasValue) {
      return Error("the batch option " + Quoted(given) + " is not an option (--json, --chords=all)");
    }
    if (!Option(known->val, hasValue ? value.c_str() : nullptr)) return false;
  }
  return true;
}

ParsedReportArgs ArgsParser::Parse(int argc, char** argv) {
  // Most batch lines are notes alone, for which getopt would only hand back each word in turn.
  const bool onlyOperands =
      std::none_of(argv + 1, argv + argc, [](const char* word) { return word[0] == '-'; });
  bool ok = m_error.empty();
  // Notes are read in the system --names gives, wherever it stands on the line.
  for (int i = 1; ok && !onlyOperands && i < argc; ++i) {
    const std::string_view word = argv[i];
    if (word == "--") break;
    std::optional<std::string_view> value;
    if (word == "--names" && i + 1 < argc) value = argv[i + 1];
    if (word.starts_with("--names=")) value = word.substr(8);
    if (value) {
      if (const std::optional<NameSystem> system = ParseNameSystem(*value)) {
        m_request.names.system = *system;
      }
    }
  }
  if (!onlyOperands) {
    // optind 0 starts getopt afresh, so each call is independent of the one before. The
    // leading "-" returns operands in place (code 1), so a word after --scale is known to
    // follow it; ":" reports a missing value apart from an unknown option.
    optind = 0;
    opterr = 0;
    while (ok && !m_done) {
      const int code = getopt_long(argc, argv, "-:h", kLongOptions, nullptr);
      if (code == -1) break;
      if (code == 1) {
        ok = Operand(optarg);
      } else if (code == ':') {
        ok = Missing(optopt);
      } else if (code == '?') {
        ok = Unknown(argv[optind - 1], optopt);
      } else {
        ok = Option(code, optarg);
      }
    }
  }
  // What follows "--" is operands only.
  for (int i = onlyOperands ? 1 : optind; ok && !m_done && i < argc; ++i) ok = Operand(argv[i]);
  if (ok) ok = Finish();
  if (!ok) return {std::nullopt, std::move(m_error)};
  return {std::move(m_request), {}};
}

// The program's name, argv[0] of every parse; getopt never writes to it.
char kProgramName[] = "tonvista-report";

// Splits `line` in place into NUL-terminated words, the way a shell would for plain words and
// '...' or "..." quotes, and appends a pointer to each to `words`. False, with `error` set,
// for a quote that is never closed.
bool SplitInPlace(std::string& line, std::vector<char*>& words, std::string& error) {
  const std::size_t size = line.size();
  line.push_back('\0');  // room for the last word's end
  char* text = line.data();
  std::size_t in = 0;
  while (in < size) {
    if (text[in] == ' ' || text[in] == '\t') {
      ++in;
      continue;
    }
    // A word: its text, without the quotes, moved down over them; never longer than it was.
    char* word = text + in;
    while (in < size && text[in] != ' ' && text[in] != '\t' && text[in] != '\'' && text[in] != '"') ++in;
    std::size_t out = in;  // the usual word has no quotes: nothing to move
    while (in < size && text[in] != ' ' && text[in] != '\t') {
      const char c = text[in];
      if (c == '\'' || c == '"') {
        const char* close = static_cast<const char*>(std::memchr(text + in + 1, c, size - in - 1));
        if (!close) {
          error = std::string("the quotation mark ") + c + " is never closed";
          return false;
        }
        const std::size_t length = static_cast<std::size_t>(close - (text + in + 1));
        std::memmove(text + out, text + in + 1, length);
        out += length;
        in += length + 2;
      } else {
        text[out++] = c;
        ++in;
      }
    }
    text[out] = '\0';  // out < in here, or out == size: never past the room made above
    words.push_back(word);
    ++in;
  }
  return true;
}

}  // namespace

ParsedReportArgs ParseReportArgs(const std::vector<std::string>& args) {
  std::vector<std::string> storage(args);
  std::vector<char*> argv = {kProgramName};
  for (std::string& arg : storage) argv.push_back(arg.data());
  argv.push_back(nullptr);
  return ArgsParser().Parse(static_cast<int>(argv.size() - 1), argv.data());
}

SplitWords SplitRequestLine(std::string_view line) {
  std::string text(line);
  std::vector<char*> words;
  std::string error;
  if (!SplitInPlace(text, words, error)) return {std::nullopt, error};
  return {std::vector<std::string>(words.begin(), words.end()), ""};
}

ParsedReportArgs ParseRequestLine(std::string_view line, const std::vector<std::string>& options) {
  // Reused from line to line, so a batch does not allocate for each.
  thread_local std::string text;
  thread_local std::vector<char*> argv;
  text.assign(line);
  argv.assign(1, kProgramName);
  std::string error;
  if (!SplitInPlace(text, argv, error)) return {std::nullopt, error};
  const int argc = static_cast<int>(argv.size());
  argv.push_back(nullptr);
  ArgsParser parser;
  // The options given with --batch count as if written at the start of the line.
  parser.Preset(options);
  ParsedReportArgs parsed = parser.Parse(argc, argv.data());
  if (parsed.request) {
    switch (parsed.request->action) {
      case ReportAction::kBatch:
      case ReportAction::kHelp:
      case ReportAction::kVersion:
        return {std::nullopt, "--batch, --help and --version cannot be given on a request line"};
      default:
        break;
    }
  }
  return parsed;
}
