// Thread pools are sized by the processors the process may use, not the machine's count.

#include "platform/base/UsableCores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace engine {
namespace {

TEST(UsableCoresTest, CgroupLimitsCountStartedProcessorsWhole) {
  EXPECT_EQ(CoresOfCpuMax("200000 100000\n"), 2u);
  EXPECT_EQ(CoresOfCpuMax("150000 100000"), 2u);
  EXPECT_EQ(CoresOfCpuMax("50000 100000"), 1u);
  EXPECT_EQ(CoresOfCpuMax("max 100000\n"), std::nullopt);
  EXPECT_EQ(CoresOfCpuMax(""), std::nullopt);
  EXPECT_EQ(CoresOfQuota("300000\n", "100000\n"), 3u);
  EXPECT_EQ(CoresOfQuota("-1\n", "100000\n"), std::nullopt);
  EXPECT_EQ(CoresOfQuota("junk", "100000"), std::nullopt);
}

TEST(UsableCoresTest, AThreadPinnedToOneProcessorCountsOne) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  EXPECT_LE(UsableCores(), static_cast<std::size_t>(CPU_COUNT(&allowed)));
  int first = 0;
  while (!CPU_ISSET(first, &allowed)) ++first;
  std::size_t pinned = 0;
  // The mask is the calling thread's: pin a thread of the test's own, not the test runner.
  std::thread([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (::sched_setaffinity(0, sizeof one, &one) == 0) pinned = UsableCores();
  }).join();
  EXPECT_EQ(pinned, 1u);
}

}  // namespace
}  // namespace engine
