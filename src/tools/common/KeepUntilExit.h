#pragma once
// Where a tool leaves the large things it has finished with (a loaded reader, an import's
// entries, their world) as its run ends: the process is about to exit and the system takes
// the memory back at once, while freeing them piece by piece costs tens of milliseconds. They
// stay reachable, so a leak checker finds nothing, and are never freed.

#include <memory>

namespace tools {

void KeepUntilExit(std::shared_ptr<const void> object);

}  // namespace tools
