// Driver command lines: splitting, and the strict number readers every command uses.
#include <cmath>

#include "FuzzTarget.h"
#include "platform/headless/DriverCommand.h"

// Parses one line, then asks for its arguments as numbers whether or not they look like numbers.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto command = engine::headless::DriverCommand::Parse(fuzz::AsText(data, size));
  // Only the first four arguments are tried, which bounds the work on a long line.
  for (std::size_t i = 0; i < command.args.size() && i < 4; ++i) {
    try {
      const long long value = command.IntArg(i, -1000, 1000);
      if (value < -1000 || value > 1000) fuzz::Fail("IntArg out of its range");
    } catch (const engine::headless::DriverError&) {
    }
    try {
      const double value = command.NumberArg(i, 0.0, 1.0);
      // NaN compares false with both bounds, so it needs the separate finiteness test.
      if (!std::isfinite(value) || value < 0.0 || value > 1.0) fuzz::Fail("NumberArg out of its range");
    } catch (const engine::headless::DriverError&) {
    }
  }
  try {
    command.ExpectArgs(1, 2, "usage");
  } catch (const engine::headless::DriverError&) {
  }
  return 0;
}
