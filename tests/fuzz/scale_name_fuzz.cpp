// The scale-name parser: any text gives a scale or a reason; a scale's notes are its shape on
// its tonic, and the scale's own name reads back as the same scale.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "analysis/ScaleCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ScaleNameResult r = ParseScaleName(text);
  switch (r.error) {
    case ScaleNameError::kNone: {
      FUZZ_CHECK(r.scale.type != nullptr, "a scale with no type");
      FUZZ_CHECK(r.scale.tonic >= 0 && r.scale.tonic < 12, "tonic %d", r.scale.tonic);
      FUZZ_CHECK(r.scale.set == ScaleOnTonic(*r.scale.type, r.scale.tonic), "the notes are not the shape on the tonic");
      FUZZ_CHECK(r.scale.set & (1u << r.scale.tonic), "the tonic is not among the notes");
      // Its first name on the same tonic, spelled with sharps, is the same scale.
      static const char* const kTonic[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
      const std::string again = std::string(kTonic[r.scale.tonic]) + " " + std::string(r.scale.type->names.front());
      const ScaleNameResult back = ParseScaleName(again);
      FUZZ_CHECK(back.error == ScaleNameError::kNone && back.scale.set == r.scale.set && back.scale.type == r.scale.type,
                 "\"%s\" does not read back", again.c_str());
      break;
    }
    case ScaleNameError::kBadTonic:
    case ScaleNameError::kUnknownName:
      FUZZ_CHECK(!r.word.empty(), "an error with no word to name");
      break;
    default:
      break;
  }
  return 0;
}
