#pragma once
// A tiny HTTP server on 127.0.0.1 for upload tests: answers each request with the next status of
// its script (the last one repeats), records what came, and serves at most a fixed number of
// requests. Every wait is bounded.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LocalHttpServer {
 public:
  struct Request {
    std::string head;  // request line and headers
    std::string body;
  };

  // A status of the script that closes the connection without an answer, as a reset would.
  static constexpr int kReset = 0;
  // One that answers 200 only after a long wait, or when the server is stopped.
  static constexpr int kSlow = -1;

  explicit LocalHttpServer(std::vector<int> statuses, int maxRequests = 20);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // http://127.0.0.1:<port>/events
  std::string Url() const;
  // Waits up to timeout for at least count requests; the requests so far.
  std::vector<Request> WaitForRequests(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10));
  std::vector<Request> Requests();

 private:
  void Serve();
  void Answer(int connection);

  std::vector<int> statuses_;
  int maxRequests_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::condition_variable stopped_;
  std::vector<Request> requests_;
  std::thread thread_;
};
