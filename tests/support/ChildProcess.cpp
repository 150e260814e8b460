/*
 * Starts a program with its three standard streams on pipes, then feeds it lines and gathers what
 * it prints. Output passes through Pump and ReadInto into output_ and errors_, driven by ReadLine,
 * Wait and Errors; ReadLine then takes whole lines off the front of output_. A descriptor of -1
 * marks a closed stream, and exitCode_ stays kRunning until Wait settles it, so both can be tested
 * again and again.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative timeout as "wait forever". Part milliseconds are
// cut off, so 0.4 ms left gives 0 and the poll returns at once.
int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Appends what fd holds to text; closes fd at the end of its data.
void ReadInto(int& fd, std::string& text) {
  // One read per call: a larger backlog waits for the next Pump. An interrupted read leaves fd
  // open to be tried again; other errors close it like the end of data.
  char chunk[65536];
  const ssize_t n = ::read(fd, chunk, sizeof chunk);
  if (n > 0) {
    text.append(chunk, static_cast<size_t>(n));
  } else if (n == 0 || errno != EINTR) {
    CloseFd(fd);
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  // Close-on-exec everywhere, so a second child never holds this one's pipes open; the dup2
  // copies the child gets as 0, 1 and 2 do not carry the flag.
  int in[2] = {-1, -1};
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  // The chain stops at the first failure, so pipes not yet made still hold -1 and CloseFd passes
  // over them. pid_ keeps its -1 and Started() is false.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    for (int* fds : {in, out, err}) {
      CloseFd(fds[0]);
      CloseFd(fds[1]);
    }
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);

  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into argvStrings, which must not grow or change until posix_spawn has returned.
  for (std::string& arg : argvStrings) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  pid_ = pid;

  // The parent must drop the child's ends: while it held out[1] itself, stdout_ would never reach
  // its end.
  CloseFd(in[0]);
  CloseFd(out[1]);
  CloseFd(err[1]);
  stdin_ = in[1];
  stdout_ = out[0];
  stderr_ = err[0];
  ::signal(SIGPIPE, SIG_IGN);  // a child that stops reading must fail a write, not end the test
}

ChildProcess::~ChildProcess() {
  // Once Wait has reaped the child its pid may belong to another process, so it is signalled only
  // while exitCode_ is kRunning.
  if (exitCode_ == kRunning && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  CloseFd(stdin_);
  CloseFd(stdout_);
  CloseFd(stderr_);
}

ProcessResult ChildProcess::Run(const std::string& program, const std::vector<std::string>& args,
                                const std::vector<std::string>& inputLines, int timeoutMs) {
  ChildProcess child(program, args);
  // A failed write is ignored here, so a program that ends without reading its input still yields
  // its exit code and output.
  for (const std::string& line : inputLines) child.WriteLine(line);
  ProcessResult result;
  result.exitCode = child.Wait(timeoutMs);
  result.out = child.UnreadOutput();
  result.err = child.Errors();
  return result;
}

bool ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  size_t written = 0;
  // A pipe may take just part of the text, so the rest is sent in further rounds. After CloseInput
  // the loop is skipped and the result is false.
  while (stdin_ >= 0 && written < text.size()) {
    const ssize_t n = ::write(stdin_, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return written == text.size();
}

std::optional<std::string> ChildProcess::ReadLine(int timeoutMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    // The buffer is searched before the deadline is checked, so a line already read is returned
    // even with a timeout of 0. From "a\nb" this returns "a" and leaves "b".
    const size_t newline = output_.find('\n');
    if (newline != std::string::npos) {
      std::string line = output_.substr(0, newline);
      output_.erase(0, newline + 1);
      return line;
    }
    if (stdout_ < 0 || Clock::now() >= deadline) return std::nullopt;
    Pump(MillisecondsUntil(deadline));
  }
}

void ChildProcess::CloseInput() { CloseFd(stdin_); }

int ChildProcess::Wait(int timeoutMs) {
  if (exitCode_ != kRunning) return exitCode_;
  // A child that reads to the end of its input would otherwise never finish.
  CloseInput();
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (pid_ > 0) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      while (Pump(0)) {
      }  // what it wrote before it ended is still in the pipes
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return exitCode_;
    }
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      exitCode_ = -1;
      return exitCode_;
    }
    // Keep the pipes drained so the child never blocks on a full one; once both are closed
    // this is a short pause between checks on a real process, not game time.
    if (stdout_ >= 0 || stderr_ >= 0) {
      Pump(5);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  exitCode_ = -1;
  return exitCode_;
}

std::string ChildProcess::Errors() {
  // Pump serves both pipes, so this may also add to output_.
  while (stderr_ >= 0 && Pump(0)) {
  }
  return errors_;
}

bool ChildProcess::Pump(int timeoutMs) {
  pollfd fds[2];
  nfds_t count = 0;
  if (stdout_ >= 0) fds[count++] = pollfd{stdout_, POLLIN, 0};
  if (stderr_ >= 0) fds[count++] = pollfd{stderr_, POLLIN, 0};
  if (count == 0 || ::poll(fds, count, timeoutMs) <= 0) return false;
  for (nfds_t i = 0; i < count; ++i) {
    // A hang-up is reported in revents though only POLLIN was asked for; the read that follows
    // then finds the end and closes the descriptor.
    if (fds[i].revents == 0) continue;
    if (fds[i].fd == stdout_) {
      ReadInto(stdout_, output_);
    } else {
      ReadInto(stderr_, errors_);
    }
  }
  return true;
}

}  // namespace testsupport
