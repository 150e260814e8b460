// A profile save that meets a held lock (another copy of the game) or a full disk stays in
// memory and reaches the store in a later frame; the frame loop never waits on it for long.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "GameTestScene.h"
#include "support/ScratchDirectory.h"

namespace {

TEST(ProfileSaveRetry, AFailedSaveIsWrittenInALaterFrameWithOneLogLine) {
  testsupport::ScratchDirectory folder("glossring-profile");
  const auto path = folder.Path() / "store.sqlite";
  GameTestScene scene;
  auto opened = engine::KeyValueStore::Open(path);
  ASSERT_TRUE(opened.ok()) << opened.error().message;
  scene.store = std::move(opened).value();
  engine::KeyValueStore::SetCurrent(scene.store.get());
  EXPECT_TRUE(scene.store->Set("Player", R"({"Coins":100,"gender":"male","age":"belowEighteen"})"));
  scene.Start();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine::LogCapture log;
  scene.game->Player()->Coins = 130;
  scene.game->SavePlayerProgress();
  for (int frame = 0; frame < 180; ++frame) scene.world.Step();
  scene.game->Player()->Coins = 160;
  scene.game->SavePlayerProgress();  // the newest profile replaces the one waiting
  for (int frame = 0; frame < 180; ++frame) scene.world.Step();
  EXPECT_NE(scene.StoredPlayer().value_or("").find("\"Coins\":100"), std::string::npos);
  EXPECT_EQ(log.Lines().size(), 1u) << "one line for the spell, not one a frame";

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  int frames = 0;
  while (scene.store->HasPendingWrites() && frames < 120) {
    scene.world.Step();
    ++frames;
  }
  EXPECT_LE(frames, 61) << "retried about once a second of frames";
  EXPECT_NE(scene.StoredPlayer().value_or("").find("\"Coins\":160"), std::string::npos);
  EXPECT_EQ(log.Lines().size(), 1u);
  scene.store.reset();
}

}  // namespace
