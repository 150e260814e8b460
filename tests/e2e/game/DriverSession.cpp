#include "DriverSession.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/store/KeyValueStore.h"

namespace {

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

DriverSession::DriverSession() {
  std::random_device seed;
  folder_ = std::filesystem::temp_directory_path() / ("glossring-e2e-" + std::to_string(seed()));
  std::filesystem::create_directories(folder_);
  storeFile_ = folder_ / "store.sqlite";
}

DriverSession::~DriverSession() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::filesystem::path DriverSession::GameProgram() {
  const char* binary = std::getenv("GLOSSRING_BINARY_DIR");
  return std::filesystem::path(binary ? binary : ".") / "apps" / "glossring";
}

void DriverSession::Store(const std::string& key, const std::string& value) {
  auto opened = engine::KeyValueStore::Open(storeFile_);
  if (!opened.ok()) throw std::runtime_error("store file does not open");
  opened.value()->Set(key, value);
}

std::optional<std::string> DriverSession::Stored(const std::string& key) const {
  auto opened = engine::KeyValueStore::Open(storeFile_);
  if (!opened.ok()) return std::nullopt;
  return opened.value()->Get(key);
}

std::vector<nlohmann::ordered_json> DriverSession::Run(const std::vector<std::string>& commands,
                                                       const std::string& extraArguments) {
  const auto input = folder_ / "commands.txt";
  const auto output = folder_ / "answers.txt";
  {
    std::ofstream lines(input);
    for (const auto& command : commands) lines << command << '\n';
    lines << "quit\n";
  }
  const std::string shell = Quoted(GameProgram()) + " --headless --drive --seed 1 --store " + Quoted(storeFile_) + " " +
                            extraArguments + " < " + Quoted(input) + " > " + Quoted(output) + " 2> " +
                            Quoted(folder_ / "errors.txt");
  if (std::system(shell.c_str()) != 0) throw std::runtime_error("the game failed: " + Errors());

  std::vector<nlohmann::ordered_json> answers;
  std::istringstream lines(ReadAll(output));
  for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::ordered_json::parse(line));
  answers.pop_back();  // the answer to quit
  return answers;
}

std::string DriverSession::Errors() const { return ReadAll(folder_ / "errors.txt"); }
