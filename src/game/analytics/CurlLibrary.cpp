/*
 * Loads libcurl at run time and fills a table of its functions, once per process. Get is the only
 * way in: its first call opens the library, looks up each entry and runs the global
 * initialisation, and later calls return the same result. A failure at any step is remembered too,
 * so it is not tried again.
 */
#include "game/analytics/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace analytics {
namespace {

// The shared object's name carries its ABI version, which has stayed 4 since 2006.
constexpr const char* kLibrary = "libcurl.so.4";

// Function is deduced from the member passed in, so the cast takes its type from the curl header
// and cannot drift from the field's declaration.
template <typename Function>
bool Resolve(void* handle, const char* name, Function& into) {
  into = reinterpret_cast<Function>(dlsym(handle, name));
  return into != nullptr;
}

bool Load(CurlLibrary& curl) {
  // Never closed: libcurl keeps global state and threads may still be in it as the program ends.
  void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return false;
  // The chain stops at the first name not found and leaves the later pointers null. Get then
  // returns null, so callers never see a half-filled table.
  const bool complete =
      Resolve(handle, "curl_global_init", curl.global_init) && Resolve(handle, "curl_version_info", curl.version_info) &&
      Resolve(handle, "curl_easy_init", curl.easy_init) && Resolve(handle, "curl_easy_setopt", curl.easy_setopt) &&
      Resolve(handle, "curl_easy_getinfo", curl.easy_getinfo) &&
      Resolve(handle, "curl_easy_cleanup", curl.easy_cleanup) &&
      Resolve(handle, "curl_slist_append", curl.slist_append) &&
      Resolve(handle, "curl_slist_free_all", curl.slist_free_all) &&
      Resolve(handle, "curl_multi_init", curl.multi_init) &&
      Resolve(handle, "curl_multi_add_handle", curl.multi_add_handle) &&
      Resolve(handle, "curl_multi_perform", curl.multi_perform) &&
      Resolve(handle, "curl_multi_poll", curl.multi_poll) &&
      Resolve(handle, "curl_multi_info_read", curl.multi_info_read) &&
      Resolve(handle, "curl_multi_remove_handle", curl.multi_remove_handle) &&
      Resolve(handle, "curl_multi_cleanup", curl.multi_cleanup) && Resolve(handle, "curl_url", curl.url) &&
      Resolve(handle, "curl_url_set", curl.url_set) && Resolve(handle, "curl_url_get", curl.url_get) &&
      Resolve(handle, "curl_url_cleanup", curl.url_cleanup) && Resolve(handle, "curl_free", curl.free);
  return complete && curl.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
  static CurlLibrary curl;
  static bool loaded = false;
  static std::once_flag once;
  // Callers that arrive during the load block until it ends, so reading loaded below needs no lock
  // of its own.
  std::call_once(once, [] { loaded = Load(curl); });
  return loaded ? &curl : nullptr;
}

}  // namespace analytics
