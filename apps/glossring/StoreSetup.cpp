/*
 * Opens the file first and lets the kind of error choose the fallback: only damage moves the file
 * away, while the other kinds leave it in place and start a store in memory. Recover and InMemory
 * both fill their store through Copy. The Outcome owns the store while the current store is just a
 * pointer to it, so the caller must keep the Outcome alive for as long as the game runs.
 */
#include "StoreSetup.h"

#include "platform/base/Log.h"
#include "platform/store/StorePath.h"
#include "platform/store/StoreRecovery.h"

namespace app {
namespace {

// The profile first: it is what a player would miss.
const std::vector<std::string> kFirstKeys{"Player"};

void Copy(const engine::StoreEntries& entries, engine::KeyValueStore& store) {
  // A failed write is logged by the store; the rest are still worth having.
  for (const auto& [key, value] : entries) (void)store.Set(key, value);
}

// A store in memory holding what could be read: the game plays on, and says it is not kept.
StoreSetup::Outcome InMemory(const engine::StoreEntries& entries, StoreNotice notice) {
  StoreSetup::Outcome outcome{engine::KeyValueStore::OpenInMemory(), notice};
  Copy(entries, *outcome.store);
  return outcome;
}

// The order matters: the new store opens at the same path, so the damaged file has to be moved
// away first or Open would meet it again.
StoreSetup::Outcome Recover(const std::filesystem::path& path, const engine::StoreError& damage) {
  std::string problem;
  const auto aside = engine::SetStoreAside(path, problem);
  // The damaged file is still at path here, so it is read there and no new store is tried.
  if (!aside) {
    engine::Log::Write("Store " + damage.message + "; " + problem + "; playing without saving");
    return InMemory(engine::ReadableEntries(path, kFirstKeys), StoreNotice::NotSaved);
  }
  const engine::StoreEntries entries = engine::ReadableEntries(*aside, kFirstKeys);
  auto fresh = engine::KeyValueStore::Open(path);
  if (!fresh.ok()) {
    engine::Log::Write("Store " + damage.message + "; kept as " + aside->string() + "; a new store failed too (" +
                       fresh.error().message + "); playing without saving");
    return InMemory(entries, StoreNotice::NotSaved);
  }
  StoreSetup::Outcome outcome{std::move(fresh).value(), StoreNotice::Recovered};
  Copy(entries, *outcome.store);
  engine::Log::Write("Store " + damage.message + "; kept as " + aside->string() + ", " +
                     std::to_string(entries.size()) + " readable entries recovered into a new store");
  return outcome;
}

}  // namespace

StoreSetup::Outcome StoreSetup::Open(const AppOptions& options) {
  return OpenFile(options.store.empty() ? engine::DefaultStorePath("glossring") : std::filesystem::path(options.store));
}

StoreSetup::Outcome StoreSetup::OpenFile(const std::filesystem::path& path) {
  using Kind = engine::StoreError::Kind;
  auto opened = engine::KeyValueStore::Open(path);
  Outcome outcome;
  if (opened.ok()) {
    outcome.store = std::move(opened).value();
  } else {
    const engine::StoreError& error = opened.error();
    // There is no default case: a new Kind needs its own case, or the store stays null.
    switch (error.kind) {
      case Kind::Damaged:
        outcome = Recover(path, error);
        break;
      case Kind::InUse:
        // The other copy's store is not read: it is being written.
        engine::Log::Write("Store " + error.message + "; this copy ends");
        outcome = InMemory({}, StoreNotice::InUse);
        break;
      case Kind::NotOurs:
        engine::Log::Write("Store " + error.message + "; left unchanged, playing without saving");
        // Starts empty, as nothing is read from the file in this case.
        outcome = InMemory({}, StoreNotice::NotOurs);
        break;
      case Kind::Unwritable:
      case Kind::Unusable:
        engine::Log::Write("Store " + error.message + "; playing without saving");
        outcome = InMemory(engine::ReadableEntries(path, kFirstKeys), StoreNotice::NotSaved);
        break;
    }
  }
  // Moving the unique_ptr out to the caller leaves the store at the same address, so this pointer
  // stays valid.
  engine::KeyValueStore::SetCurrent(outcome.store.get());
  return outcome;
}

}  // namespace app
