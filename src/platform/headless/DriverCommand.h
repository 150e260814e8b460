#pragma once
// One line of driver input split into a command name and its arguments, with strict readers for
// numbers so "12abc" or "nan" is a bad argument rather than a silently wrong value.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::headless {

// Thrown by command handlers for a bad command or argument; the driver answers it as an error.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverCommand {
  std::string name;
  std::vector<std::string> args;
  std::string rest;  // everything after the name, trimmed (for arguments that may hold spaces)

  // Splits a line on spaces and tabs; an empty name for a blank line.
  static DriverCommand Parse(std::string_view line);

  // Argument i as an integer in [min, max]; throws DriverError naming the argument otherwise.
  long long IntArg(size_t i, long long min, long long max) const;
  // Argument i as a finite number in [min, max]; throws DriverError otherwise.
  double NumberArg(size_t i, double min, double max) const;
  // Throws DriverError unless the command has between min and max arguments.
  void ExpectArgs(size_t min, size_t max, std::string_view usage) const;
};

}  // namespace engine::headless
