#include "tools/common/ToolOutput.h"

#include "tools/common/PendingOutputs.h"

namespace tools {

ToolStatus WriteOutputAtomically(const std::string& path, std::string_view text) {
  PendingOutputs output;
  if (ToolStatus added = output.Add(path, text); !added) return added;
  return output.Commit();
}

}  // namespace tools
