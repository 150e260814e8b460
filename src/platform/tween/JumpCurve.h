#pragma once
// The height profile of a jump: n hops, each a parabola 4 * p * f * (1 - f) over the hop's own
// fraction f of the eased progress. The jump tween adds it to the straight drift from the start
// to the end point, so the curve is zero at both ends and the jump lands exactly on its end.

namespace engine {

class JumpCurve {
 public:
  // Height above the drift at eased progress `easedT` in [0, 1]; fewer than one hop counts as one.
  static float HopHeight(float power, int jumps, float easedT);
};

}  // namespace engine
