/*
 * Prints each line to stderr unless silenced, then hands it to the sinks in the order they were
 * added. Sinks and the stderr switch sit in one process-wide state, and LogCapture is a scoped
 * user of both.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace engine {
namespace detail {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool stderrEnabled = true;
};

// Built on first use, so logging from another static object's constructor finds it ready.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace detail

void Log::Write(std::string_view line) {
  auto& state = detail::State();
  if (state.stderrEnabled) {
    // A string_view need not end in a null byte, so the precision bounds the print.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  }
  // Copy: a sink may remove itself while being called.
  auto sinks = state.sinks;
  for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
  auto& state = detail::State();
  int id = state.nextId++;
  state.sinks.emplace_back(id, std::move(sink));
  return id;
}

// Ids are handed out by counting up, so an unknown or already removed id matches nothing.
void Log::RemoveSink(int id) {
  auto& sinks = detail::State().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderrEnabled(bool enabled) { detail::State().stderrEnabled = enabled; }

bool Log::StderrEnabled() { return detail::State().stderrEnabled; }

// The old stderr setting is read before silencing, so nested captures restore correctly when they
// end in reverse order.
LogCapture::LogCapture(bool silenceStderr) : previousStderr_(Log::StderrEnabled()) {
  if (silenceStderr) Log::SetStderrEnabled(false);
  sinkId_ = Log::AddSink([this](std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sinkId_);
  Log::SetStderrEnabled(previousStderr_);
}

bool LogCapture::Contains(std::string_view fragment) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

std::vector<std::string> LogCapture::Take() { return std::exchange(lines_, {}); }

}  // namespace engine
