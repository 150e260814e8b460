#pragma once
// Reads a whole file into memory, the way tests and benchmarks compare or parse what a program
// wrote. Header-only so a benchmark can use it without the rest of the test support.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The file's bytes as they are; empty when it cannot be opened.
inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
