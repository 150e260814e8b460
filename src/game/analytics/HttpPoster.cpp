#include "game/analytics/HttpPoster.h"

#include "game/analytics/CurlLibrary.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <vector>

namespace analytics {
namespace {

// Returning the full size tells libcurl the data was consumed; a smaller count would fail the
// transfer, and with no callback the answer would go to stdout.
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
    // Sleeps until the socket has work or the interval is over, then the loop looks at cancel
    // again.
    lib.multi_poll(multi, nullptr, 0, kCancelCheckMs, nullptr);
  }
  bool done = false;
  int left = 0;
  while (CURLMsg* message = lib.multi_info_read(multi, &left)) {
    // running also falls to 0 when a transfer fails, so success is read from the result message.
    if (message->msg == CURLMSG_DONE) done = message->data.result == CURLE_OK;
  }
  // The easy handle is detached before the multi handle goes; it still belongs to Post, which
  // reads the status from it.
  lib.multi_remove_handle(multi, curl);
  lib.multi_cleanup(multi);
  // A transfer that completes just as cancel is set counts as not done, even if the server took
  // the body.
  return done && !cancel;
}

// A URL as libcurl reads it, freed when it goes.
class ParsedUrl {
 public:
  ParsedUrl(const CurlLibrary& lib, const std::string& url) : lib_(lib), handle_(lib.url()) {
    // No default scheme and no guessing: what is not a whole URL is not one.
    if (handle_ != nullptr && lib_.url_set(handle_, CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
      lib_.url_cleanup(handle_);
      handle_ = nullptr;
    }
  }
  ~ParsedUrl() {
    if (handle_ != nullptr) lib_.url_cleanup(handle_);
  }
  ParsedUrl(const ParsedUrl&) = delete;
  ParsedUrl& operator=(const ParsedUrl&) = delete;

  CURLU* Handle() const { return handle_; }
  // The part, or nothing when the URL has none.
  std::optional<std::string> Part(CURLUPart part) const {
    char* text = nullptr;
    if (handle_ == nullptr || lib_.url_get(handle_, part, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
    std::string copy(text);
    lib_.free(text);
    return copy;
  }

 private:
  const CurlLibrary& lib_;
  CURLU* handle_;
};

// https anywhere, plain http only to this machine's loopback; never credentials in the address.
bool Allowed(const ParsedUrl& url) {
  if (url.Handle() == nullptr) return false;
  for (const CURLUPart part : {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS}) {
    if (url.Part(part)) return false;
  }
  std::optional<std::string> scheme = url.Part(CURLUPART_SCHEME);
  std::optional<std::string> host = url.Part(CURLUPART_HOST);
  if (!scheme || !host || host->empty()) return false;
  // Host names and schemes know no case.
  for (std::string* text : {&*scheme, &*host}) {
    for (char& c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (*scheme == "https") return true;
  return *scheme == "http" && (*host == "127.0.0.1" || *host == "localhost" || *host == "[::1]");
}

}  // namespace

bool HttpPoster::IsAllowedEndpoint(std::string_view url) {
  const CurlLibrary* lib = CurlLibrary::Get();
  if (lib == nullptr) return false;
  // A NUL would end the text libcurl reads before the text judged here.
  if (url.find('\0') != std::string_view::npos) return false;
  return Allowed(ParsedUrl(*lib, std::string(url)));
}

bool HttpPoster::HttpsAvailable() {
  const CurlLibrary* lib = CurlLibrary::Get();
  if (lib == nullptr) return false;
  const curl_version_info_data* info = lib->version_info(CURLVERSION_NOW);
  // Both are needed: TLS support in the build and https in its null-terminated protocol list.
  if (info == nullptr || (info->features & CURL_VERSION_SSL) == 0) return false;
  for (const char* const* protocol = info->protocols; protocol != nullptr && *protocol != nullptr; ++protocol) {
    if (std::strcmp(*protocol, "https") == 0) return true;
  }
  return false;
}

HttpPoster::Reply HttpPoster::Post(const std::string& url, const std::vector<std::string>& headers,
                                   const std::string& body, const std::atomic<bool>& cancel) {
  Reply reply;
  const CurlLibrary* lib = CurlLibrary::Get();
  if (lib == nullptr || url.find('\0') != std::string::npos) return reply;
  // The transfer goes to the very URL that was judged, not to a second reading of its text.
  const ParsedUrl parsed(*lib, url);
  if (!Allowed(parsed)) return reply;
  CURL* curl = lib->easy_init();
  if (curl == nullptr) return reply;
  // The list's items point at the caller's texts, not at copies: a header may hold the key, and
  // libcurl's own copies would be freed without being wiped.
  static char kContentType[] = "Content-Type: application/json";
  static char kNoExpect[] = "Expect:";  // no "Expect: 100-continue" wait before a larger batch
  std::vector<curl_slist> list(headers.size() + 2);
  list[0].data = kContentType;
  list[1].data = kNoExpect;
  for (std::size_t i = 0; i < headers.size(); ++i) list[i + 2].data = const_cast<char*>(headers[i].c_str());
  for (std::size_t i = 0; i + 1 < list.size(); ++i) list[i].next = &list[i + 1];
  list.back().next = nullptr;

  lib->easy_setopt(curl, CURLOPT_CURLU, parsed.Handle());
  lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
  lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // a worker thread: no signals for timeouts
  lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
  lib->easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
  lib->easy_setopt(curl, CURLOPT_HTTPHEADER, list.data());
  lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
  lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, DiscardBody);

  if (Perform(*lib, curl, cancel)) lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply.status);
  lib->easy_cleanup(curl);
  return reply;
}

// libcurl blocks the worker it runs on; nothing here answers later.
bool HttpPoster::AnswersLater() { return false; }

std::unique_ptr<HttpPoster::Pending> HttpPoster::Start(const std::string&, const std::vector<std::string>&,
                                                       const std::string&) {
  return nullptr;
}

}  // namespace analytics
