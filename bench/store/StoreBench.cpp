// The store on disk: how large its files grow over a session of profile saves (the write-ahead
// log must stay at a few hundred KB), and how fast the tools' 11 MB word database is written
// (page size and sync level as arguments, to show what the chosen options cost).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace {

std::uintmax_t SizeOf(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Text of the given size that changes with n, as successive saves do.
std::string Text(std::size_t size, int n) {
  std::string text(size, ' ');
  for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(n)) % 26);
  return text;
}

struct ScratchStore {
  explicit ScratchStore(const char* name) : path(std::filesystem::temp_directory_path() / name) { Remove(); }
  ~ScratchStore() { Remove(); }
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
  }
  std::filesystem::path Wal() const { return path.string() + "-wal"; }
  std::filesystem::path path;
};

// One iteration is one save of a 70 KB profile, as the game makes after every found word.
// former: 1 the options before the log was bounded (64 KiB pages, SQLite's own checkpoint
// after 1000 pages), for comparison.
void BM_SessionOfProfileSaves(benchmark::State& state) {
  ScratchStore scratch("glossring-bench-session.sqlite");
  engine::StoreOptions options = engine::StoreOptions::Interactive();
  if (state.range(0) == 1) {
    options.newFilePageSize = 65536;
    options.walLimitBytes = std::int64_t{1000} * 65536;
  }
  auto opened = engine::KeyValueStore::Open(scratch.path, options);
  if (!opened.ok()) {
    state.SkipWithError(opened.error().message.c_str());
    return;
  }
  auto store = std::move(opened).value();
  std::uintmax_t largestWal = 0;
  int n = 0;
  for (auto _ : state) {
    if (!store->Set("Player", Text(70000, n++))) {
      state.SkipWithError("the store refused a save");
      break;
    }
    state.PauseTiming();
    largestWal = std::max(largestWal, SizeOf(scratch.Wal()));
    state.ResumeTiming();
  }
  state.counters["wal_max_KB"] = static_cast<double>(largestWal) / 1024;
  state.counters["db_KB"] = static_cast<double>(SizeOf(scratch.path)) / 1024;
}
BENCHMARK(BM_SessionOfProfileSaves)->Arg(0)->Arg(1)->ArgName("former")->Iterations(500)->Unit(benchmark::kMillisecond);

// page: the page size of the new file; sync: 0 NORMAL (the tools' choice), 1 FULL.
void BM_WordDataBaseWrite(benchmark::State& state) {
  ScratchStore scratch("glossring-bench-database.sqlite");
  engine::StoreOptions options = engine::StoreOptions::Bulk();
  options.newFilePageSize = static_cast<int>(state.range(0));
  options.syncEveryWrite = state.range(1) == 1;
  auto opened = engine::KeyValueStore::Open(scratch.path, options);
  if (!opened.ok()) {
    state.SkipWithError(opened.error().message.c_str());
    return;
  }
  auto store = std::move(opened).value();
  const std::string database = Text(11 << 20, 3);
  for (auto _ : state) {
    if (!store->Set("DataBase", database)) state.SkipWithError("write failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(database.size()) * state.iterations());
  state.counters["wal_after_KB"] = static_cast<double>(SizeOf(scratch.Wal())) / 1024;
  state.counters["db_MB"] = static_cast<double>(SizeOf(scratch.path)) / (1 << 20);
}
BENCHMARK(BM_WordDataBaseWrite)
    ->ArgsProduct({{4096, 65536}, {0, 1}})
    ->ArgNames({"page", "sync_full"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
