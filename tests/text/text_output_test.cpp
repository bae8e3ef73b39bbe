// Checked writes: every byte goes out, in order, however the system splits or interrupts the
// writes, and a write that cannot finish says so with the system's reason.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "text/TextOutput.h"

namespace {

// Bytes no two stretches of which are alike, so a lost, doubled or reordered piece shows.
std::string Pattern(std::size_t size) {
  std::string bytes(size, '\0');
  std::uint32_t x = 2463534242u;
  for (char& c : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x);
  }
  return bytes;
}

std::string TempFile() {
  const char* tmp = std::getenv("TMPDIR");
  std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/text_output_test.XXXXXX";
  const int fd = ::mkstemp(path.data());
  if (fd >= 0) ::close(fd);
  return path;
}

std::string ReadBack(const std::string& path) {
  std::string out;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<unreadable>";
  char buf[65536];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  return out;
}

// Larger than one write of the loop, at the file's position and at an offset: the whole buffer,
// where it was asked for, and pwrite leaves the position alone.
TEST(WriteAllToADescriptor, WritesTheWholeBufferAtThePositionOrTheOffset) {
  const std::string path = TempFile();
  const std::string big = Pattern((std::size_t(3) << 20) + 7);
  const int fd = ::open(path.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_TRUE(WriteAll(fd, "head:", 5));
  ASSERT_TRUE(WriteAll(fd, big.data(), static_cast<std::int64_t>(big.size())));
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), static_cast<off_t>(5 + big.size()));
  ASSERT_TRUE(WriteAll(fd, "HEAD", 4, 0));
  ASSERT_TRUE(WriteAll(fd, "tail", 4, static_cast<std::int64_t>(5 + big.size())));
  EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), static_cast<off_t>(5 + big.size())) << "an offset moves no position";
  EXPECT_TRUE(WriteAll(fd, "", 0));
  ::close(fd);
  const std::string back = ReadBack(path);
  EXPECT_TRUE(back == "HEAD:" + big + "tail") << back.size() << " bytes read back";
  ::unlink(path.c_str());
}

volatile sig_atomic_t g_alarms = 0;
void CountAlarm(int) { g_alarms = g_alarms + 1; }

// A pipe whose reader takes little at a time, and a timer whose signal interrupts the writes
// (no SA_RESTART): writes come back short or with EINTR, and the loop carries on to the end.
TEST(WriteAllToADescriptor, CarriesOnAfterShortAndInterruptedWrites) {
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  struct sigaction action {}, old {};
  action.sa_handler = CountAlarm;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  ASSERT_EQ(::sigaction(SIGALRM, &action, &old), 0);

  const std::string sent = Pattern(std::size_t(4) << 20);
  std::string received;
  // The reader is born with the signal blocked, so it is the writer's calls it interrupts.
  sigset_t alarm;
  sigemptyset(&alarm);
  sigaddset(&alarm, SIGALRM);
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &alarm, nullptr), 0);
  std::thread reader([&] {
    char buf[4096];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buf, sizeof buf)) != 0) {
      if (n < 0) {
        if (errno == EINTR) continue;
        break;
      }
      received.append(buf, static_cast<std::size_t>(n));
    }
  });
  ASSERT_EQ(::pthread_sigmask(SIG_UNBLOCK, &alarm, nullptr), 0);
  itimerval every {{0, 500}, {0, 500}};
  ASSERT_EQ(::setitimer(ITIMER_REAL, &every, nullptr), 0);
  const bool ok = WriteAll(pipeFds[1], sent.data(), static_cast<std::int64_t>(sent.size()));
  itimerval stop {};
  ::setitimer(ITIMER_REAL, &stop, nullptr);
  ::close(pipeFds[1]);
  reader.join();
  ::close(pipeFds[0]);
  ::sigaction(SIGALRM, &old, nullptr);

  EXPECT_TRUE(ok);
  EXPECT_GT(g_alarms, 0) << "the timer never fired: the writes were not interrupted";
  EXPECT_EQ(received.size(), sent.size());
  EXPECT_TRUE(received == sent) << "bytes lost, doubled or out of order";
}

// A device that takes no bytes, and a descriptor that is no file: false, with the reason.
TEST(WriteAllToADescriptor, SaysWhyWhenTheBytesCannotGo) {
  struct Case {
    const char* name;
    int fd;
    int reason;
  };
  const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (full < 0) GTEST_SKIP() << "no /dev/full here";
  int closed = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  ::close(closed);
  const std::string bytes = Pattern(100000);
  for (const Case& c : {Case{"a full disk", full, ENOSPC}, Case{"a closed descriptor", closed, EBADF}}) {
    SCOPED_TRACE(c.name);
    for (std::int64_t offset : {std::int64_t(-1), std::int64_t(0)}) {
      errno = 0;
      EXPECT_FALSE(WriteAll(c.fd, bytes.data(), static_cast<std::int64_t>(bytes.size()), offset));
      EXPECT_EQ(errno, c.reason);
    }
  }
  ::close(full);
}

// Text to a stream is flushed: a stream whose device takes nothing fails at once, not at exit.
TEST(WriteAllToAStream, FlushesAndTellsAFailedWrite) {
  const std::string path = TempFile();
  std::FILE* out = std::fopen(path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(WriteAll(out, "C D E F G A B\r\n"));
  EXPECT_EQ(ReadBack(path), "C D E F G A B\r\n") << "written before the stream is closed";
  std::fclose(out);
  ::unlink(path.c_str());

  std::FILE* full = std::fopen("/dev/full", "w");
  if (!full) GTEST_SKIP() << "no /dev/full here";
  errno = 0;
  EXPECT_FALSE(WriteAll(full, "C D E\n"));
  EXPECT_EQ(errno, ENOSPC);
  std::fclose(full);
}

}  // namespace
