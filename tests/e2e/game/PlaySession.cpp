/*
 * Runs the game as a child process and talks to it in lines: one command is written, then one line
 * of JSON is read as its answer. Ask makes that exchange, and Do adds the check that the answer is
 * ok. The tracing methods build on Do and look the tiles up on the ring before they touch them. A
 * failed exchange throws, while a refused command only records a test failure.
 */
#include "PlaySession.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "DriverSession.h"
#include "platform/store/KeyValueStore.h"

PlaySession::PlaySession(const std::filesystem::path& storeFile, const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments{"--headless", "--drive", "--seed", "1", "--store", storeFile.string()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  game_ = std::make_unique<testsupport::ChildProcess>(DriverSession::GameProgram().string(), arguments);
  if (!game_->Started()) throw std::runtime_error("the game does not start");
}

PlaySession::~PlaySession() {
  // Quit and WaitForExit leave game_ empty, so the process is waited for here only when neither
  // was called.
  if (game_) game_->Wait(2000);
}

void PlaySession::StoreProfile(const std::filesystem::path& storeFile, const std::string& profileJson) {
  auto opened = engine::KeyValueStore::Open(storeFile);
  if (!opened.ok()) throw std::runtime_error("store file does not open");
  if (!opened.value()->Set("Player", profileJson)) throw std::runtime_error("store file does not take the profile");
}

nlohmann::ordered_json PlaySession::Ask(const std::string& line) {
  if (!game_->WriteLine(line)) throw std::runtime_error("the game stopped reading at: " + line);
  const auto answer = game_->ReadLine();
  if (!answer) throw std::runtime_error("no answer to: " + line + "\n" + game_->Errors());
  return nlohmann::ordered_json::parse(*answer);
}

nlohmann::ordered_json PlaySession::Do(const std::string& line) {
  nlohmann::ordered_json answer = Ask(line);
  EXPECT_EQ(answer["ok"], true) << line << ": " << answer.dump();
  return answer;
}

std::string PlaySession::TileOf(const std::string& letter, const std::vector<std::string>& skip) {
  const nlohmann::ordered_json ring = Play()["ring"];
  for (const auto& tile : ring) {
    const std::string name = tile["tile"];
    if (tile["letter"] == letter && std::find(skip.begin(), skip.end(), name) == skip.end()) return name;
  }
  ADD_FAILURE() << "no tile shows " << letter;
  // ADD_FAILURE does not leave the function, so a name that stands for no tile is still returned.
  return "Nothing";
}

void PlaySession::Trace(const std::string& word, bool release) {
  std::vector<std::string> used;
  // Letters are single Latin or Cyrillic characters: one or two UTF-8 bytes each.
  for (std::size_t i = 0; i < word.size();) {
    const std::size_t length = (static_cast<unsigned char>(word[i]) & 0x80) ? 2 : 1;
    // Tiles already used are skipped, so a letter that occurs twice in the word takes two
    // different tiles.
    used.push_back(TileOf(word.substr(i, length), used));
    Do((used.size() == 1 ? "down @" : "move @") + used.back());
    i += length;
  }
  if (release && !used.empty()) Do("up @" + used.back());
}

void PlaySession::Tap(const std::string& letter, const std::vector<std::string>& skip) {
  const std::string tile = TileOf(letter, skip);
  Do("down @" + tile);
  Do("up @" + tile);
}

int PlaySession::WaitForExit() {
  const int code = game_->Wait();
  game_.reset();
  return code;
}

int PlaySession::Quit() {
  // Once the process is dropped, this session can take no further command.
  Ask("quit");
  const int code = game_->Wait();
  game_.reset();
  return code;
}
