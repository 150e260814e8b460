#pragma once
// Runs the built game headless under the driver: a store file prepared by the test, a list of
// command lines in, one parsed JSON answer per line out.

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/ScratchDirectory.h"

class DriverSession {
 public:
  // A fresh folder for the store file.
  DriverSession();

  // Writes value under key into the store file before the run.
  void Store(const std::string& key, const std::string& value);
  // Runs the game with these commands (a final "quit" is added) and extra arguments, each one
  // argument as it stands; the answers, one per command.
  std::vector<nlohmann::ordered_json> Run(const std::vector<std::string>& commands,
                                          const std::vector<std::string>& extraArguments = {});
  // Runs the game with these commands and no final "quit": the program must end by itself.
  // Its exit code, with the answers it gave.
  int RunToExit(const std::vector<std::string>& commands, const std::vector<std::string>& extraArguments,
                std::vector<nlohmann::ordered_json>& answers);
  // The game's standard error of the last run.
  std::string Errors() const { return errors_; }
  // The value stored under key after the run, read from the store file.
  std::optional<std::string> Stored(const std::string& key) const;

  // The built game program.
  static std::filesystem::path GameProgram();
  const std::filesystem::path& StoreFile() const { return storeFile_; }
  // The folder whose glossring/analytics.conf the game reads.
  std::filesystem::path ConfigFolder() const { return folder_.Path() / "config"; }

  // The product-analytics key the game is given; any text, malformed ones too.
  std::string analyticsKey = "0123456789abcdef0123456789abcdef";

 private:
  testsupport::ScratchDirectory folder_{"glossring-e2e"};
  std::filesystem::path storeFile_;
  std::string errors_;
};
