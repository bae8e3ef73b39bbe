// Runs tonvista-report as a process, as scripts do.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// Starts the report program as a child process and hands back its exit status, standard output and
// standard error. The three streams go through files, not pipes, so RunReport can wait for the
// program to end before it reads anything, and no full pipe can block either side. ReadFile
// collects both outputs before the files are unlinked, and Describe words a call for failure
// messages. The environment declared here is passed on to the child.
extern char** environ;

namespace tonvista_test {

struct Outcome {
  int exitStatus = -1;  // -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs tonvista-report with `args`, standard input from `input` (from /dev/null when empty),
// standard output to `stdoutPath` (a fresh file when empty) and standard error to a fresh file.
inline Outcome RunReport(const std::vector<std::string>& args, std::string stdoutPath = "",
                  const std::string& input = "") {
  const std::string dir = ::testing::TempDir();
  std::string outPath = dir + "tonvista-report-out-XXXXXX";
  std::string errPath = dir + "tonvista-report-err-XXXXXX";
  std::string inPath = dir + "tonvista-report-in-XXXXXX";
  const int outFd = mkstemp(outPath.data());
  const int errFd = mkstemp(errPath.data());
  const int inFd = mkstemp(inPath.data());
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_GE(outFd, 0);
  EXPECT_GE(errFd, 0);
  EXPECT_GE(inFd, 0);
  EXPECT_EQ(write(inFd, input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(outFd);
  close(errFd);
  close(inFd);
  if (stdoutPath.empty()) stdoutPath = outPath;

  std::vector<std::string> argv = {TONVISTA_REPORT};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> cargv;
  // cargv borrows the buffers of argv's strings, so argv must not change before the spawn.
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : inPath.c_str(),
                                   O_RDONLY, 0);
  // There is no O_CREAT, so a path passed in must already exist. Outcome::out is read from outPath
  // and stays empty when the output goes elsewhere.
  posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_TRUNC, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_TRUNC, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(spawned, 0) << "cannot start " << cargv[0];

  Outcome outcome;
  int status = 0;
  // A program that never started or was ended by a signal keeps the -1.
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
    outcome.exitStatus = WEXITSTATUS(status);
  }
  outcome.out = ReadFile(outPath);
  outcome.err = ReadFile(errPath);
  unlink(outPath.c_str());
  unlink(errPath.c_str());
  unlink(inPath.c_str());
  return outcome;
}

inline std::string Describe(const std::vector<std::string>& args) {
  std::string text = "tonvista-report";
  for (const std::string& a : args) text += " '" + a + "'";
  return text;
}

}  // namespace tonvista_test
