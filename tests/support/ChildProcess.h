#pragma once
// A built program run as a child of the test, started straight from an argument vector (no shell,
// so paths with spaces or quotes pass untouched) with its standard input, output and error on
// pipes. Tests talk to it line by line or run it to its end; every wait has a timeout, so a hung
// program fails its test instead of hanging the run.

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// What a program run to its end left behind.
struct ProcessResult {
  int exitCode = -1;  // -1 when it could not start, was killed by a signal or timed out
  std::string out;
  std::string err;
};

class ChildProcess {
 public:
  static constexpr int kDefaultTimeoutMs = 20000;

  // Starts program (a path, not looked up on PATH) with args; Started() tells whether it ran.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  // Kills a child that is still running.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Runs program with each input line fed to it, then waits for it to end.
  static ProcessResult Run(const std::string& program, const std::vector<std::string>& args,
                           const std::vector<std::string>& inputLines = {}, int timeoutMs = kDefaultTimeoutMs);

  bool Started() const { return pid_ > 0; }
  // Writes line and a newline; false when the child no longer reads.
  bool WriteLine(const std::string& line);
  // The next whole line of output without its newline; nullopt on timeout or at the end of output.
  std::optional<std::string> ReadLine(int timeoutMs = kDefaultTimeoutMs);
  // Ends the child's input, as at the end of a piped file.
  void CloseInput();
  // Closes its input, collects its output and waits for the exit code (-1: signal or timeout).
  int Wait(int timeoutMs = kDefaultTimeoutMs);
  // Standard output not yet taken by ReadLine; the whole rest once Wait returned.
  std::string UnreadOutput() const { return output_; }
  // Everything on standard error so far (reads what is waiting, never blocks).
  std::string Errors();

 private:
  // Reads what the output pipes hold, waiting up to timeoutMs for some; false when nothing came.
  bool Pump(int timeoutMs);

  static constexpr int kRunning = -2;
  int pid_ = -1;
  int stdin_ = -1;
  int stdout_ = -1;
  int stderr_ = -1;
  std::string output_;
  std::string errors_;
  int exitCode_ = kRunning;
};

}  // namespace testsupport
