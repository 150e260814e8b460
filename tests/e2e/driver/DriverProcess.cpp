/*
 * Spawns a child with its input and output on pipes and its stderr in a temporary file, then
 * trades lines with it. Bytes read gather in buffer_ and leave it one line at a time, while
 * closed_ marks the end of output. exitCode_ stays at -2 until Wait has settled the result, which
 * also tells the destructor whether a child is left to kill. RunToEnd reads stderr after Wait,
 * when the child has finished writing it.
 */
#include "DriverProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// Together with the process id, keeps the stderr files of several children of one test program
// apart.
int counter = 0;

}  // namespace

DriverProcess::DriverProcess(const std::string& program, const std::vector<std::string>& args) {
  int toChild[2];
  int fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
  stderrPath_ = "/tmp/glossring_e2e_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + ".err";

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // If the child kept its copy of this write end, its own input would never reach an end when the
  // parent closes it.
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);

  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer into argvStrings, so they are taken only once that vector has stopped
  // growing.
  for (std::string& arg : argvStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  // While the parent held this write end open, reading the child's output could never report its
  // end.
  close(fromChild[1]);
  input_ = toChild[1];
  output_ = fromChild[0];
  // Writing to a child that has ended then fails with an error instead of killing the test
  // program. The setting is process-wide.
  signal(SIGPIPE, SIG_IGN);
}

DriverProcess::~DriverProcess() {
  // The pid test matters: kill with -1 would signal every process this user may signal.
  if (exitCode_ == -2 && pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (input_ >= 0) close(input_);
  if (output_ >= 0) close(output_);
  if (!stderrPath_.empty()) unlink(stderrPath_.c_str());
}

bool DriverProcess::Send(const std::string& line) {
  if (input_ < 0) return false;
  const std::string text = line + "\n";
  return write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string DriverProcess::ReadLine(int timeoutMs) {
  // One deadline covers all the polls below, so output that trickles in can't extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    const size_t newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (closed_ || left.count() <= 0 || output_ < 0) return {};
    pollfd fd{output_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(left.count())) <= 0) return {};
    char chunk[65536];
    const ssize_t n = read(output_, chunk, sizeof chunk);
    if (n <= 0) {
      closed_ = true;
    } else {
      buffer_.append(chunk, static_cast<size_t>(n));
    }
  }
}

void DriverProcess::CloseInput() {
  if (input_ >= 0) close(input_);
  input_ = -1;
}

int DriverProcess::Wait(int timeoutMs) {
  // A settled result is kept, since a child can be reaped only once.
  if (exitCode_ != -2) return exitCode_;
  CloseInput();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (pid_ > 0) {
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return exitCode_;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      exitCode_ = -1;
      return exitCode_;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // polling a child process, not game time
  }
  exitCode_ = -1;
  return exitCode_;
}

std::string DriverProcess::Stderr() const {
  std::ifstream file(stderrPath_);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int RunToEnd(const std::string& program, const std::vector<std::string>& args, const std::string& input,
             std::string& stderrText) {
  DriverProcess process(program, args);
  if (!input.empty()) process.Send(input);
  process.CloseInput();
  // Output is drained before waiting, because a child blocked on a full pipe would not exit.
  while (!process.Closed() && !process.ReadLine().empty()) {
  }
  const int code = process.Wait();
  stderrText = process.Stderr();
  return code;
}

}  // namespace e2e
