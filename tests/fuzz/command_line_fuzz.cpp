// The window program's command line (what is left once Qt took its own options): any argument
// list either parses into one shell command or gives one clean line naming what is wrong.
#include <cstddef>
#include <cstdint>

#include "framework/application/CCommandLineInfo.h"
#include "FuzzArgs.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> args = FuzzArguments(data, size);
  for (bool slashes : {false, true}) {
    CCommandLineInfo info;
    info.ParseArguments(args, slashes);
    if (!info.IsValid()) {
      FUZZ_CHECK(IsOneCleanLine(info.m_strError.str()), "not one clean line: \"%s\"", info.m_strError.str().c_str());
      continue;
    }
    switch (info.m_nShellCommand) {
      case CCommandLineInfo::FileOpen:
      case CCommandLineInfo::FilePrint:
        FUZZ_CHECK(!info.m_strFileName.IsEmpty(), "a command on a file with no file");
        break;
      case CCommandLineInfo::FilePrintTo:
        FUZZ_CHECK(!info.m_strFileName.IsEmpty() && !info.m_strPrinterName.IsEmpty(), "print-to with no file or printer");
        break;
      default:
        break;
    }
    // Parsing starts from scratch: the same arguments give the same answer.
    CCommandLineInfo again;
    again.ParseArguments(args, slashes);
    FUZZ_CHECK(again.m_nShellCommand == info.m_nShellCommand && again.m_strFileName == info.m_strFileName &&
                   again.m_strError == info.m_strError,
               "the same arguments parsed differently");
  }
  return 0;
}
