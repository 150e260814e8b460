#include "platform/store/StoreWrites.h"

#include <gtest/gtest.h>

#include "support/ScratchDirectory.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Outbox.h"

namespace {

// Where a write is durable only once copied elsewhere (a page's IndexedDB), the copy starts from
// this signal: each committed write to a file gives it once, and nothing else does.
TEST(StoreWrites, EveryCommittedFileWriteIsSignalledOnce) {
  int signals = 0;
  engine::StoreWrites::SetListener([&signals] { ++signals; });
  testsupport::ScratchDirectory folder("glossring-store-writes");
  {
    auto opened = engine::KeyValueStore::Open(folder.Path() / "store.sqlite");
    ASSERT_TRUE(opened.ok()) << opened.error().ToString();
    engine::KeyValueStore& store = *opened.value();
    const int afterOpen = signals;
    EXPECT_TRUE(store.Set("Player", "first"));
    EXPECT_TRUE(store.Remove("Player"));
    EXPECT_EQ(signals - afterOpen, 2);
    store.Get("Player");
    EXPECT_EQ(signals - afterOpen, 2) << "a read writes nothing";

    auto outbox = engine::Outbox::Open(store.Location(), 10);
    ASSERT_TRUE(outbox.ok());
    const int beforeOutbox = signals;
    ASSERT_TRUE(outbox.value()->Append("product", "{}"));
    const auto batch = outbox.value()->Peek("product", 10);
    ASSERT_EQ(batch.size(), 1u);
    ASSERT_TRUE(outbox.value()->Remove({batch[0].id}));
    EXPECT_EQ(signals - beforeOutbox, 2);
  }
  const int beforeMemory = signals;
  auto memory = engine::KeyValueStore::OpenInMemory();
  EXPECT_TRUE(memory->Set("Player", "x"));
  EXPECT_EQ(signals, beforeMemory) << "nothing to copy for a store in memory";
  engine::StoreWrites::SetListener({});
}

}  // namespace
