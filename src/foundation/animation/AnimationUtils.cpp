#include "foundation/animation/AnimationUtils.h"

#include "engine/scene/Tween.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace Island::AnimationUtils {
namespace {

/// Each step begins when the one before it is due to end.
struct Step {
    float Value;
    float Seconds;
    Ease Curve = Ease::InOutSine;
};
using Steps = std::initializer_list<Step>;

enum class Change { Scale, Angle };

/// The steps that a canned animation still has to play on one value of a node.
struct UnderWay {
    Ref<Node> Target;
    Change Changed;
    std::vector<Tween> Steps;
};

std::vector<UnderWay>& AllUnderWay()
{
    static std::vector<UnderWay> all;
    return all;
}

/// A new animation of a value takes over from the one still under way on it: left to run, the earlier one's later
/// steps would begin from the new one's values and its exact landing would pull the node back for a frame, as when two
/// goals land on one counter close together.
void TakeOver(Node& target, Change changed, std::vector<Tween> steps)
{
    std::erase_if(AllUnderWay(), [&](UnderWay& earlier) {
        const bool replaced = earlier.Target == &target && earlier.Changed == changed;
        if (replaced)
            std::ranges::for_each(earlier.Steps, &Tween::Stop);
        return replaced || !earlier.Target || std::ranges::none_of(earlier.Steps, &Tween::IsRunning);
    });
    AllUnderWay().push_back({target, changed, std::move(steps)});
}

std::vector<Tween> Play(Node& target, Tween (*start)(NodeArg, float, float), Steps steps, float delay)
{
    std::vector<Tween> played;
    for (const Step& step : steps) {
        played.push_back(start(target, step.Value, step.Seconds).Ease(step.Curve).Delay(delay));
        delay += step.Seconds;
    }
    return played;
}

void Scale(OptionalNode target, Steps steps)
{
    if (target.Get())
        TakeOver(*target.Get(), Change::Scale, Play(*target.Get(), Tween::Scale, steps, 0));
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
    Node& node = *target.Get();
    std::vector<Tween> scaling{Tween::Scale(node, squeezed, squeezeSeconds).Ease(Ease::OutSine)};
    std::ranges::move(Play(node, Tween::Scale, {{1, 0.27f}}, squeezeSeconds), std::back_inserter(scaling));
    TakeOver(node, Change::Scale, std::move(scaling));
    TakeOver(node, Change::Angle, Play(node, Tween::Rotate, angles, squeezeSeconds));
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
    Node& node = *target.Get();
    const float ground = node.LocalPosition().y;
    Play(node, Tween::MoveLocalY, {{ground + height, 0.08f}}, 0);
    Play(node, Tween::MoveLocalY, {{ground, 0.06f}}, 0.06f);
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
