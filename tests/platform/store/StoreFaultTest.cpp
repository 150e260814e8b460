// The store under faults an unlucky player meets: other users on the machine, a long session,
// another process holding the lock, a full disk or a file-size limit.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/OtherConnection.h"
#include "support/ScratchDirectory.h"
#include "platform/base/Log.h"
#include "platform/store/FileSizeLimit.h"
#include "platform/store/KeyValueStore.h"

namespace {

using engine::KeyValueStore;

// Returns the nine permission bits. The value for a missing file lies outside the 0777 mask, so it
// can never equal a mode a test expects.
unsigned Mode(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return 01000;  // not there
  return info.st_mode & 0777;
}

// Reads a missing file as size 0, which suits a write-ahead log that may not exist at the moment;
// the error_code overload keeps file_size from throwing.
std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Records a failure and returns null instead of ending the test, since a fatal assertion cannot be
// used in a function that returns a value. A test that goes on with the store checks the pointer
// first.
std::unique_ptr<KeyValueStore> OpenOrFail(const std::filesystem::path& path,
                                          const engine::StoreOptions& options = engine::StoreOptions::Interactive()) {
  auto opened = KeyValueStore::Open(path, options);
  if (!opened.ok()) {
    ADD_FAILURE() << opened.error().message;
    return nullptr;
  }
  return std::move(opened).value();
}


// Clears the process's umask for a scope and puts the old one back, also when an ASSERT leaves the
// test early. With a umask of 077 a file requested as 0666 would come out as 0600 and pass by
// luck; with 0 the requested mode is what shows.
class UmaskZero {
 public:
  UmaskZero() : old_(::umask(0)) {}
  ~UmaskZero() { ::umask(old_); }

 private:
  mode_t old_;
};

TEST(StoreFiles, FolderAndFilesArePrivateWhateverTheUmask) {
  testsupport::ScratchDirectory folder("glossring-store");
  UmaskZero open;
  const auto path = folder.Path() / "data" / "glossring" / "store.sqlite";
  {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Set("Player", "{\"gender\":\"feamle\"}"));
    // The modes are read while the store is open, because SQLite normally deletes the -wal and
    // -shm files when the last connection closes.
    EXPECT_EQ(Mode(folder.Path() / "data"), 0700u);
    EXPECT_EQ(Mode(path.parent_path()), 0700u);
    EXPECT_EQ(Mode(path), 0600u);
    EXPECT_EQ(Mode(path.string() + "-wal"), 0600u);
    EXPECT_EQ(Mode(path.string() + "-shm"), 0600u);
  }
  // A store an earlier version left readable by everyone is closed up when opened.
  ::chmod(path.c_str(), 0644);
  auto reopened = OpenOrFail(path);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(Mode(path), 0600u);
  EXPECT_EQ(reopened->Get("Player"), "{\"gender\":\"feamle\"}");
}

TEST(StoreFiles, WriteAheadLogStaysSmallOverASessionAndAfterALargeWrite) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  const std::string wal = path.string() + "-wal";
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  std::uintmax_t largest = 0;
  // The saves add up to 300 * 70000 = 21 million bytes, while 512 KiB holds about seven of them.
  // The log therefore has to be emptied and reused during the session, not just at closing.
  for (int save = 0; save < 300; ++save) {
    ASSERT_TRUE(store->Set("Player", std::string(70000, static_cast<char>('a' + save % 26))));
    largest = std::max(largest, SizeOf(wal));
  }
  EXPECT_LE(largest, 512u * 1024) << "write-ahead log grew to " << largest << " bytes";
  EXPECT_LE(SizeOf(path), 1024u * 1024);

  // A second store on the same file, with the first still open. The log's size is checked before
  // either closes, so the cut must come from the write itself.
  auto tool = OpenOrFail(path, engine::StoreOptions::Bulk());
  ASSERT_TRUE(tool);
  ASSERT_TRUE(tool->Set("DataBase", std::string(11 << 20, 'w')));
  EXPECT_LE(SizeOf(wal), 512u * 1024) << "the log is cut back right after a large write";
  EXPECT_EQ(store->Get("DataBase")->size(), 11u << 20);
}

TEST(StoreLock, HeldLockFailsAWriteQuicklyAndTheKeptValueIsWrittenLater) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  auto store = OpenOrFail(path);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Set("Player", "old"));

  testsupport::OtherConnection other(path);
  // BEGIN IMMEDIATE takes SQLite's write lock without changing anything. Readers are not blocked
  // in write-ahead mode, which is why Get still returns "old" below.
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
  engine::LogCapture log;
  EXPECT_FALSE(store->SetOrRetryLater("Player", "first", 10.0));
  EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
  // Simulates ten seconds of frames, from 10.0 up to 20.0, by passing the time in; nothing here
  // sleeps.
  for (int frame = 1; frame <= 600; ++frame) store->RetryPendingWrites(10.0 + frame / 60.0);
  EXPECT_TRUE(store->HasPendingWrites());
  ASSERT_EQ(log.Lines().size(), 1u) << "one line for the whole spell of failures";
  EXPECT_NE(log.Lines()[0].find("\"Player\""), std::string::npos) << log.Lines()[0];
  EXPECT_EQ(store->Get("Player"), "old");

  // Tries come a second apart, saves in between only replace the kept value.
  ASSERT_TRUE(other.Run("COMMIT"));
  // The lock is already free, but the last try was at 20.0, so this save only swaps the kept value
  // and still returns false. At 20.9 it is too early; at 21.0 the second is over and "newest" is
  // written.
  EXPECT_FALSE(store->SetOrRetryLater("Player", "newest", 20.2));
  store->RetryPendingWrites(20.9);
  EXPECT_TRUE(store->HasPendingWrites());
  store->RetryPendingWrites(21.0);
  EXPECT_FALSE(store->HasPendingWrites());
  EXPECT_EQ(store->Get("Player"), "newest");
  EXPECT_EQ(log.Lines().size(), 1u);

  // A later spell is a new one, told once again.
  ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
  EXPECT_FALSE(store->SetOrRetryLater("Player", "again", 30.0));
  EXPECT_EQ(log.Lines().size(), 2u);
  ASSERT_TRUE(other.Run("COMMIT"));
}

TEST(StoreLock, ClosingTriesOnceMoreThenKeepsTheValueBesideTheStoreForTheNextStart) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  testsupport::OtherConnection other(path);
  engine::LogCapture log;
  {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
    EXPECT_FALSE(store->SetOrRetryLater("Player", "kept", 1.0));
    // Releasing the lock before the scope ends lets the try made while the store is destroyed
    // succeed. In the next block the lock stays held past that point, so the value has to go
    // beside the store.
    ASSERT_TRUE(other.Run("COMMIT"));
  }
  EXPECT_EQ(OpenOrFail(path)->Get("Player"), "kept") << "the last try at closing wrote it";

  {
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(other.Run("BEGIN IMMEDIATE"));
    EXPECT_FALSE(store->SetOrRetryLater("Player", "newest", 1.0));
    // Drops the lines logged by the failed save, so that the count after the scope covers the
    // closing alone.
    log.Take();
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_NE(log.Lines()[0].find("waits beside it for the next start"), std::string::npos) << log.Lines()[0];
  {
    auto whileLocked = OpenOrFail(path);
    EXPECT_EQ(whileLocked->Get("Player"), "kept") << "still locked at the next start: the value keeps waiting";
  }
  ASSERT_TRUE(other.Run("COMMIT"));
  EXPECT_EQ(OpenOrFail(path)->Get("Player"), "newest") << "the next start wrote what the last run kept";
  EXPECT_EQ(OpenOrFail(path)->Get("Player"), "newest");
  // Opening with in and out but no trunc overwrites the first seven bytes in place and leaves the
  // rest of an existing file as it was.
  std::ofstream(path.string() + ".pending", std::ios::binary | std::ios::in | std::ios::out) << "garbage";
  EXPECT_EQ(OpenOrFail(path)->Get("Player"), "newest") << "a torn file is ignored";
}

TEST(StoreLock, LockHeldAtStartUpIsWaitedForBrieflyThenNamed) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  testsupport::OtherConnection other(path);
  // In exclusive locking mode SQLite keeps its file lock after a statement has finished, so the
  // lock is still held when Open runs.
  ASSERT_TRUE(other.Run("PRAGMA locking_mode=EXCLUSIVE"));
  ASSERT_TRUE(other.Run("CREATE TABLE held (x)"));  // takes the exclusive lock and keeps it
  engine::StoreOptions options;
  options.openWaitMs = 20;
  auto opened = KeyValueStore::Open(path, options);
  ASSERT_FALSE(opened.ok());
  EXPECT_NE(opened.error().message.find(path.string()), std::string::npos) << opened.error().message;
  EXPECT_NE(opened.error().message.find("locked"), std::string::npos) << opened.error().message;
}

// Under ulimit -f a write past the limit fails like one on a full disk; the process lives on and
// the stored value is the old one.
TEST(StoreDiskFull, WritePastTheFileSizeLimitFailsWithoutKillingTheProcess) {
  testsupport::ScratchDirectory folder("glossring-store");
  const auto path = folder.Path() / "store.sqlite";
  {
    // This store is closed before the fork, as an SQLite connection must not be carried into a
    // child process.
    auto store = OpenOrFail(path);
    ASSERT_TRUE(store);
    ASSERT_TRUE(store->Set("Player", "old"));
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log::SetStderrEnabled(false);
    // Exceeding the limit raises SIGXFSZ, which ends a process by default. It has to be ignored
    // before the first write that could go too far.
    engine::IgnoreFileSizeLimitSignal();
    // The limit is 1 MiB and the value below 4 MiB, so the write cannot fit. Setting it in the
    // child leaves the test process unlimited.
    const rlimit limit{1 << 20, 1 << 20};
    setrlimit(RLIMIT_FSIZE, &limit);
    auto opened = KeyValueStore::Open(path);
    if (!opened.ok()) _exit(2);
    if (opened.value()->TrySet("Player", std::string(4 << 20, 'x'))) _exit(3);
    if (opened.value()->Get("Player") != "old") _exit(4);
    // _exit ends the child without running the test framework's exit handlers or the destructors
    // of objects copied by the fork, such as the scratch folder's. The codes 2, 3 and 4 tell the
    // parent which step went wrong.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(OpenOrFail(path)->Get("Player"), "old");
}

}  // namespace
