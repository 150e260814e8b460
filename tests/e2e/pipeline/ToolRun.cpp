#include "ToolRun.h"

namespace pipeline {
namespace {

// A whole content build runs for seconds (far longer under the sanitizers); only a hang is cut short.
constexpr int kToolTimeoutMs = 600000;

}  // namespace

ToolRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
  return testsupport::ChildProcess::Run(program, arguments, {}, kToolTimeoutMs);
}

ToolRunResult RunTools(const std::vector<std::string>& arguments) { return RunProgram(GLOSSRING_TOOLS_BINARY, arguments); }

}  // namespace pipeline
