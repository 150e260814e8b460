#include "tools/common/ToolOutput.h"

#include "tools/common/PendingOutputs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace tools {
namespace {

using testsupport::ReadFileText;

std::size_t FilesIn(const std::filesystem::path& directory) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) ++count;
  return count;
}

TEST(ToolOutputTest, WritesNewFileAndReplacesOldOneLeavingNoTemporaryBehind) {
  testsupport::ScratchDirectory scratch;
  const std::string path = scratch.File("out.json");
  ASSERT_TRUE(WriteOutputAtomically(path, "{\"first\":1}"));
  EXPECT_EQ(ReadFileText(path), "{\"first\":1}");
  ASSERT_TRUE(WriteOutputAtomically(path, "second"));
  EXPECT_EQ(ReadFileText(path), "second");
  EXPECT_EQ(FilesIn(scratch.Path()), 1u);

  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_NE(info.st_mode & S_IRGRP, 0u) << "a rename must not leave a private temp-file mode";
}

TEST(ToolOutputTest, FailureNamesTheFileAndKeepsTheOldContent) {
  testsupport::ScratchDirectory scratch;
  const std::string missingDirectory = scratch.File("no-such-dir/out.json");
  const ToolStatus status = WriteOutputAtomically(missingDirectory, "text");
  EXPECT_FALSE(status);
  EXPECT_NE(status.message.find(missingDirectory), std::string::npos) << status.message;

  // A directory in the way cannot be replaced by a file; what was there stays and no temp remains.
  const std::string blocked = scratch.File("blocked");
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked + "/keep") << "kept";
  EXPECT_FALSE(WriteOutputAtomically(blocked, "text"));
  EXPECT_EQ(ReadFileText(blocked + "/keep"), "kept");
  EXPECT_EQ(FilesIn(scratch.Path()), 1u);
}

TEST(ToolOutputTest, PendingOutputsAppearTogetherOnCommitAndVanishWithoutIt) {
  testsupport::ScratchDirectory scratch;
  const std::string first = scratch.File("first.json");
  const std::string second = scratch.File("second.json");
  std::ofstream(second) << "old";
  {
    PendingOutputs outputs;
    ASSERT_TRUE(outputs.Add(first, "one"));
    ASSERT_TRUE(outputs.Add(second, "two"));
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_EQ(ReadFileText(second), "old");
    ASSERT_TRUE(outputs.Commit());
  }
  EXPECT_EQ(ReadFileText(first), "one");
  EXPECT_EQ(ReadFileText(second), "two");
  {
    PendingOutputs abandoned;  // a run that failed before its end
    ASSERT_TRUE(abandoned.Add(first, "never"));
  }
  EXPECT_EQ(ReadFileText(first), "one");
  EXPECT_EQ(FilesIn(scratch.Path()), 2u);
}

TEST(ToolOutputTest, DashMeansStandardOutput) {
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(WriteOutputAtomically("-", "to stdout\n"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to stdout\n");
}

}  // namespace
}  // namespace tools
