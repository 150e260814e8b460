/*
 * Breaks a command line into words at whitespace and converts words to numbers on request.
 * Handlers call ExpectArgs and the readers, whose DriverError messages become the answer text.
 */
#include "platform/headless/DriverCommand.h"

#include <charconv>
#include <cmath>

namespace engine::headless {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// "tap  Main Menu" gives the name "tap", the args "Main" and "Menu", and the rest "Main Menu".
// There is no quoting, so a value with spaces can only be taken from rest.
DriverCommand DriverCommand::Parse(std::string_view line) {
  DriverCommand command;
  line = Trim(line);
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsSpace(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsSpace(line[i])) ++i;
    if (i > start) {
      std::string word(line.substr(start, i - start));
      if (command.name.empty()) {
        command.name = std::move(word);
        command.rest = std::string(Trim(line.substr(i)));
      } else {
        command.args.push_back(std::move(word));
      }
    }
  }
  return command;
}

void DriverCommand::ExpectArgs(size_t min, size_t max, std::string_view usage) const {
  if (args.size() < min || args.size() > max) throw DriverError("usage: " + std::string(usage));
}

// The index counts from 0 but the message from 1, so a missing args[0] is reported as argument 1.
long long DriverCommand::IntArg(size_t i, long long min, long long max) const {
  if (i >= args.size()) throw DriverError(name + ": missing argument " + std::to_string(i + 1));
  const std::string& text = args[i];
  long long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Parsing must consume the whole word: "7x" stops at the x and fails. A leading plus sign fails
  // too, and so does a number too large for long long, with this same message.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw DriverError(name + ": not a whole number: " + text);
  }
  if (value < min || value > max) {
    throw DriverError(name + ": " + text + " is outside " + std::to_string(min) + ".." + std::to_string(max));
  }
  return value;
}

double DriverCommand::NumberArg(size_t i, double min, double max) const {
  if (i >= args.size()) throw DriverError(name + ": missing argument " + std::to_string(i + 1));
  const std::string& text = args[i];
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars accepts "inf" and "nan", so finiteness is checked separately. A NaN would otherwise
  // slip through the range test below, where both comparisons are false.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw DriverError(name + ": not a number: " + text);
  }
  if (value < min || value > max) throw DriverError(name + ": " + text + " is out of range");
  return value;
}

}  // namespace engine::headless
