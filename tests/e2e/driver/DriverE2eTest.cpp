// Drives the built glossring binary through its standard input, as an end-to-end test would a
// game: every command answers one JSON line, bad ones answer an error and the run goes on.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/ChildProcess.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace e2e {
namespace {

using nlohmann::json;
using testsupport::ChildProcess;
using testsupport::ReadFileText;
using testsupport::ScratchDirectory;
namespace fs = std::filesystem;

// Runs the program to its end with input as one line; its exit code, and its stderr in errors.
int RunToEnd(const std::vector<std::string>& args, const std::string& input, std::string& errors) {
  // Empty input is passed as no lines at all rather than one blank line, so the program meets the
  // end of its input at once. Other input goes over as a single element, so a newline inside it,
  // as in "frames 2\nstate", is what makes two commands of it.
  const auto run = ChildProcess::Run(GLOSSRING_APP, args, input.empty() ? std::vector<std::string>{}
                                                                        : std::vector<std::string>{input});
  errors = run.err;
  return run.exitCode;
}

// Width and height from a PNG's header chunk; {0, 0} when the file is not a PNG.
std::pair<unsigned, unsigned> PngSize(const fs::path& path) {
  const std::string bytes = ReadFileText(path);
  // A PNG opens with 8 signature bytes, a 4-byte chunk length and the type IHDR at 12, then the
  // width at 16 and the height at 20, so 24 bytes are the least needed. The size is tested first
  // because compare throws when its start lies past the end of the string.
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  auto be32 = [&](size_t at) {
    unsigned value = 0;
    // PNG numbers are big-endian: the bytes 00 00 04 38 build up to 0x438, which is 1080. Without
    // the cast, a byte above 127 would be sign-extended where char is signed and spoil the higher
    // bits.
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {be32(16), be32(20)};
}

// Each test gets its own process and scratch folder, so frame count, log and controls start
// afresh. The process started here is ENGINE_DEMO_APP, while RunToEnd runs GLOSSRING_APP; the
// object names in the fixture's tests belong to the former.
class DriverE2e : public testing::Test {
 protected:
  ScratchDirectory scratch{"glossring-driver"};
  // Members initialise in the order they are declared, so this has to stay below scratch.
  const fs::path dir = scratch.Path();
  std::unique_ptr<ChildProcess> game;

  void SetUp() override {
    game = std::make_unique<ChildProcess>(
        ENGINE_DEMO_APP, std::vector<std::string>{"--headless", "--drive", "--seed", "7"});
  }
  void TearDown() override { game.reset(); }
  // Reads exactly one line for each line written, which keeps answers paired with their commands.
  // When no answer comes, the failure is recorded with the child's stderr and a null json is
  // returned, because parsing empty text would throw.
  json Ask(const std::string& line) {
    game->WriteLine(line);
    const std::string answer = game->ReadLine().value_or("");
    EXPECT_FALSE(answer.empty()) << "no answer to " << line << "; stderr: " << game->Errors();
    return answer.empty() ? json() : json::parse(answer);
  }
  // Returns the first object of that name, or null when none is listed; the tests read null as
  // "not active now".
  json Find(const json& objects, const std::string& name) {
    for (const json& object : objects) {
      if (object["name"] == name) return object;
    }
    return json();
  }
};

TEST_F(DriverE2e, TimeMovesOnlyThroughFramesAndAdvanceAtSixtyFramesASecond) {
  EXPECT_EQ(Ask("state")["time"], 0.0);
  EXPECT_EQ(Ask("state")["time"], 0.0);  // standing still between commands
  EXPECT_EQ(Ask("frames 30")["time"], 0.5);
  // Indexing a non-const json by a missing key yields null, so this holds when the answer carries
  // no frame.
  EXPECT_EQ(Ask("advance 0.1")["frame"], nullptr);  // advance answers the time only
  EXPECT_EQ(Ask("state")["frame"], 36);             // 0.1 s is exactly six frames
  Ask("advance 0.01");                              // rounded up to one whole frame
  EXPECT_EQ(Ask("state")["frame"], 37);
  // The two commands may run in either order, since function arguments have no fixed one; the
  // check holds both ways because neither moves the clock.
  EXPECT_EQ(Ask("frames 0")["time"], Ask("state")["time"]);
}

TEST_F(DriverE2e, BadCommandsAndArgumentsAnswerErrorsAndTheRunGoesOn) {
  // Covers an unknown command, missing, negative, fractional and non-numeric arguments, unknown
  // objects, an object that is no control, a slider value out of range and a word too many.
  for (const char* line : {"bogus", "frames", "frames -1", "frames 1.5", "advance x", "tap NoSuchObject",
                           "down 1", "drag Canvas 1", "set Canvas 1", "set VolumeSlider 1.5", "screenshot",
                           "state now", "down @Nobody"}) {
    const json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    // The type is tested first because get throws on anything but a string; this way a wrong type
    // only fails the check.
    EXPECT_TRUE(answer["error"].is_string() && !answer["error"].get<std::string>().empty()) << line;
  }
  EXPECT_EQ(Ask("state")["frame"], 0);  // nothing above ran a frame
  EXPECT_EQ(Ask("quit"), (json{{"ok", true}}));
  EXPECT_EQ(game->Wait(), 0);
}

TEST_F(DriverE2e, ObjectsListActiveNamedObjectsWithTheirScreenRectangles) {
  const json objects = Ask("objects")["objects"];
  ASSERT_TRUE(objects.is_array());
  const json canvas = Find(objects, "Canvas");
  // The whole entry is compared, so an extra field in the answer fails here; the order of the keys
  // does not matter.
  EXPECT_EQ(canvas, (json{{"name", "Canvas"}, {"path", "Canvas"}, {"x", 0.0}, {"y", 0.0}, {"w", 1080.0}, {"h", 1920.0}}));
  const json tile = Find(objects, "Tile0");
  EXPECT_EQ(tile["path"], "Canvas/Ring/Tile0");
  EXPECT_EQ(tile["w"], 180.0);
  EXPECT_TRUE(Find(objects, "Popup").is_null());  // hidden until opened
  Ask("tap PopupButton");
  EXPECT_FALSE(Find(Ask("objects")["objects"], "CloseButton").is_null());
}

TEST_F(DriverE2e, TracingThroughTilesByPointerCommandsAndTheirNames) {
  Ask("down @Tile0");
  Ask("move @Tile1");
  Ask("move @Tile2");
  EXPECT_EQ(Ask("state")["trace"], "GLO");
  Ask("move @Tile1");  // back onto the previous tile takes the last letter off
  EXPECT_EQ(Ask("state")["trace"], "GL");
  const json up = Ask("up @Tile1");
  EXPECT_EQ(up["ok"], true);
  EXPECT_TRUE(up["time"].is_number());
  EXPECT_EQ(Ask("state")["lastWord"], "GL");
  // Braces around one string make a one-element array, not a string. Reading the log also empties
  // it, so the same command right after answers an empty array.
  EXPECT_EQ(Ask("log")["lines"], (json{"Traced GL"}));
  EXPECT_EQ(Ask("log")["lines"], json::array());
  // A drag from a tile runs eleven frames and ends the trace wherever it lands.
  const long long before = Ask("state")["frame"];
  EXPECT_EQ(Ask("drag Tile3 0 -250"), (json{{"ok", true}}));
  EXPECT_EQ(Ask("state")["frame"].get<long long>() - before, 11);
  // Only the first letter is fixed, as the drag may pick up further tiles on its way. On an empty
  // word substr(0, 1) gives an empty string, which fails the check without throwing.
  EXPECT_EQ(Ask("state")["lastWord"].get<std::string>().substr(0, 1), "S");
}

TEST_F(DriverE2e, PopupOpensAndClosesWithItsAnimationAndTheBackKey) {
  EXPECT_EQ(Ask("tap PopupButton"), (json{{"ok", true}}));
  EXPECT_EQ(Ask("state")["popupOpen"], true);
  Ask("advance 0.3");
  Ask("tap CloseButton");
  // The state turns at the tap, before the animation: popupOpen is already false while Panel stays
  // listed until it has shrunk away, at most 0.2 s later.
  EXPECT_EQ(Ask("state")["popupOpen"], false);
  EXPECT_FALSE(Find(Ask("objects")["objects"], "Panel").is_null());  // still shrinking
  Ask("advance 0.2");
  EXPECT_TRUE(Find(Ask("objects")["objects"], "Panel").is_null());
  Ask("tap PopupButton");
  EXPECT_EQ(Ask("back"), (json{{"ok", true}}));
  EXPECT_EQ(Ask("state")["popupOpen"], false);
  Ask("advance 1");
  EXPECT_EQ(Ask("back")["ok"], true);
  // Two back commands but one log line: the first was used up by closing the popup, and only the
  // second, with nothing open, was logged.
  EXPECT_EQ(Ask("log")["lines"], (json{"Back pressed"}));
}

TEST_F(DriverE2e, SetChangesControlsAsAPlayerWouldSoListenersFire) {
  EXPECT_EQ(Ask("set VolumeSlider 0.25"), (json{{"ok", true}}));
  EXPECT_EQ(Ask("set SoundToggle 1")["ok"], true);
  EXPECT_EQ(Ask("set SoundToggle 2")["ok"], false);
  // The slider's 0.25 is logged as 25. The single line also shows that neither the accepted nor
  // the refused toggle command logged anything.
  EXPECT_EQ(Ask("log")["lines"], (json{"Volume 25"}));
}

TEST_F(DriverE2e, ScreenshotWritesAFullSizePngOfTheCurrentFrame) {
#ifndef GLOSSRING_HAS_SDL
  // Without SDL the command must still answer, with an error. GTEST_SKIP then returns from the
  // test, so the lines below are compiled but not run.
  EXPECT_EQ(Ask("screenshot x.png")["ok"], false);
  GTEST_SKIP() << "built without the SDL renderer";
#endif
  Ask("frames 1");
  const fs::path file = dir / "shot.png";
  EXPECT_EQ(Ask("screenshot " + file.string()), (json{{"ok", true}, {"file", file.string()}}));
  EXPECT_EQ(PngSize(file), (std::pair<unsigned, unsigned>{1080, 1920}));
  // The parent folders do not exist and are not created for the picture; the command answers an
  // error and the next one is still served.
  const json failed = Ask("screenshot " + (dir / "missing" / "deeper" / "x.png").string());
  EXPECT_EQ(failed["ok"], false);
  EXPECT_EQ(Ask("state")["ok"], true);
}

TEST(DriverE2eStartup, AStoreThatIsNotADatabaseIsLeftAloneAndTheGamePlaysUnsaved) {
  const ScratchDirectory scratch("glossring-not-a-db");
  const fs::path file = scratch.Path() / "notes";
  const std::string content = "these are somebody's notes, not a database\n";
  { std::ofstream(file, std::ios::binary) << content; }
  std::string errors;
  const int code = RunToEnd({"--headless", "--drive", "--store", file.string()}, "frames 2\nstate", errors);
  EXPECT_EQ(code, 0);
  EXPECT_NE(errors.find(file.string()), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(ReadFileText(file), content);
  // A single directory entry means that no journal, backup or renamed copy was left next to the
  // file.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.Path()), fs::directory_iterator()), 1) << "nothing beside it";
}

TEST(DriverE2eStartup, BadCommandLinesAreRefusedWithTheirReason) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // Each case pairs arguments with a text its stderr must contain. For a lone --drive that text is
  // --headless, the option it cannot do without.
  const std::vector<Case> cases{{{"--window", "12x"}, "--window"},
                                {{"--window", "50x50"}, "--window"},
                                {{"--drive"}, "--headless"},
                                {{"--headless", "--language", "fr"}, "language"},
                                {{"--headless", "--seed", "many"}, "seed"}};
  for (const Case& c : cases) {
    std::string errors;
    EXPECT_NE(RunToEnd(c.args, "", errors), 0) << c.says;
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
}

TEST(DriverE2eStartup, EndOfInputEndsTheDrivenRunCleanly) {
  const ScratchDirectory scratch("glossring-eof");
  const fs::path store = scratch.Path() / "store.sqlite";
  std::string errors;
  // No quit is sent: the input just ends after one command, and the exit code must still be 0.
  EXPECT_EQ(RunToEnd({"--headless", "--drive", "--store", store.string()}, "frames 5", errors), 0) << errors;
}

}  // namespace
}  // namespace e2e
