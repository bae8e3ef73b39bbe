// Reading whole files as they are, whatever their size says.
#include <gtest/gtest.h>

#include <QByteArray>

#include "files/FileIO.h"

namespace {

TEST(OpenFiles, ASizeOfZeroIsNotTrusted) {
  // Files under /proc say 0 bytes and have content.
  QByteArray bytes;
  ASSERT_TRUE(ReadFileBytes("/proc/self/status", bytes));
  EXPECT_TRUE(bytes.startsWith("Name:"));
}

}  // namespace
