// What the store refuses before it writes a byte: a database of another program, a damaged
// store, and a store another process owns.

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/base/Log.h"
#include "platform/store/KeyValueStore.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace {

using engine::KeyValueStore;
using Kind = engine::StoreError::Kind;

void MakeDatabase(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(StoreRefusal, ADatabaseOfAnotherProgramIsRefusedByteForByteUnchanged) {
  testsupport::ScratchDirectory folder("glossring-store");
  const std::vector<std::pair<std::string, const char*>> cases{
      {"notes.sqlite", "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes VALUES (1, 'x');"},
      {"entries-of-another-shape.sqlite", "CREATE TABLE entries (name TEXT, body BLOB, stamp INTEGER);"},
      {"ours-and-more.sqlite",
       "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL); CREATE VIEW v AS SELECT 1;"},
  };
  for (const auto& [file, sql] : cases) {
    const auto path = folder.Path() / file;
    MakeDatabase(path, sql);
    const std::string before = testsupport::ReadFileText(path);
    auto opened = KeyValueStore::Open(path);
    ASSERT_FALSE(opened.ok()) << file;
    EXPECT_EQ(opened.error().kind, Kind::NotOurs) << opened.error().message;
    EXPECT_NE(opened.error().message.find("not a store of this game"), std::string::npos) << opened.error().message;
    EXPECT_EQ(testsupport::ReadFileText(path), before) << file << " was written to";
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal")) << file;
  }
}

// A store with one page overwritten in the middle of its table opens fine as a file, yet every
// read of that page fails: found at opening, before a save runs into it.
TEST(StoreRefusal, AStoreWithADamagedPageIsDamaged) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  {
    auto store = std::move(KeyValueStore::Open(path)).value();
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(store->Set("filler" + std::to_string(i), std::string(500, 'f')));
    ASSERT_TRUE(store->Set("Player", R"({"Coins":25})"));
  }
  {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(4096 * 10);
    file << std::string(4096, '\x5a');
  }
  auto opened = KeyValueStore::Open(path);
  ASSERT_FALSE(opened.ok());
  EXPECT_EQ(opened.error().kind, Kind::Damaged) << opened.error().message;
}

TEST(StoreOwnership, OneProcessOwnsAStoreAndItsOwnOpensShareIt) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  {
    auto first = std::move(KeyValueStore::Open(path)).value();
    ASSERT_TRUE(first->Set("Player", "A"));
    EXPECT_TRUE(KeyValueStore::Open(path).ok()) << "a second store of the same process shares the ownership";
  }
  // Another process's lock, as a second copy of the game holds it (a lock of its own open file).
  const int other = ::open((path.string() + ".lock").c_str(), O_RDWR);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  auto refused = KeyValueStore::Open(path);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.error().kind, Kind::InUse) << refused.error().message;
  EXPECT_NE(refused.error().message.find("another running process"), std::string::npos) << refused.error().message;
  ::close(other);
  auto opened = KeyValueStore::Open(path);
  ASSERT_TRUE(opened.ok()) << "once the owner ended, it opens";
  EXPECT_EQ(opened.value()->Get("Player"), "A");
}

}  // namespace
