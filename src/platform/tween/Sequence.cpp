#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceTween.h"
#include "platform/tween/TweenRunner.h"

namespace engine {

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceTween>();
  TweenRunner::Current().Add(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* sequence = dynamic_cast<detail::SequenceTween*>(Core().get())) sequence->Append(tween.Core());
  return *this;
}

std::size_t Sequence::Count() const {
  const auto* sequence = dynamic_cast<const detail::SequenceTween*>(Core().get());
  return sequence ? sequence->ChildCount() : 0;
}

}  // namespace engine
