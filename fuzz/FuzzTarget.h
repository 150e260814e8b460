#pragma once
// The one entry point every fuzz target defines. libFuzzer calls it with its generated inputs;
// the replay driver (ReplayMain.cpp) calls it with each file of a target's corpus, so the normal
// test run keeps every input that ever mattered working without clang.

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken property is a finding: stop the way a sanitizer would, so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

}  // namespace fuzz
