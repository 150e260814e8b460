// The outbox beside the store: messages per channel, oldest first, removed by id, trimmed to its
// capacity, kept across a reopen of the file.
#include <gtest/gtest.h>

#include "platform/store/KeyValueStore.h"
#include "platform/store/Outbox.h"
#include "support/ScratchDirectory.h"

namespace {

// Fatal gtest assertions need a function returning void, so a failed open is thrown instead and
// gtest reports it as a failure of the running test.
std::unique_ptr<engine::Outbox> Open(const std::string& location, std::size_t capacity = 100) {
  auto opened = engine::Outbox::Open(location, capacity);
  if (!opened.ok()) throw std::runtime_error(opened.error().ToString());
  return std::move(opened).value();
}

// Peek leaves the messages in place, so this can be called repeatedly. It sees at most 100 of
// them.
std::vector<std::string> Payloads(const engine::Outbox& outbox, const std::string& channel) {
  std::vector<std::string> payloads;
  for (const auto& message : outbox.Peek(channel, 100)) payloads.push_back(message.payload);
  return payloads;
}

TEST(Outbox, ChannelsOldestFirstRemovedByIdAndIdsNeverReused) {
  auto outbox = Open(":memory:");
  ASSERT_TRUE(outbox->Append("a", "1"));
  ASSERT_TRUE(outbox->Append("b", "x"));
  ASSERT_TRUE(outbox->Append("a", "2"));
  EXPECT_EQ(Payloads(*outbox, "a"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(outbox->Count("b"), 1u);

  // The newest message is the one removed on purpose: an id computed as the highest present plus
  // one would come out the same again for the next append.
  const auto last = outbox->Peek("a", 100).back().id;
  ASSERT_TRUE(outbox->Remove({last}));
  ASSERT_TRUE(outbox->Append("a", "3"));
  const auto messages = outbox->Peek("a", 100);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_GT(messages[1].id, last) << "a removed message's id is not given again";
}

TEST(Outbox, AppendBeyondCapacityDropsTheOldest) {
  auto outbox = Open(":memory:", 3);
  // With room for three, the fourth append drops "1" and the fifth drops "2". Append still reports
  // success when it drops something.
  for (const char* payload : {"1", "2", "3", "4", "5"}) ASSERT_TRUE(outbox->Append("a", payload));
  EXPECT_EQ(Payloads(*outbox, "a"), (std::vector<std::string>{"3", "4", "5"}));
}

TEST(Outbox, SharesTheStoreFileAndOutlivesIt) {
  testsupport::ScratchDirectory folder("glossring-outbox");
  const auto path = folder.Path() / "store.sqlite";
  {
    auto store = std::move(engine::KeyValueStore::Open(path)).value();
    // Store and outbox are open on the same file together, and each must be able to write while
    // the other is open.
    auto outbox = Open(store->Location());
    ASSERT_TRUE(store->Set("Player", "{}"));
    ASSERT_TRUE(outbox->Append("a", "kept"));
  }
  auto store = std::move(engine::KeyValueStore::Open(path)).value();
  EXPECT_EQ(store->Get("Player"), std::optional<std::string>("{}"));
  EXPECT_EQ(Payloads(*Open(path.string()), "a"), std::vector<std::string>{"kept"});
}

}  // namespace
