#pragma once
// Plays the built game headless, one driver command at a time, so a test can read the ring
// before it traces: which tile holds which letter is only known once the level is on screen.

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

class PlaySession {
 public:
  // Starts the game on storeFile with a profile whose questionnaire is answered (when the store
  // has none yet) and extra arguments.
  PlaySession(const std::filesystem::path& storeFile, const std::vector<std::string>& extraArguments);
  ~PlaySession();

  // One command, its answer.
  nlohmann::ordered_json Ask(const std::string& line);
  // Ask, failing the test unless the answer is ok.
  nlohmann::ordered_json Do(const std::string& line);
  nlohmann::ordered_json Play() { return Do("state")["play"]; }

  // The tile now showing letter (the first one not in skip).
  std::string TileOf(const std::string& letter, const std::vector<std::string>& skip = {});
  // Presses the tile of word's first letter, enters the tiles of the others; lifts the finger when release.
  void Trace(const std::string& word, bool release = true);
  // Presses and lifts a finger on the tile now showing letter (the first one not in skip).
  void Tap(const std::string& letter, const std::vector<std::string>& skip = {});
  // Ends the game and waits for it.
  int Quit();
  // Waits for a game that ends by itself; its exit code.
  int WaitForExit();

  static void StoreProfile(const std::filesystem::path& storeFile, const std::string& profileJson);

 private:
  std::unique_ptr<testsupport::ChildProcess> game_;
};
