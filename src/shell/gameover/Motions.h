#pragma once

#include "engine/scene/Tween.h"
#include "foundation/Prelude.h"

/// How the parts of the game-over and continue screens come in.
namespace Island::Motions {

inline Tween Softly(Tween tween)
{
    return tween.Ease(Ease::OutBack).Overshoot(0.6f);
}

inline Tween SlideIn(NodeArg part, float y, float seconds)
{
    part->SetActive(true);
    return Softly(Tween::MoveLocalY(part, y, seconds));
}

inline Tween PopIn(NodeArg part, float seconds)
{
    part->SetActive(true);
    part->SetLocalScale(0);
    return Tween::Scale(part, 1, seconds).Ease(Ease::OutBack);
}

} // namespace Island::Motions
