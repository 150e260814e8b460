/*
 * Checks what a caller can rely on from the key-value store: values come back byte for byte, a
 * write replaces the whole value, and data outlives the store object that wrote it. The
 * persistence tests write in an inner scope, so the first store is closed before a second one
 * opens the same path and reads. Other tests feed Open files it must refuse without changing them,
 * and follow the process-wide current store through its owner's destruction. The last one derives
 * the default path from environment variables, which it changes for the whole process while it
 * runs.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "platform/base/Log.h"
#include "platform/store/StorePath.h"

namespace {

using engine::KeyValueStore;

using testsupport::ReadFileText;

TEST(KeyValueStore, InMemoryRoundTripReplaceAndRemove) {
  auto store = KeyValueStore::OpenInMemory();
  EXPECT_FALSE(store->Get("Player").has_value());
  EXPECT_FALSE(store->Has("Player"));

  // All pairs are stored before the first is read back, so a key that was mangled into another one
  // would show up as an overwritten value. The quoted key would break a statement built by pasting
  // text together.
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"Player", R"({"Coins":450})"},
      {"", "an empty key is a key"},
      {"empty value", ""},
      {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "\xD0\xB7\xD0\xBD\xD0\xB0\xD1\x87\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5"},
      {"quote ' \"; DROP TABLE entries; --", "value with ' and \""},
      {"with\0nul", std::string("a\0b", 3)},
  };
  for (const auto& [key, value] : entries) ASSERT_TRUE(store->Set(key, value)) << key;
  for (const auto& [key, value] : entries) {
    EXPECT_EQ(store->Get(key), value) << key;
    EXPECT_TRUE(store->Has(key)) << key;
  }

  EXPECT_TRUE(store->Set("Player", R"({"Coins":15})"));
  EXPECT_EQ(store->Get("Player"), R"({"Coins":15})");
  EXPECT_TRUE(store->Remove("Player"));
  EXPECT_FALSE(store->Has("Player"));
  // Removing an absent key counts as success, so the result does not tell whether anything was
  // deleted.
  EXPECT_TRUE(store->Remove("never stored"));
  EXPECT_EQ(store->Get("empty value"), "");  // stored empty is not absent
}

TEST(KeyValueStore, ValuesPersistAcrossReopenAndFolderIsCreated) {
  testsupport::ScratchDirectory folder("glossring-store");
  // Neither "nested" nor "deeper" exists yet, so Open has to create both levels before it can
  // create the file.
  const auto path = folder.Path() / "nested" / "deeper" / "store.sqlite";
  {
    auto opened = KeyValueStore::Open(path);
    ASSERT_TRUE(opened.ok()) << opened.error().ToString();
    EXPECT_TRUE(opened.value()->Set("Player", "first"));
    EXPECT_TRUE(opened.value()->Set("Player", "second"));
    EXPECT_TRUE(opened.value()->Set("DataBase", std::string(200000, 'x')));
  }
  auto reopened = KeyValueStore::Open(path);
  ASSERT_TRUE(reopened.ok()) << reopened.error().ToString();
  EXPECT_EQ(reopened.value()->Get("Player"), "second");
  EXPECT_EQ(reopened.value()->Get("DataBase"), std::string(200000, 'x'));
  EXPECT_EQ(reopened.value()->Location(), path.string());
}

TEST(KeyValueStore, MegabyteValuesAreStoredWholeAndReplacedWhole) {
  // The word databases: an 11 MB text replaced by a smaller one, whose buffer the caller
  // reuses as soon as the write returns.
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  // 3 << 20 is 3145728 bytes. The different last byte makes a value that lost its tail unequal to
  // the original.
  std::string nouns(3 << 20, 'n');
  nouns.back() = '!';
  const std::string adjectives(700001, 'a');
  {
    auto opened = KeyValueStore::Open(path);
    ASSERT_TRUE(opened.ok()) << opened.error().ToString();
    ASSERT_TRUE(opened.value()->Set("DataBase", nouns));
    // This copy is taken before the caller's buffer is filled with '?'. Had the store kept a
    // pointer into that buffer, Get would return question marks instead of the written text.
    const std::string written = nouns;
    nouns.assign(nouns.size(), '?');
    EXPECT_EQ(opened.value()->Get("DataBase"), written);
    ASSERT_TRUE(opened.value()->Set("DataBase", adjectives));
  }
  auto reopened = KeyValueStore::Open(path);
  ASSERT_TRUE(reopened.ok()) << reopened.error().ToString();
  EXPECT_EQ(reopened.value()->Get("DataBase"), adjectives);
}

TEST(KeyValueStore, UnusableFilesAreNamedErrorsAndLeftUntouched) {
  testsupport::ScratchDirectory folder("glossring-store");
  using Kind = engine::StoreError::Kind;
  struct Case {
    std::string name;
    std::string bytes;
    Kind kind;  // bytes that never were a database are not a damaged store of ours
  };
  // The third case starts with the 16-byte SQLite signature, whose closing NUL survives only
  // because the length is given. That signature is what separates Damaged from NotOurs: the 100
  // bytes after it make no valid header.
  const std::vector<Case> cases = {
      {"profile.json", R"({"Coins":450})", Kind::NotOurs},
      {"binary.bin", std::string(4096, '\x7f'), Kind::NotOurs},
      {"truncated-header.sqlite", std::string("SQLite format 3\0", 16) + std::string(100, '\x01'), Kind::Damaged},
  };
  for (const auto& c : cases) {
    const auto path = folder.Path() / c.name;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before Open looks at it.
    std::ofstream(path, std::ios::binary) << c.bytes;
    auto opened = KeyValueStore::Open(path);
    ASSERT_FALSE(opened.ok()) << c.name;
    EXPECT_NE(opened.error().message.find(path.string()), std::string::npos) << opened.error().message;
    EXPECT_EQ(opened.error().kind, c.kind) << c.name;
    EXPECT_EQ(ReadFileText(path), c.bytes) << c.name << " was modified";
    EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal")) << c.name;
  }

  auto folderAsFile = KeyValueStore::Open(folder.Path());
  ASSERT_FALSE(folderAsFile.ok());
  EXPECT_NE(folderAsFile.error().message.find(folder.Path().string()), std::string::npos);
}

// Current is a bare pointer that owns nothing. The store's end has to reset it, or later callers
// would reach a destroyed object.
TEST(KeyValueStore, CurrentIsClearedWhenItsStoreGoes) {
  EXPECT_EQ(KeyValueStore::Current(), nullptr);
  {
    auto store = KeyValueStore::OpenInMemory();
    KeyValueStore::SetCurrent(store.get());
    ASSERT_EQ(KeyValueStore::Current(), store.get());
    EXPECT_TRUE(KeyValueStore::Current()->Set("k", "v"));
    EXPECT_EQ(store->Get("k"), "v");
  }
  EXPECT_EQ(KeyValueStore::Current(), nullptr);
}

TEST(StorePath, FollowsXdgDataHomeElseHome) {
  // The values are copied into strings because a later setenv may invalidate the pointers getenv
  // returned. The pointers themselves are afterwards only compared with null.
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = oldXdg != nullptr ? oldXdg : "";
  const char* oldHome = std::getenv("HOME");
  const std::string savedHome = oldHome != nullptr ? oldHome : "";

  setenv("HOME", "/home/player", 1);
  setenv("XDG_DATA_HOME", "/data/xdg", 1);
  EXPECT_EQ(engine::DefaultStorePath("glossring"), std::filesystem::path("/data/xdg/glossring/store.sqlite"));
  // A relative XDG_DATA_HOME is treated as if it were unset, so the path falls back to
  // .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(engine::DefaultStorePath("glossring"), std::filesystem::path("/home/player/.local/share/glossring/store.sqlite"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(engine::DefaultStorePath("glossring"), std::filesystem::path("/home/player/.local/share/glossring/store.sqlite"));

  if (oldXdg != nullptr) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  if (oldHome != nullptr) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
