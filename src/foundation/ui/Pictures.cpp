/*
 * Builds the interface's pictures, each on a new child of the given parent. The named shapes go
 * through Sliced or Picture, which take their node from Group and put the sprite on it; Tinted
 * then colours those that need it. Bob differs: it adds motion to a node that already exists.
 */
#include "foundation/ui/Pictures.h"

#include "foundation/animation/IdleMotion.h"
#include "foundation/util/SceneUtils.h"

namespace Island::ui {
namespace {

constexpr float kDividerThickness = 3;
// One full turn takes 1 / 0.04 = 25 seconds.
constexpr float kRayTurnsPerSecond = 0.04f;

/// Floats its node around the height at which it was built.
class Bobbing : public Component {
public:
    Bobbing(float restY, float height, float period) : _restY(restY), _height(height), _period(period) {}

protected:
    void Update() override
    {
        // Wrapping at 1 keeps the phase small however long it runs. With a period of 2.4, 0.6
        // seconds bring it to 0.25, where the sine is 1 and the node is a full height above its
        // rest.
        _phase = std::fmod(_phase + Time::Delta() / _period, 1.0f);
        // Set from the rest height, not added to the current one, so no error builds up over the
        // frames.
        Utils::SetLocalY(this, _restY + _height * std::sin(2 * kPi * _phase));
    }

private:
    float _restY;
    float _height;
    float _period;
    float _phase = 0;
};

template <class Picture>
Ref<Picture> Tinted(Ref<Picture> picture, Color colour)
{
    picture->SetColor(colour);
    return picture;
}

} // namespace

std::string Toned(Tone tone, std::string_view shape)
{
    // In the order of Tone's enumerators, whose value is the index: a change to one needs the same
    // change here. Tone::Red is 2, so "btn" gives "red_btn".
    constexpr std::string_view kNames[] = {"green", "yellow", "red", "blue", "grey", "orange", "purple"};
    return fmt::format("{}_{}", kNames[static_cast<int>(tone)], shape);
}

Node& Group(NodeArg parent, std::string name, Vec2 at)
{
    return parent->AddChild(std::move(name), {at, 0});
}

Ref<Sprite> Picture(NodeArg parent, Vec2 at, std::string_view name, float fit)
{
    return Picture(parent, at, kCollection, name, fit);
}

Ref<Sprite> Picture(NodeArg parent, Vec2 at, SpriteCollection collection, std::string_view name, float fit)
{
    const auto sprite = Group(parent, "Picture", at).Add<Sprite>(collection, name);
    // At 0, the default, the sprite keeps its own size.
    if (fit > 0)
        sprite->ScaleToFit(Vec2(fit));
    return sprite;
}

Ref<SlicedSprite> Sliced(NodeArg parent, Vec2 at, Vec2 size, std::string_view name)
{
    return Group(parent, "Panel", at).Add<SlicedSprite>(kCollection, name, size);
}

Ref<SlicedSprite> Capsule(NodeArg parent, Vec2 at, Vec2 size, std::string_view name)
{
    const auto capsule = Sliced(parent, at, size, name);
    // The scale is the wanted height over the picture's: a picture 80 high in a capsule 40 high is
    // scaled by 0.5. The full size is set after that. Without a frame there is no height to divide
    // by, and the capsule stays as Sliced made it.
    if (const SpriteFrame* frame = capsule->CurrentFrame()) {
        capsule->SetScale(size.y / frame->Size().y);
        capsule->SetSize(size);
    }
    return capsule;
}

Ref<SlicedSprite> Panel(NodeArg parent, Vec2 at, Vec2 size)
{
    return Sliced(parent, at, size, "ui_panel");
}

Ref<SlicedSprite> Inset(NodeArg parent, Vec2 at, Vec2 size)
{
    return Sliced(parent, at, size, "ui_inset");
}

Ref<SlicedSprite> Card(NodeArg parent, Vec2 at, Vec2 size)
{
    return Sliced(parent, at, size, "ui_card");
}

Ref<SlicedSprite> Plate(NodeArg parent, Vec2 at, Vec2 size, Tone tone)
{
    return Sliced(parent, at, size, Toned(tone, "btn"));
}

Ref<SlicedSprite> Pill(NodeArg parent, Vec2 at, Vec2 size)
{
    return Sliced(parent, at, size, "ui_pill");
}

Ref<SlicedSprite> Patch(NodeArg parent, Vec2 at, Vec2 size, Color colour)
{
    return Tinted(Sliced(parent, at, size, "ui_rounded"), colour);
}

Ref<SlicedSprite> SpeechBubble(NodeArg parent, Vec2 at, Vec2 size, float tailX)
{
    const auto bubble = Sliced(parent, at, size, "ui_bubble");
    // The tail hangs from the bubble's node at half the height below its middle, so at -50 for a
    // height of 100. It is placed once: a bubble that is resized later has to move it too.
    Picture(bubble, {tailX, -size.y / 2}, "ui_bubble_tail")->Owner().SetName("Tail");
    return bubble;
}

Ref<SlicedSprite> Divider(NodeArg parent, Vec2 at, float width)
{
    return Tinted(Sliced(parent, at, {width, kDividerThickness}, "ui_line"), kTan);
}

Ref<Sprite> Glow(NodeArg parent, Vec2 at, float diameter, Color colour)
{
    return Tinted(Picture(parent, at, "ui_glow", diameter), colour);
}

Ref<Sprite> Rays(NodeArg parent, Vec2 at, float diameter, Color colour)
{
    const auto rays = Tinted(Picture(parent, at, "ui_rays", diameter), colour);
    rays->Owner().Add<Rotate>()->Speed = kRayTurnsPerSecond;
    return rays;
}

void Bob(NodeArg node, float height, float secondsPerBob)
{
    // The height at this moment becomes the middle of the motion, so place the node first.
    node->Add<Bobbing>(node->LocalPosition().y, height, secondsPerBob);
}

} // namespace Island::ui
