/*
 * Connects the public handle to the SequenceTween behind it. Calls find that core with a
 * dynamic_cast, so an empty handle, or one on another kind of tween, gives null and takes the
 * fallback branch.
 */
#include "platform/tween/Sequence.h"

#include "platform/base/Log.h"
#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenRunner.h"

namespace engine {

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceTween>();
  // The core joins the runner while still empty. An empty sequence ends on its first run, so steps
  // must be appended before then.
  TweenRunner::Current().Add(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween) {
  auto* sequence = dynamic_cast<detail::SequenceTween*>(Core().get());
  if (sequence == nullptr) {
    Log::Write("Sequence.Append: this handle holds no sequence; the tween plays on its own");
  } else if (!sequence->Append(tween.Core())) {
    // The caller meant the tween to wait its turn; silently letting it run now hides the mistake.
    Log::Write("Sequence.Append: the tween already plays on its own, belongs to another sequence, has ended, "
               "or the sequence has started; it is not added");
  }
  return *this;
}

std::size_t Sequence::Count() const {
  const auto* sequence = dynamic_cast<const detail::SequenceTween*>(Core().get());
  return sequence ? sequence->ChildCount() : 0;
}

}  // namespace engine
