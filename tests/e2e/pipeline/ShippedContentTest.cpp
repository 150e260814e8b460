#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChapterFileChecks.h"
#include "ToolRun.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"

namespace pipeline {
namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

std::string Shipped(const std::string& name) { return std::string(GLOSSRING_SOURCE_DIR) + "/content/" + name; }

TEST(ShippedContentTest, ChapterFilesAreFullAndPlayable) {
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    auto file = engine::FromJson<data::LocationCollection>(ReadAll(Shipped(name)));
    ASSERT_TRUE(file.ok()) << name << ": " << file.error().ToString();
    ExpectSoundChapterFile(file.value(), true, name);
  }
}

TEST(ShippedContentTest, ChapterFilesAreExactlyWhatThePipelineMakes) {
  std::string pattern = (std::filesystem::temp_directory_path() / "glossring-content-XXXXXX").string();
  const std::filesystem::path scratch = ::mkdtemp(pattern.data());
  const ToolRunResult run = RunProgram(std::string(GLOSSRING_SOURCE_DIR) + "/scripts/build-content",
                                       {"--tools", GLOSSRING_TOOLS_BINARY, "--out-dir", scratch.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    EXPECT_TRUE(ReadAll((scratch / name).string()) == ReadAll(Shipped(name)))
        << "content/" << name << " is out of date: run scripts/build-content";
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace pipeline
