// The settings file: any content reads as entries or an error, never both; rewriting it with
// nothing changed (as the program does whenever the recent-file list changes) leaves every byte
// as it was; the recent-file list built from it holds
// at most four absolute names, none longer than a path can be.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    // Changed as the program changes its settings (a value changed, an entry gone, one and a
    // section new), the text reads as the entries given, or the writer would have to refuse it.
    // An entry goes only from a text that starts with a section's name, as every file the
    // program writes does: the program removes entries of its own section only, which follow
    // that name, so the text never loses the line it starts with (and with it, its look of a
    // settings file).
    std::vector<ProfileEntry> changed = parsed.entries;
    if (!changed.empty() && !parsed.lines.empty() && parsed.lines.front().isSection) changed.pop_back();
    if (!changed.empty()) changed.front().raw = EncodeProfileValue("changed, \"quoted\"\n");
    changed.push_back({changed.empty() ? std::string() : changed.back().section, "Added Key", "/new"});
    changed.push_back({"Recent File List Fuzz", "File1", EncodeProfileValue("/x")});
    const ProfileParse updated = ParseProfile(UpdateProfileText(text, changed));
    const bool sameAsGiven = updated.error.empty() && SameProfile(updated.entries, changed);
    // A text whose last line a backslash leaves open takes whatever follows into that line's
    // value: written after, it reads otherwise, and the writer leaves such a file as it is.
    std::size_t end = text.size();
    if (end > 0 && text[end - 1] == '\n') --end;
    if (end > 0 && text[end - 1] == '\r') --end;
    std::size_t backslashes = 0;
    while (backslashes < end && text[end - 1 - backslashes] == '\\') ++backslashes;
    const bool endsOpen = backslashes % 2 == 1 && end < text.size();
    FUZZ_CHECK(sameAsGiven || endsOpen, "the text, changed, reads as other settings");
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
  // Written again with nothing changed, every line stands as it stood.
  FUZZ_CHECK(after == text, written ? "the file, written again unchanged, changed" : "a write that was refused changed the file");
  if (written) FUZZ_CHECK(parsed.error.empty(), "a file that is no settings file was written");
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
