#pragma once
// How a store file is opened: how long it waits for a lock another process holds, how hard it
// syncs, and how large its write-ahead log may grow. The game's frame loop and the content
// tools want different answers, so each names the set it needs.

#include <cstdint>

namespace engine {

struct StoreOptions {
  // Waiting for another process's lock while opening (milliseconds).
  int openWaitMs = 500;
  // Waiting for it on each later read or write; a write that still finds the lock fails.
  int lockWaitMs = 4;
  // True: a write is on disk when it returns. False: a crash may lose the last writes (still
  // never tearing one), which saves a sync per write.
  bool syncEveryWrite = true;
  // Page size of a new file; an existing file keeps its own.
  int newFilePageSize = 4096;
  // The write-ahead log is copied into the database once it holds this much, and cut back to
  // it afterwards, so the files on disk stay close to what they hold.
  std::int64_t walLimitBytes = 256 * 1024;
  // Reads every page at opening, so that a damaged store is found before it is written to.
  bool checkIntegrity = true;
  // Writes that still fail when the store closes wait in a file beside it for the next start.
  bool keepFailedWritesBeside = true;

  // For a program that writes from its frame loop: a frame is never held up for more than a
  // few milliseconds, and every write is durable.
  static StoreOptions Interactive() { return {}; }
  // For a tool writing megabytes once: waits patiently, syncs only at checkpoints.
  static StoreOptions Bulk() {
    StoreOptions options;
    options.openWaitMs = 2000;
    options.lockWaitMs = 2000;
    options.syncEveryWrite = false;
    options.checkIntegrity = false;  // megabytes of words: a tool rewrites them whole anyway
    options.keepFailedWritesBeside = false;  // a tool reports a failed write and exits non-zero
    return options;
  }
};

}  // namespace engine
