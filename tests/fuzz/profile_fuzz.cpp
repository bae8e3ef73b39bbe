// The settings file: any content reads as entries or an error, never more; what is read writes
// back as text that reads the same; and the recent-file list built from it holds at most four
// absolute names, none longer than a path can be.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "AfxProfile.h"
#include "CProfileFile.h"
#include "CRecentFileList.h"
#include "FuzzCheck.h"
#include "afxres.h"

namespace {

// The same settings: each section's keys with the same values (the order of sections that
// the file splits up may change; a key's place means nothing).
bool SameEntries(const std::vector<AfxProfileEntry>& a, const std::vector<AfxProfileEntry>& b) {
  auto meaning = [](const std::vector<AfxProfileEntry>& entries) {
    std::map<std::pair<std::string, std::string>, std::string> m;
    for (const AfxProfileEntry& e : entries) m[{e.section, e.key}] = e.raw;
    return m;
  };
  return a.size() == b.size() && meaning(a) == meaning(b);
}

// The file the list is read from, one per process, gone when the process ends.
struct Scratch {
  std::string path;
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    path = std::string(tmp && *tmp ? tmp : "/tmp") + "/tonvista-profile-fuzz-" + std::to_string(::getpid()) + ".conf";
  }
  ~Scratch() { ::unlink(path.c_str()); }
};

const std::string& ScratchFile() {
  static Scratch scratch;
  return scratch.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const AfxProfileParse parsed = AfxParseProfile(text);
  if (parsed.error.empty()) {
    const AfxProfileParse again = AfxParseProfile(AfxFormatProfile(parsed.entries));
    FUZZ_CHECK(again.error.empty(), "what was read does not read back: %s", again.error.c_str());
    FUZZ_CHECK(SameEntries(parsed.entries, again.entries), "what was read reads back as other entries");
    for (const AfxProfileEntry& e : parsed.entries) {
      const AfxProfileValue v = AfxDecodeProfileValue(e.raw);
      if (v.kind == AfxProfileValue::Other) continue;
      const AfxProfileValue back = AfxDecodeProfileValue(AfxEncodeProfileValue(v.bytes));
      FUZZ_CHECK(back.kind != AfxProfileValue::Other && back.bytes == v.bytes, "a value does not come back");
    }
  } else {
    FUZZ_CHECK(parsed.entries.empty(), "an error, and entries too");
  }

  const std::string path = ScratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  CProfileFile file(path, "tonvista");
  file.Load();
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4);
  list.ReadList(file);
  FUZZ_CHECK(list.GetCount() <= 4, "%d recent files", list.GetCount());
  for (int i = 0; i < list.GetCount(); ++i) {
    const std::string& name = list[i].str();
    FUZZ_CHECK(!name.empty() && name.front() == '/', "a recent file that is not an absolute name");
    FUZZ_CHECK(name.size() <= kAfxProfileMaxValue, "a recent file of %zu bytes", name.size());
    FUZZ_CHECK(name.find('\0') == std::string::npos, "a NUL in a recent file's name");
  }
  return 0;
}
