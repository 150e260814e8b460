#pragma once
// The automation interface: reads one command a line and writes exactly one JSON line for each,
// flushed at once. Commands and state fields live in registries so the scene and the game can add
// their own; the driver itself knows `state`, `log` and `quit`.

#include "platform/headless/CommandRegistry.h"
#include "platform/headless/StateRegistry.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

class Driver {
 public:
  // Starts recording log lines for the `log` command.
  Driver();
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  CommandRegistry& Commands() { return commands_; }
  StateRegistry& State() { return state_; }

  // Runs one command line and returns its answer as one line of JSON (no newline).
  std::string Execute(std::string_view line);
  // Answers every line of input until `quit` or the end of input.
  void Run(std::istream& input, std::ostream& output);
  // Makes Run return after the current answer.
  void RequestStop() { stopped_ = true; }
  bool Stopped() const { return stopped_; }

 private:
  CommandRegistry commands_;
  StateRegistry state_;
  std::vector<std::string> logLines_;
  int logSink_ = -1;
  bool stopped_ = false;
};

}  // namespace engine::headless
