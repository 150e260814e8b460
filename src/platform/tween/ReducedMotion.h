#pragma once
// Motion cut short, for players whom it makes unwell. While it is on, moves, rotations, scalings,
// jumps and shakes play for at most kReducedMotionSeconds, jumps without their hops and shakes
// without their offsets, so objects still end where they would. A move, or a growth out of
// nothing, stands at its end at once and fades its object in instead; a shrinking to nothing fades
// it out and then takes its end. Colour tweens (the fades) play as asked. Only tweens are
// shortened: the timed routines that start them keep their waits and order.

namespace engine::tween {

inline constexpr float kReducedMotionSeconds = 0.1f;

void SetReducedMotion(bool on);
bool ReducedMotion();
// The duration a moving tween plays for: as asked, or at most kReducedMotionSeconds.
float MotionDuration(float duration);

}  // namespace engine::tween
