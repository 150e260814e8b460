#include "platform/web/StoreSync.h"

#include "platform/store/StoreWrites.h"

#include <emscripten/emscripten.h>

// The page's sync queue (store-sync.js); absent when the page did not mount IndexedDB.
EM_JS(void, web_request_store_sync, (), {
  if (Module.webStore) Module.webStore.request();
});

namespace engine::web {

std::string StoreSync::Folder() { return "/profile"; }

void StoreSync::Start() {
  StoreWrites::SetListener([] { web_request_store_sync(); });
}

}  // namespace engine::web
