#pragma once
// Plays its children one after another. Time left over when a child ends flows into the next,
// so a long frame that skips over a child still starts it, lands it on t = 1 and ends it, in
// order. A child that is killed or loses its target is passed over; killing the sequence kills
// the children that have not ended.

#include <memory>
#include <vector>

#include "platform/tween/TweenBase.h"

namespace engine::detail {

class SequenceTween final : public TweenBase {
 public:
  // Adopts `child` as the last step; refused (false) for a tween that was already fed time,
  // belongs to a sequence, is this sequence, or when this sequence has already been fed time.
  bool Append(const std::shared_ptr<TweenBase>& child);

  double Duration() const override;
  std::size_t ChildCount() const { return children_.size(); }

 protected:
  bool Begin() override { return true; }
  RunResult Run(double dt) override;
  void OnKilled() override;

 private:
  std::vector<std::shared_ptr<TweenBase>> children_;
  std::size_t current_ = 0;
};

}  // namespace engine::detail
