#pragma once
// A running `glossring` child process with its standard input and output on pipes: send a
// command line, read its one-line answer (with a timeout, so a hung program fails the test
// instead of hanging it), and collect the exit code.

#include <string>
#include <vector>

namespace e2e {

class DriverProcess {
 public:
  // Starts program with args; stderr goes to a file that Stderr() reads.
  DriverProcess(const std::string& program, const std::vector<std::string>& args);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  // Writes line and a newline; false when the child no longer reads.
  bool Send(const std::string& line);
  // The next line of output without its newline; empty with timedOut/closed set otherwise.
  std::string ReadLine(int timeoutMs = 20000);
  // Sends line and returns the answer.
  std::string Ask(const std::string& line) {
    Send(line);
    return ReadLine();
  }
  // Ends the child's input (as at the end of a piped file).
  void CloseInput();
  // Closes its input and waits for the exit code (-1 when killed by a signal or timed out).
  int Wait(int timeoutMs = 20000);
  std::string Stderr() const;
  bool Closed() const { return closed_; }

 private:
  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string stderrPath_;
  std::string buffer_;
  bool closed_ = false;
  int exitCode_ = -2;
};

// Runs program to its end with input on stdin; returns its exit code and fills its stderr.
int RunToEnd(const std::string& program, const std::vector<std::string>& args, const std::string& input,
             std::string& stderrText);

}  // namespace e2e
