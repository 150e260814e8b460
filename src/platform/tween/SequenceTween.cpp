/*
 * Feeds time to one child at a time; current_ marks the child in play and only moves forward.
 */
#include "platform/tween/SequenceTween.h"

namespace engine::detail {

bool SequenceTween::Append(const std::shared_ptr<TweenBase>& child) {
  if (!child || child.get() == this || child->IsAdopted() || child->WasAdvanced() ||
      WasAdvanced() || child->IsFinished()) {
    return false;
  }
  child->MarkAdopted();
  children_.push_back(child);
  return true;
}

double SequenceTween::Duration() const {
  double total = 0.0;
  for (const auto& child : children_) total += child->Delay() + child->Duration();
  return total;
}

TweenBase::RunResult SequenceTween::Run(double dt) {
  double remaining = dt;
  while (current_ < children_.size()) {
    // Hold the child: its callback may kill this sequence.
    const auto child = children_[current_];
    // Given 0.5 when the child needs only 0.2 more, the remaining 0.3 goes to the next child in
    // the same call.
    const double leftover = child->Advance(remaining);
    // A callback inside Advance may have taken this sequence out of Running, and then no further
    // child may start.
    if (CurrentPhase() != Phase::Running) return {};
    if (child->IsPlaying()) return {};
    remaining = leftover;
    ++current_;
  }
  RunResult result;
  result.ended = true;
  result.leftover = remaining;
  return result;
}

void SequenceTween::OnKilled() {
  // Children before current_ are already over.
  for (std::size_t i = current_; i < children_.size(); ++i) children_[i]->Kill();
}

}  // namespace engine::detail
