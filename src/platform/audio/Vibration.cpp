/*
 * Records each positive vibration length in one process-wide list, then passes it to the installed
 * hook, if there is one.
 */
#include "platform/audio/Vibration.h"

#include <utility>

namespace engine {
namespace {

constexpr std::size_t kKeptCalls = 4096;  // a long session must not grow this without bound

struct VibrationState {
  Vibration::Hook hook;
  std::vector<std::int64_t> calls;
};

VibrationState& State() {
  static VibrationState state;
  return state;
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  auto& state = State();
  // At 4096 entries the oldest 2048 go, so the list holds 2049 after the push, still oldest first.
  if (state.calls.size() >= kKeptCalls) state.calls.erase(state.calls.begin(), state.calls.begin() + kKeptCalls / 2);
  state.calls.push_back(milliseconds);
  if (state.hook) state.hook(milliseconds);
}

void Vibration::SetHook(Hook hook) { State().hook = std::move(hook); }

const std::vector<std::int64_t>& Vibration::Calls() { return State().calls; }

void Vibration::ClearCalls() { State().calls.clear(); }

}  // namespace engine
