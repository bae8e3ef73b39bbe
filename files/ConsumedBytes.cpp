#include "files/ConsumedBytes.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

ConsumedBytes::ConsumedBytes(const QByteArray& bytes) : m_bytes(bytes) {}

void ConsumedBytes::GiveBackBefore(qsizetype end) {
#ifdef MADV_DONTNEED
  // Checked each time: a copy taken meanwhile shares the buffer, and must keep its bytes.
  if (!m_bytes.isDetached()) return;
  static const std::uintptr_t page = [] {
    const long size = ::sysconf(_SC_PAGESIZE);
    return size > 0 ? static_cast<std::uintptr_t>(size) : std::uintptr_t(4096);
  }();
  const auto base = reinterpret_cast<std::uintptr_t>(m_bytes.constData());
  end = std::min(end, m_bytes.size());
  // Whole pages inside the bytes only: the allocator keeps its own records just before them.
  const std::uintptr_t first = (base + page - 1) / page * page;
  const std::uintptr_t from = std::max(first, base + static_cast<std::uintptr_t>(m_given));
  const std::uintptr_t to = (base + static_cast<std::uintptr_t>(end)) / page * page;
  if (to <= from) return;
  // The memory is private and anonymous (the buffer was read into, never mapped from the
  // file), so this frees it at once; a failure only means it stays.
  if (::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED) == 0)
    m_given = static_cast<qsizetype>(to - base);
#else
  (void)end;
#endif
}
