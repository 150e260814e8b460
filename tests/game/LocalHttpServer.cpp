/*
 * Answers loopback connections one after another on a background thread. Serve waits for a
 * connection, and Answer reads the whole request, records it under the mutex and sends the
 * scripted status. WaitForRequests sleeps on arrived_ until enough requests are recorded. The
 * destructor raises stopping_, wakes a slow answer and joins the thread before it closes the
 * listener.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// Also the longest an idle Serve takes to notice stopping_.
constexpr int kPollMs = 50;
// Limits the wait for each further piece of a request, not for the request as a whole.
constexpr int kReadTimeoutMs = 5000;

// The Content-Length of a request head, 0 when it has none.
std::size_t ContentLength(const std::string& head) {
  // Header names may come in any case, so the search runs on a lowercase copy.
  std::string lower = head;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto at = lower.find("content-length:");
  // 15 is the length of "content-length:". stoul skips the space and stops at the line end, so
  // "content-length: 42" gives 42.
  return at == std::string::npos ? 0 : std::stoul(lower.substr(at + 15));
}

}  // namespace

LocalHttpServer::LocalHttpServer(std::vector<int> statuses, int maxRequests)
    : statuses_(std::move(statuses)), maxRequests_(maxRequests) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  // The port stays zero, so the system picks a free one; getsockname then writes it back into the
  // same struct.
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 8) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
  // Started last, because Serve uses the listener right away.
  thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  {
    // The flag is atomic, but setting it under the mutex keeps a slow answer from checking it and
    // then missing the notify.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  thread_.join();
  ::close(listener_);
}

std::string LocalHttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }

std::vector<LocalHttpServer::Request> LocalHttpServer::WaitForRequests(std::size_t count,
                                                                       std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Also returns on timeout, so the caller may get fewer than count requests and has to check.
  arrived_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
  return requests_;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::Requests() {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LocalHttpServer::Serve() {
  int served = 0;
  while (!stopping_ && served < maxRequests_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, kPollMs) <= 0) continue;
    const int connection = ::accept(listener_, nullptr, nullptr);
    if (connection < 0) continue;
    Answer(connection);
    ::close(connection);
    ++served;
  }
}

void LocalHttpServer::Answer(int connection) {
  std::string data;
  char buffer[4096];
  // Returns false on timeout, error or a closed connection; Answer then gives up without recording
  // the request.
  auto readMore = [&] {
    pollfd readable{connection, POLLIN, 0};
    if (::poll(&readable, 1, kReadTimeoutMs) <= 0) return false;
    const ssize_t got = ::read(connection, buffer, sizeof buffer);
    if (got <= 0) return false;
    data.append(buffer, static_cast<std::size_t>(got));
    return true;
  };
  std::size_t headEnd;
  while ((headEnd = data.find("\r\n\r\n")) == std::string::npos) {
    if (!readMore()) return;
  }
  Request request{data.substr(0, headEnd), {}};
  const std::size_t bodyLength = ContentLength(request.head);
  // The 4 is the blank line after the head: a head of 100 bytes and a body of 20 need 124 bytes.
  while (data.size() < headEnd + 4 + bodyLength) {
    if (!readMore()) return;
  }
  request.body = data.substr(headEnd + 4, bodyLength);

  int status;
  {
    std::lock_guard lock(mutex_);
    // Taken before the request is added, so it counts the earlier ones. With statuses 500 and 200
    // the first request gets 500 and all later ones 200. The script must hold at least one status.
    const std::size_t index = std::min(requests_.size(), statuses_.size() - 1);
    status = statuses_[index];
    requests_.push_back(std::move(request));
  }
  if (status == kReset) return;  // the connection closes unanswered
  if (status == kSlow) {
    std::unique_lock lock(mutex_);
    // Announced before the wait, so a test sees the request while its answer is still pending. The
    // wait releases the mutex, which keeps Requests() usable meanwhile.
    arrived_.notify_all();
    stopped_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_.load(); });
    status = 200;
  }
  // The zero length and the close tell the client that no body follows and that the connection is
  // not reused, which fits one request per connection in Serve.
  const std::string reply = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  [[maybe_unused]] const ssize_t sent = ::write(connection, reply.data(), reply.size());
  arrived_.notify_all();
}
