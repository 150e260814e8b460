#pragma once
// A handle on a sequence: tweens appended to it play one after another, each reading its start
// value when its turn comes. The sequence itself is a tween (kill, is-playing, on-complete,
// co_await). Build it in the frame it is made; it starts at the next tween point.

#include "platform/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  // An empty handle; use Create() for a live sequence.
  Sequence() = default;

  // A new, empty sequence that joins the current runner.
  static Sequence Create();

  // Appends `tween` as the last step. A tween that already played on its own, belongs to
  // another sequence or has ended is left alone and plays (or not) by itself; so is everything
  // appended once this sequence has started. Such a refused append writes one log line.
  Sequence& Append(const Tween& tween);
  // Number of tweens the sequence holds.
  std::size_t Count() const;

 private:
  explicit Sequence(std::shared_ptr<detail::TweenBase> core) : Tween(std::move(core)) {}
};

}  // namespace engine
