/*
 * Checks seeding and range limits of the random numbers. The generator is static state that each
 * draw advances, so every sequence must be preceded by its own Seed.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(Random, SameSeedSameSequenceAndStaysInHalfOpenRange) {
  auto draw = [] {
    std::vector<int> values;
    for (int i = 0; i < 200; ++i) values.push_back(engine::Random::Range(-3, 4));
    return values;
  };
  engine::Random::Seed(42);
  auto first = draw();
  engine::Random::Seed(42);
  EXPECT_EQ(first, draw());
  std::set<int> seen(first.begin(), first.end());
  // The upper bound 4 must never appear, while 200 draws must reach all seven values.
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(Random, EmptyRangeGivesMin) {
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
}
