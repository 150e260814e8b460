/*
 * Opens the store and makes it current through a raw pointer, while ownership goes to the caller,
 * who must keep the returned store alive as long as the current one is used.
 */
#include "StoreSetup.h"

#include "platform/store/StorePath.h"

namespace app {

std::unique_ptr<engine::KeyValueStore> StoreSetup::Open(const AppOptions& options, std::string& error) {
  const std::filesystem::path path = options.store.empty() ? engine::DefaultStorePath("glossring") : std::filesystem::path(options.store);
  auto opened = engine::KeyValueStore::Open(path);
  if (!opened.ok()) {
    error = opened.error().ToString();
    return nullptr;
  }
  std::unique_ptr<engine::KeyValueStore> store = std::move(opened).value();
  engine::KeyValueStore::SetCurrent(store.get());
  return store;
}

}  // namespace app
