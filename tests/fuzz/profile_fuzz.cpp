// The settings file: any content reads as entries or an error, never both; rewriting it (as
// the program does whenever the recent-file list changes) either leaves the file exactly as it
// was or gives a file that reads as the same settings; the recent-file list built from it holds
// at most four absolute names, none longer than a path can be.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/ProfileFormat.h"
#include "settings/ProfileFile.h"
#include "framework/application/CRecentFileList.h"
#include "FuzzCheck.h"
#include "framework/core/afxres.h"

namespace {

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
  const ProfileParse parsed = ParseProfile(text);
  if (parsed.error.empty()) {
    for (const ProfileEntry& e : parsed.entries) {
      const ProfileValue v = DecodeProfileValue(e.raw);
      if (v.kind == ProfileValue::Other) continue;
      const ProfileValue back = DecodeProfileValue(EncodeProfileValue(v.bytes));
      FUZZ_CHECK(back.kind != ProfileValue::Other && back.bytes == v.bytes, "a value does not come back");
    }
  } else {
    FUZZ_CHECK(parsed.entries.empty(), "an error, and entries too");
  }

  const std::string path = ScratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  ProfileFile file(path, "tonvista");
  file.Load();
  // Written again with nothing changed: the same bytes (left alone) or the same settings.
  const bool written = ProfileFile(path, "tonvista").Update([](std::vector<ProfileEntry>&) {});
  std::string after;
  {
    std::ifstream in(path, std::ios::binary);
    after.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  if (!written) {
    FUZZ_CHECK(after == text, "a write that was refused changed the file");
  } else {
    const ProfileParse reread = ParseProfile(after);
    FUZZ_CHECK(parsed.error.empty() && reread.error.empty() && SameProfile(reread.entries, parsed.entries),
               "the file, written again, reads as other settings");
  }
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
