#pragma once
// Plain log lines. Everything the game reports (missing instances, skipped operations, bad
// files) goes through Log::Write, so tests and the driver can read exactly what was said.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Writes one line to stderr (unless silenced) and to every sink.
  static void Write(std::string_view line);
  // Registers a sink; the returned id removes it again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Tests and the driver silence stderr so captured runs stay quiet.
  static void SetStderrEnabled(bool enabled);
  static bool StderrEnabled();
};

// Records every line written while it lives; silences stderr meanwhile when asked to.
class LogCapture {
 public:
  explicit LogCapture(bool silenceStderr = true);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  // Returns the lines recorded so far and forgets them.
  std::vector<std::string> Take();

 private:
  std::vector<std::string> lines_;
  int sinkId_;
  bool previousStderr_;
};

}  // namespace engine
