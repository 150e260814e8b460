// The built game on a store that cannot be used as it is: damaged, belonging to another program,
// owned by another running copy, or on a disk with no room. The game always starts, says what
// happened in the window in its language, and loses nothing the player had.
#include <sqlite3.h>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "DriverSession.h"
#include "PlaySession.h"
#include "platform/store/KeyValueStore.h"
#include "support/FileText.h"

namespace {

using Json = nlohmann::ordered_json;

// Puts a prepared file at the store path before a game process starts, then checks the game's
// answers and the file left on disk. A batch run through DriverSession gives one answer per
// command, so a check picks its answer by the command's position. PlaySession keeps a process
// alive between commands, which the case of two running copies needs. The profile is compared as
// text, so a store that returned the same JSON with its keys reordered would fail.
const std::string kProfile =
    R"({"Coins":25,"gender":"male","age":"belowEighteen","tutorialWatched":true,"MusicVolume":1,"SoundVolume":1})";

// A store of the profile among many other rows, so that a damaged page can miss the profile.
void MakeStore(const std::filesystem::path& path) {
  // The handle is local, so it is gone before the caller starts to damage the file.
  auto store = std::move(engine::KeyValueStore::Open(path)).value();
  ASSERT_TRUE(store->Set("Player", kProfile));
  // A hundred values of 2,000 bytes make about 200,000 bytes, so the damaged-page case, writing at
  // 4096 * 30 = 122880, hits the middle of the file instead of lengthening it.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(store->Set("filler" + std::to_string(i), std::string(2000, 'f')));
}

// Replaces bytes in place. Opening for both reading and writing keeps the rest of the file, where
// writing alone would empty it, and it needs the file to exist already. The stream closes on
// return, so the bytes are written out before a game opens the store.
void Overwrite(const std::filesystem::path& path, std::streamoff at, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(at);
  file << bytes;
}

// Finds the set-aside databases by name in the store's own folder. SQLite's -wal and -shm
// companions are skipped so that one kept store counts as one, whether or not they came along.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& store) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(store.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

TEST(StoreFaultsEndToEnd, ADamagedStoreIsSetAsideWhatReadsIsRecoveredAndThePlayerIsToldOnce) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
    const char* language;
    const char* told;
    bool profileSurvives;
  };
  // Only the first case leaves the profile readable. A cut at 3000 bytes leaves less than one page
  // of 4096, and the random bytes cover the first 8192, where SQLite keeps its file header.
  const std::vector<Case> cases{
      {"a damaged page", [](const auto& path) { Overwrite(path, 4096 * 30, std::string(4096, '\x5a')); }, "en",
       "was damaged", true},
      {"cut short", [](const auto& path) { std::filesystem::resize_file(path, 3000); }, "ru", "была повреждена",
       false},
      {"random bytes", [](const auto& path) { Overwrite(path, 0, std::string(8192, '\x93')); }, "en", "was damaged",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DriverSession session;
    MakeStore(session.StoreFile());
    c.damage(session.StoreFile());
    // Taken after the damage and before the run, because the game puts a new store at this path;
    // the copy set aside is later compared with these bytes.
    const std::string damaged = testsupport::ReadFileText(session.StoreFile());
    // Answers 1 and 2 show the notice, 6 the state after its button and 7 the stored profile. The
    // 30 frames on either side of the tap give the popup time to open and to close.
    const auto answers = session.Run({"frames 2", "state", "text StoreNoticeLabel", "frames 30",
                                      "tap StoreNoticeButton", "frames 30", "state", "stored Player"},
                                     {"--language", c.language});
    ASSERT_EQ(answers.size(), 8u) << session.Errors();
    EXPECT_NE(answers[1]["popups"].dump().find("StoreNoticePopup"), std::string::npos) << answers[1].dump();
    EXPECT_NE(answers[2]["text"].get<std::string>().find(c.told), std::string::npos) << answers[2].dump();
    EXPECT_EQ(answers[6]["popups"].dump().find("StoreNoticePopup"), std::string::npos) << "the button closes it";
    if (c.profileSurvives) {
      EXPECT_EQ(answers[1]["coins"], 25) << "the profile was recovered";
      EXPECT_EQ(answers[7]["value"], kProfile);
    }
    const auto aside = SetAside(session.StoreFile());
    ASSERT_EQ(aside.size(), 1u) << "the damaged file is kept beside the new store";
    EXPECT_EQ(testsupport::ReadFileText(aside[0]), damaged) << "kept as it was";

    // A second start on the same file, now the new store: the notice must stay away while the
    // recovered coins are still there.
    const auto again = session.Run({"frames 2", "state"});
    ASSERT_EQ(again.size(), 2u) << session.Errors();
    EXPECT_EQ(again[1]["popups"].dump().find("StoreNoticePopup"), std::string::npos) << "told once";
    if (c.profileSurvives) {
      EXPECT_EQ(again[1]["coins"], 25);
    }
  }
}

TEST(StoreFaultsEndToEnd, ADatabaseOfAnotherProgramIsLeftUnchangedAndThePlayerPlaysUnsaved) {
  DriverSession session;
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(session.StoreFile().c_str(), &db), SQLITE_OK);
  // A sound SQLite file with a foreign table, so what is tested is whose database it is, not
  // damage.
  sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('mine');", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  // Read once the connection is closed, so any later difference in the bytes comes from the game.
  const std::string before = testsupport::ReadFileText(session.StoreFile());
  const auto answers = session.Run({"frames 2", "text StoreNoticeLabel"});
  ASSERT_EQ(answers.size(), 2u) << session.Errors();
  EXPECT_NE(answers[1]["text"].get<std::string>().find("another program"), std::string::npos) << answers[1].dump();
  EXPECT_EQ(testsupport::ReadFileText(session.StoreFile()), before);
}

TEST(StoreFaultsEndToEnd, ASecondCopyOnTheSameStoreSaysSoAndEndsLeavingTheFirstCopysProfileWhole) {
  testsupport::ScratchDirectory folder("glossring-two-copies");
  const auto store = folder.Path() / "store.sqlite";
  PlaySession::StoreProfile(store, kProfile);
  PlaySession first(store, {});
  first.Do("frames 2");
  {
    // The inner block ends the second session while the first still runs, so the profile is asked
    // of the copy that owns the store.
    PlaySession second(store, {});
    second.Do("frames 2");
    const Json state = second.Do("state");
    EXPECT_NE(state["popups"].dump().find("StoreNoticePopup"), std::string::npos) << state.dump();
    EXPECT_NE(second.Do("text StoreNoticeLabel")["text"].get<std::string>().find("already open"), std::string::npos);
    second.Do("frames 30");
    second.Do("tap StoreNoticeButton");
    // No quit command is sent: the notice's button alone must bring the process to its end.
    EXPECT_EQ(second.WaitForExit(), 0) << "the second copy ends cleanly";
  }
  const Json stored = first.Do("stored Player");
  EXPECT_EQ(stored["value"], kProfile) << "nothing of the second copy reached the store";
  EXPECT_EQ(first.Quit(), 0);
}

// No tmpfs can be mounted here: a file-size limit of nothing makes every write fail as on a full disk.
TEST(StoreFaultsEndToEnd, NoRoomForANewStoreStillStartsTheGameAndSaysItIsNotKept) {
  testsupport::ScratchDirectory folder("glossring-full");
  const auto store = folder.Path() / "store.sqlite";
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit none = old;
  // Only the soft limit drops. The hard limit stays as it was, which lets an unprivileged process
  // raise the soft one again.
  none.rlim_cur = 0;
  setrlimit(RLIMIT_FSIZE, &none);
  auto game = std::make_unique<PlaySession>(store, std::vector<std::string>{});
  // A child process inherits the limit when it starts and keeps its own copy, so lifting it here
  // gives the test its writes back while the game still has none.
  setrlimit(RLIMIT_FSIZE, &old);
  game->Do("frames 2");
  const std::string told = game->Do("text StoreNoticeLabel")["text"];
  EXPECT_NE(told.find("cannot be saved"), std::string::npos) << told;
  EXPECT_EQ(game->Quit(), 0);
}

}  // namespace
