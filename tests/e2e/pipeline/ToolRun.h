#pragma once
// Runs the built glossring-tools as a child process, the way a content developer does, and
// hands back its exit code, standard output and standard error.

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace pipeline {

using ToolRunResult = testsupport::ProcessResult;

// Runs glossring-tools with arguments (no shell involved).
ToolRunResult RunTools(const std::vector<std::string>& arguments);
// Runs program with arguments (no shell involved).
ToolRunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace pipeline
