#pragma once
// The one seedable random source of the process. Same seed, same sequence, on every machine:
// the mapping to ranges is our own, not the standard library's implementation-defined one.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // Integer in [min, max); min when the range is empty.
  static int Range(int min, int max);
  // Float in [min, max).
  static float Range(float min, float max);
  // Float in [0, 1).
  static float Value();
  static std::uint64_t NextBits();
};

}  // namespace engine
