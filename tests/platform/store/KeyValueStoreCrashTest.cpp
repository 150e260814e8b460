// A writer process killed without warning in the middle of its writes must leave a value that
// is one of those it wrote, whole: never a mix of two, never a cut-off one.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/ScratchDirectory.h"
#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;

// Write number i: its number up front, then a body that differs from every other write's.
std::string ValueNumber(std::uint32_t i) {
  std::string value = std::to_string(i) + ":";
  value.reserve(value.size() + 300000);
  for (std::uint32_t n = 0; n < 300000; ++n) value.push_back(static_cast<char>('a' + (i + n / 4096) % 26));
  return value;
}

[[noreturn]] void RunWriter(const std::filesystem::path& path, int ackFd) {
  engine::Log::SetStderrEnabled(false);
  auto opened = KeyValueStore::Open(path);
  if (!opened.ok()) _exit(2);
  for (std::uint32_t i = 0; i < 100000; ++i) {
    if (!opened.value()->Set("Player", ValueNumber(i))) _exit(3);
    if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
  }
  _exit(0);
}

TEST(KeyValueStoreCrash, KilledWriterLeavesAWholeValue) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  for (int round = 0; round < 3; ++round) {
    int ack[2];
    ASSERT_EQ(pipe(ack), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ack[0]);
      RunWriter(path, ack[1]);
    }
    close(ack[1]);

    // Let a few writes finish, then kill the writer while it is busy with the next ones.
    std::uint32_t acknowledged = 0;
    bool sawAck = false;
    for (int n = 0; n < 5 + round * 7; ++n) {
      if (read(ack[0], &acknowledged, sizeof acknowledged) != sizeof acknowledged) break;
      sawAck = true;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ack[0]);
    ASSERT_TRUE(sawAck) << "writer stopped early, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer was not killed mid-loop, status " << status;

    auto reopened = KeyValueStore::Open(path);
    ASSERT_TRUE(reopened.ok()) << reopened.error().ToString();
    const auto value = reopened.value()->Get("Player");
    ASSERT_TRUE(value.has_value());
    const std::size_t colon = value->find(':');
    ASSERT_NE(colon, std::string::npos);
    const auto number = static_cast<std::uint32_t>(std::stoul(value->substr(0, colon)));
    EXPECT_GE(number, acknowledged) << "a finished write was lost";
    EXPECT_TRUE(*value == ValueNumber(number)) << "torn value for write " << number;
  }
}

}  // namespace
