// The tools' file handling under faults a content developer meets: a FIFO nobody writes to,
// and an output file someone made read-only.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/FileText.h"
#include "support/ScratchDirectory.h"
#include "tools/common/FileWriting.h"
#include "tools/common/InputFile.h"
#include "tools/common/PendingOutputs.h"
#include "tools/common/ToolOutput.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// The FIFO is created with ASSERT because without it the read would fail for a different reason
// and the test would prove nothing.
TEST(ToolFaults, AFifoWithoutAWriterIsRefusedInsteadOfHangingTheTool) {
  testsupport::ScratchDirectory scratch("glossring-fifo");
  const fs::path fifo = scratch.Path() / "input";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(ReadInputFile(fifo.string(), error, kInputLimitBytes, 50).has_value());
  EXPECT_NE(error.find("no writer"), std::string::npos) << error;
  // rfind with a start of 0 can match only at position 0, so the message has to begin with the
  // path, not merely contain it.
  EXPECT_EQ(error.rfind(fifo.string(), 0), 0u) << error;
}

TEST(ToolFaults, AReadOnlyOutputIsRefusedUnlessForced) {
  testsupport::ScratchDirectory scratch("glossring-read-only");
  for (const bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "pending outputs" : "one output");
    const fs::path file = scratch.Path() / (pending ? "pending.json" : "single.json");
    std::ofstream(file) << "kept";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // A refused Add returns before Commit, so the pending route may report the read-only file at
    // either step.
    const auto write = [&](std::string_view text) {
      if (!pending) return WriteOutputAtomically(file.string(), text);
      PendingOutputs outputs;
      if (ToolStatus added = outputs.Add(file.string(), text); !added) return added;
      return outputs.Commit();
    };
    const ToolStatus refused = write("new");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.message.find("read-only; --force"), std::string::npos) << refused.message;
    EXPECT_EQ(testsupport::ReadFileText(file), "kept");

    // The setting is made through a free function and outlasts the call, so it is switched back
    // off below; otherwise the second pass would start forced and its refusal checks would fail.
    detail::SetReplaceReadOnlyOutputs(true);
    EXPECT_TRUE(write("new"));
    detail::SetReplaceReadOnlyOutputs(false);
    EXPECT_EQ(testsupport::ReadFileText(file), "new");
  }
}

}  // namespace
}  // namespace tools
