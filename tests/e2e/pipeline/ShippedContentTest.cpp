#include <gtest/gtest.h>

#include <filesystem>

#include "ChapterFileChecks.h"
#include "ToolRun.h"
#include "data/LocationCollection.h"
#include "platform/base/Json.h"
#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace pipeline {
namespace {

using testsupport::ReadFileText;

std::string Shipped(const std::string& name) { return std::string(GLOSSRING_SOURCE_DIR) + "/content/" + name; }

TEST(ShippedContentTest, ChapterFilesAreFullAndPlayable) {
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    auto file = engine::FromJson<data::LocationCollection>(ReadFileText(Shipped(name)));
    ASSERT_TRUE(file.ok()) << name << ": " << file.error().ToString();
    ExpectSoundChapterFile(file.value(), true, name);
  }
}

TEST(ShippedContentTest, ChapterFilesAreExactlyWhatThePipelineMakes) {
  const testsupport::ScratchDirectory scratchDirectory("glossring-content");
  const std::filesystem::path& scratch = scratchDirectory.Path();
  const ToolRunResult run = RunProgram(std::string(GLOSSRING_SOURCE_DIR) + "/scripts/build-content",
                                       {"--tools", GLOSSRING_TOOLS_BINARY, "--out-dir", scratch.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  for (const char* name : {"chapters.en.json", "chapters.ru.json"}) {
    EXPECT_TRUE(ReadFileText((scratch / name).string()) == ReadFileText(Shipped(name)))
        << "content/" << name << " is out of date: run scripts/build-content";
  }
}

}  // namespace
}  // namespace pipeline
