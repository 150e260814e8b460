/*
 * Checks that tool output arrives whole or not at all, and that what stood at the path before is
 * treated with care. WriteOutputAtomically is tried on new and old files, links, devices and a
 * FIFO; PendingOutputs holds several files back until Commit. Each test that writes files works in
 * its own scratch directory, where counting the entries reveals temporary files left behind.
 */
#include "tools/common/ToolOutput.h"

#include "tools/common/PendingOutputs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "support/FileText.h"
#include "support/ScratchDirectory.h"

namespace tools {
namespace {

using testsupport::ReadFileText;

// Counts direct entries, subdirectories included, without going into them.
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
  // The second text is shorter than the first, so a leftover tail of the old content would show
  // here.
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
  // The one entry is the blocked directory itself.
  EXPECT_EQ(FilesIn(scratch.Path()), 1u);
}

TEST(ToolOutputTest, PendingOutputsAppearTogetherOnCommitAndVanishWithoutIt) {
  testsupport::ScratchDirectory scratch;
  const std::string first = scratch.File("first.json");
  const std::string second = scratch.File("second.json");
  std::ofstream(second) << "old";
  {
    // The inner block ends the object's life before the checks below, so they see what its
    // destructor left.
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
  // Had the abandoned text been put in place, "never" would stand here. The count of two covers
  // first.json and second.json, leaving no room for a temporary.
  EXPECT_EQ(ReadFileText(first), "one");
  EXPECT_EQ(FilesIn(scratch.Path()), 2u);
}

TEST(ToolOutputTest, DashMeansStandardOutput) {
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(WriteOutputAtomically("-", "to stdout\n"));
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to stdout\n");
}

TEST(ToolOutputTest, OnlyRegularFilesAreReplaced) {
  testsupport::ScratchDirectory scratch;
  // Through a symbolic link the file it points to is replaced and the link stays a link.
  const std::string target = scratch.File("real.json");
  const std::string link = scratch.File("link.json");
  std::ofstream(target) << "old";
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink(target, link);
  ASSERT_TRUE(WriteOutputAtomically(link, "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadFileText(target), "new");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions, 0640 as set before the write.
  EXPECT_EQ(info.st_mode & 0777, 0640u) << "a replaced file keeps its permissions";

  const std::string dangling = scratch.File("dangling.json");
  // The link points into a directory that does not exist, so there is no target to replace. The
  // message must name the link, the path the user gave.
  std::filesystem::create_symlink(scratch.File("nowhere/x.json"), dangling);
  const ToolStatus refused = WriteOutputAtomically(dangling, "text");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message.find(dangling), std::string::npos) << refused.message;

  // A character device is written to, never replaced by a file.
  ASSERT_TRUE(WriteOutputAtomically("/dev/null", "discarded"));
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  // On Linux /dev/full opens normally but fails writes as if the disk were full, which tests the
  // error after a successful open.
  const ToolStatus full = WriteOutputAtomically("/dev/full", "text");
  EXPECT_FALSE(full);
  EXPECT_NE(full.message.find("/dev/full: cannot write"), std::string::npos) << full.message;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

  // A FIFO: the reader gets the text and the FIFO stays.
  const std::string fifo = scratch.File("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Reading needs its own thread, since opening a FIFO blocks until the other end is opened too.
  // The reader finishes when the writer closes, and received may be looked at only after the join.
  std::thread reader([&] { received = ReadFileText(fifo); });
  ASSERT_TRUE(WriteOutputAtomically(fifo, "through the pipe"));
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace tools
