#pragma once

namespace Engine {

/// The shape of a change over time. After Linear, each curve comes in three forms, in this order.
enum class Ease {
    Linear,
    // clang-format off
    InSine,  OutSine,  InOutSine,
    InQuad,  OutQuad,  InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InCirc,  OutCirc,  InOutCirc,
    InBack,  OutBack,  InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The progress at `t` from 0 to 1. `overshoot` scales how far the back curves swing past their ends.
float Eased(Ease ease, float t, float overshoot = 1);

/// How far InBack and OutBack with that `overshoot` swing past their ends, as a share of the way.
float BackSwing(float overshoot);
/// The `overshoot`, at most 1, that swings InBack and OutBack past their ends by `share` of the way.
float OvershootForSwing(float share);

} // namespace Engine
