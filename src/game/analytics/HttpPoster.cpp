#include "game/analytics/HttpPoster.h"

#include "game/analytics/CurlLibrary.h"

#include <cstring>

namespace analytics {
namespace {

size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

// How often a transfer in flight looks at its cancel flag: the longest an ending program waits.
constexpr int kCancelCheckMs = 50;

// Runs the transfer, giving up as soon as cancel is set; true when it completed.
bool Perform(const CurlLibrary& lib, CURL* curl, const std::atomic<bool>& cancel) {
  CURLM* multi = lib.multi_init();
  if (multi == nullptr) return false;
  lib.multi_add_handle(multi, curl);
  int running = 1;
  while (!cancel && lib.multi_perform(multi, &running) == CURLM_OK && running > 0) {
    lib.multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr);
  }
  bool done = false;
  int left = 0;
  while (CURLMsg* message = lib.multi_info_read(multi, &left)) {
    if (message->msg == CURLMSG_DONE) done = message->data.result == CURLE_OK;
  }
  lib.multi_remove_handle(multi, curl);
  lib.multi_cleanup(multi);
  return done && !cancel;
}

}  // namespace

bool HttpPoster::HttpsAvailable() {
  const CurlLibrary* lib = CurlLibrary::Get();
  if (lib == nullptr) return false;
  const curl_version_info_data* info = lib->version_info(CURLVERSION_NOW);
  if (info == nullptr || (info->features & CURL_VERSION_SSL) == 0) return false;
  for (const char* const* protocol = info->protocols; protocol != nullptr && *protocol != nullptr; ++protocol) {
    if (std::strcmp(*protocol, "https") == 0) return true;
  }
  return false;
}

HttpPoster::Reply HttpPoster::Post(const std::string& url, const std::vector<std::string>& headers,
                                   const std::string& body, const std::atomic<bool>& cancel) {
  Reply reply;
  if (!IsAllowedEndpoint(url)) return reply;
  const CurlLibrary* lib = CurlLibrary::Get();
  if (lib == nullptr) return reply;
  CURL* curl = lib->easy_init();
  if (curl == nullptr) return reply;
  curl_slist* list = lib->slist_append(nullptr, "Content-Type: application/json");
  // No "Expect: 100-continue" wait before a larger batch.
  list = lib->slist_append(list, "Expect:");
  for (const std::string& header : headers) list = lib->slist_append(list, header.c_str());

  lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread: no signals for timeouts
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  lib->easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);

  if (Perform(*lib, curl, cancel)) lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  lib->slist_free_all(list);
  lib->easy_cleanup(curl);
  return reply;
}

}  // namespace analytics
