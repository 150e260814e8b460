#pragma once
// Everything game code needs to animate: the handles and every kind of tween.

#include "platform/tween/Easing.h"
#include "platform/tween/ImageTweens.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/ShakeTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
