#include "platform/base/Random.h"

namespace engine {
namespace detail {

// splitmix64: tiny, fast, and fully specified, so sequences are reproducible everywhere.
std::uint64_t& RandomState() {
  static std::uint64_t state = 0x9E3779B97F4A7C15ull;
  return state;
}

}  // namespace detail

void Random::Seed(std::uint64_t seed) { detail::RandomState() = seed; }

std::uint64_t Random::NextBits() {
  std::uint64_t z = (detail::RandomState() += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Multiply-shift maps 32 random bits onto the span without the modulo's skew towards 0.
  const std::uint64_t bits = NextBits() >> 32;
  return static_cast<int>(min + static_cast<std::int64_t>((bits * span) >> 32));
}

float Random::Value() { return static_cast<float>(NextBits() >> 40) / static_cast<float>(1ull << 24); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
