/*
 * Launches the game on a store file in a scratch folder and parses each line of its standard
 * output as one JSON answer. Values are put into the store before a run and read back after it,
 * each time through a handle that is closed again when the call returns. A run that adds its own
 * quit throws on a non-zero exit code, while one left to end by itself hands the code back.
 */
#include "DriverSession.h"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "platform/store/KeyValueStore.h"
#include "support/ChildProcess.h"

DriverSession::DriverSession() : storeFile_(folder_.Path() / "store.sqlite") {}

// With the variable unset, the path is relative to the working directory: ./apps/glossring.
std::filesystem::path DriverSession::GameProgram() {
  const char* binary = std::getenv("GLOSSRING_BINARY_DIR");
  return std::filesystem::path(binary ? binary : ".") / "apps" / "glossring";
}

void DriverSession::Store(const std::string& key, const std::string& value) {
  auto opened = engine::KeyValueStore::Open(storeFile_);
  if (!opened.ok()) throw std::runtime_error("store file does not open");
  if (!opened.value()->Set(key, value)) throw std::runtime_error("store file does not take the value");
}

std::optional<std::string> DriverSession::Stored(const std::string& key) const {
  auto opened = engine::KeyValueStore::Open(storeFile_);
  if (!opened.ok()) return std::nullopt;
  return opened.value()->Get(key);
}

std::vector<nlohmann::ordered_json> DriverSession::Run(const std::vector<std::string>& commands,
                                                       const std::vector<std::string>& extraArguments) {
  std::vector<std::string> arguments{"--headless", "--drive", "--seed", "1", "--store", storeFile_.string()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  std::vector<std::string> lines = commands;
  lines.push_back("quit");
  // Analytics: the run's own configuration folder and a test key, never the developer's settings.
  setenv("XDG_CONFIG_HOME", (folder_.Path() / "config").c_str(), 1);
  // These calls change the test process's own environment, which the child inherits, and they last
  // into later runs; the final 1 replaces a value already set.
  setenv("GLOSSRING_ANALYTICS_KEY", analyticsKey.c_str(), 1);
  unsetenv("GLOSSRING_ANALYTICS_PRODUCT_ENDPOINT");
  unsetenv("GLOSSRING_ANALYTICS_APP_ENDPOINT");
  const testsupport::ProcessResult run = testsupport::ChildProcess::Run(GameProgram().string(), arguments, lines);
  // Kept before the exit code is looked at, so Errors() also answers for a run that throws.
  errors_ = run.err;
  if (run.exitCode != 0) throw std::runtime_error("the game failed: " + errors_);

  std::vector<nlohmann::ordered_json> answers;
  std::istringstream output(run.out);
  for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::ordered_json::parse(line));
  // If the game ends on an earlier command, the line dropped is that command's answer: five
  // commands, the fifth of them quitting, leave four answers.
  answers.pop_back();  // the answer to quit
  return answers;
}

int DriverSession::RunToExit(const std::vector<std::string>& commands, const std::vector<std::string>& extraArguments,
                             std::vector<nlohmann::ordered_json>& answers) {
  std::vector<std::string> arguments{"--headless", "--drive", "--seed", "1", "--store", storeFile_.string()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  const testsupport::ProcessResult run = testsupport::ChildProcess::Run(GameProgram().string(), arguments, commands);
  errors_ = run.err;
  answers.clear();
  std::istringstream output(run.out);
  for (std::string line; std::getline(output, line);) answers.push_back(nlohmann::ordered_json::parse(line));
  return run.exitCode;
}
