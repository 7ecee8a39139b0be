#include "foundation/animation/AnimationUtils.h"

#include "engine/scene/Tween.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island::AnimationUtils {
namespace {

/// Each step begins when the one before it is due to end.
struct Step {
    float Value;
    float Seconds;
    Ease Curve = Ease::InOutSine;
};
using Steps = std::initializer_list<Step>;

void Play(OptionalNode target, Tween (*start)(NodeArg, float, float), Steps steps, float delay)
{
    if (!target.Get())
        return;
    for (const Step& step : steps) {
        start(target.Get(), step.Value, step.Seconds).Ease(step.Curve).Delay(delay);
        delay += step.Seconds;
    }
}

void Scale(OptionalNode target, Steps steps)
{
    Play(target, Tween::Scale, steps, 0);
}

void PopIn(OptionalNode target, Steps steps)
{
    if (target.Get())
        target.Get()->SetLocalScale(0);
    Scale(target, steps);
}

/// A squeeze, then a shake while it swells back.
void Wiggle(OptionalNode target, Vec3 squeezed, float squeezeSeconds, Steps angles)
{
    if (!target.Get() || !target.Get()->ActiveInHierarchy())
        return;
    Tween::Scale(target.Get(), squeezed, squeezeSeconds).Ease(Ease::OutSine);
    Play(target, Tween::Scale, {{1, 0.27f}}, squeezeSeconds);
    Play(target, Tween::Rotate, angles, squeezeSeconds);
}

} // namespace

void UpBounce(OptionalNode target, float endScale)
{
    Scale(target, {{endScale + 0.1f, 0.06f}, {endScale - 0.05f, 0.06f}, {endScale, 0.04f}});
}

void UpBounceText(OptionalNode target)
{
    Scale(target, {{kTextBouncePeak, 0.12f}, {0.92f, 0.2f}, {1, 0.06f}});
}

void UpBounceTextMore(OptionalNode target)
{
    Scale(target, {{1.5f, 0.15f}, {0.92f, 0.22f}, {1, 0.07f}});
}

void DownBounce(OptionalNode target)
{
    Scale(target, {{0.85f, 0.05f, Ease::OutSine}, {1.1f, 0.12f}, {0.95f, 0.1f}, {1.05f, 0.08f}, {1, 0.12f}});
}

void DownBounceSubtle(OptionalNode target)
{
    Scale(target, {{0.92f, 0.05f, Ease::OutSine}, {1.06f, 0.1f}, {0.96f, 0.08f}, {1, 0.05f}});
}

void SingleDownBounceSubtle(OptionalNode target)
{
    Scale(target, {{0.94f, 0.05f, Ease::OutSine}, {1, 0.05f}});
}

void SingleUpBounceSubtle(OptionalNode target)
{
    Scale(target, {{1.1f, 0.1f, Ease::OutSine}, {1, 0.1f}});
}

void SmallPopIn(OptionalNode target)
{
    PopIn(target, {{1.1f, 0.12f}, {1, 0.04f}});
}

void LargePopIn(OptionalNode target)
{
    PopIn(target, {{1.35f, 0.2f}, {1, 0.05f}});
}

void TinyJump(OptionalNode target, float height)
{
    if (!target.Get())
        return;
    // The way down begins just before the top is reached.
    const float ground = target.Get()->LocalPosition().y;
    Play(target, Tween::MoveLocalY, {{ground + height, 0.08f}}, 0);
    Play(target, Tween::MoveLocalY, {{ground, 0.06f}}, 0.06f);
}

void WiggleButton(OptionalNode target)
{
    Wiggle(target, {0.96f, 0.96f, 1}, 0.07f,
           {{4, 0.03f, Ease::OutSine}, {-3, 0.09f}, {2, 0.07f}, {-1, 0.05f}, {0, 0.03f}});
}

void WiggleTile(OptionalNode target)
{
    Wiggle(target, {0.96f, 0.95f, 1}, 0.06f,
           {{8, 0.03f, Ease::OutSine}, {-6, 0.09f}, {4, 0.07f}, {-2, 0.05f}, {0, 0.03f}});
}

void CenterTextAndSprite(const Ref<OutlinedText>& text, NodeArg sprite, float spriteWidth)
{
    Utils::SetLocalX(text, spriteWidth / 2);
    Utils::SetLocalX(sprite, -text->GetTextWidth() / 2);
}

} // namespace Island::AnimationUtils
