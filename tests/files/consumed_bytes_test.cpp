// A buffer given back as it is read: the pages before the reading's position leave the
// process, what follows stays byte for byte, and a buffer shared with anyone is never touched.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "files/ConsumedBytes.h"

namespace {

const qsizetype kPage = ::sysconf(_SC_PAGESIZE);

QByteArray Pattern(qsizetype size) {
  QByteArray out(size, Qt::Uninitialized);
  for (qsizetype i = 0; i < size; ++i) out[i] = static_cast<char>('a' + (i * 31 + i / 4099) % 26);
  return out;
}

// Whether each whole page of bytes in [from, to) is in memory.
std::vector<bool> Resident(const QByteArray& bytes, qsizetype from, qsizetype to) {
  const auto base = reinterpret_cast<std::uintptr_t>(bytes.constData());
  const std::uintptr_t start = (base + static_cast<std::uintptr_t>(from) + kPage - 1) / kPage * kPage;
  const std::uintptr_t stop = (base + static_cast<std::uintptr_t>(to)) / kPage * kPage;
  if (stop <= start) return {};
  std::vector<unsigned char> in((stop - start) / kPage);
  EXPECT_EQ(::mincore(reinterpret_cast<void*>(start), stop - start, in.data()), 0);
  std::vector<bool> out;
  for (unsigned char c : in) out.push_back(c & 1);
  return out;
}

TEST(ConsumedBytes, GivesBackThePagesBeforeTheEndAndKeepsWhatFollows) {
  const qsizetype size = 64 * kPage + 123;
  const QByteArray expected = Pattern(size);
  // Several steps, as a load goes: each picks up where the one before stopped.
  const std::vector<qsizetype> steps[] = {
      {0}, {1}, {kPage - 1}, {kPage + 1}, {3 * kPage + 5}, {size - 1}, {size},
      {5, 2 * kPage, 2 * kPage, 7 * kPage + 9, 40 * kPage, size}, {size, 3 * kPage},
  };
  for (const auto& ends : steps) {
    SCOPED_TRACE(testing::Message() << "first end " << ends.front() << ", " << ends.size() << " steps");
    QByteArray bytes = expected;
    bytes.detach();
    ConsumedBytes consumed(bytes);
    qsizetype reached = 0;
    for (qsizetype end : ends) {
      consumed.GiveBackBefore(end);
      reached = std::max(reached, end);
      EXPECT_LE(consumed.GivenBack(), reached);
      // All the whole pages before the end go: at most a page and a bit stays.
      EXPECT_GT(consumed.GivenBack(), reached - 2 * kPage);
      EXPECT_EQ(bytes.mid(reached), expected.mid(reached));
    }
    for (bool in : Resident(bytes, 0, consumed.GivenBack())) EXPECT_FALSE(in);
    EXPECT_EQ(bytes.size(), size);
  }
}

TEST(ConsumedBytes, ABufferSharedOrNotOwnedKeepsEveryByte) {
  const qsizetype size = 32 * kPage;
  const QByteArray expected = Pattern(size);
  {
    QByteArray bytes = expected;
    bytes.detach();
    const QByteArray copy = bytes;  // shares the buffer
    ConsumedBytes consumed(bytes);
    consumed.GiveBackBefore(size);
    EXPECT_EQ(consumed.GivenBack(), 0);
    EXPECT_EQ(copy, expected);
    EXPECT_EQ(bytes, expected);
  }
  {
    QByteArray owner = expected;
    owner.detach();
    const QByteArray raw = QByteArray::fromRawData(owner.constData(), owner.size());
    ConsumedBytes consumed(raw);
    consumed.GiveBackBefore(size);
    EXPECT_EQ(consumed.GivenBack(), 0);
    EXPECT_EQ(owner, expected);
  }
  {
    const QByteArray empty;
    ConsumedBytes consumed(empty);
    consumed.GiveBackBefore(100);
    EXPECT_EQ(consumed.GivenBack(), 0);
  }
}

}  // namespace
