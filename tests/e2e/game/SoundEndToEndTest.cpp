// The built game's sound as a tool sees it: the driver's `sounds` report, and a window run on a
// machine without an audio device saying so in one line instead of the sound libraries' chatter.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DriverSession.h"
#include "support/ChildProcess.h"
#include "support/ScratchDirectory.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(SoundEndToEndTest, SoundsAnswersTheCallsSinceTheLastAskingOnce) {
  DriverSession session;
  const auto answers = session.Run({"frames 2", "sounds", "sounds", "sounds please"});
  ASSERT_EQ(answers.size(), 4u) << session.Errors();
  EXPECT_EQ(answers[1]["ok"], true);
  ASSERT_TRUE(answers[1]["sounds"].is_array());
  for (const Json& call : answers[1]["sounds"]) {
    for (const char* key : {"op", "sound", "volume", "pitch", "loop", "vibrate", "vibrated"}) {
      EXPECT_TRUE(call.contains(key)) << call.dump();
    }
  }
  EXPECT_EQ(answers[2], Json::parse(R"({"ok":true,"sounds":[]})")) << "each call is reported once";
  EXPECT_EQ(answers[3]["ok"], false);
}

TEST(SoundEndToEndTest, AWindowRunWithoutAnAudioDeviceSaysSoInOneLine) {
  // No display is needed (SDL's dummy video) and no device opens: ALSA gets no configuration,
  // which also makes it write its own error lines, the ones that must not reach the player.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/nonexistent/glossring/alsa.conf", 1);
  testsupport::ScratchDirectory folder{"glossring-e2e-sound"};
  const testsupport::ProcessResult run = testsupport::ChildProcess::Run(
      DriverSession::GameProgram().string(),
      {"--store", (folder.Path() / "store.sqlite").string(), "--quit-after-frames", "2"});
  unsetenv("ALSA_CONFIG_PATH");
  unsetenv("ALSOFT_DRIVERS");
  unsetenv("SDL_VIDEODRIVER");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "no audio device; playing silently\n");
}

}  // namespace
