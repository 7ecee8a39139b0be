/*
 * Places the pictures that the prompts share and sets them moving, each as a child of the parent
 * it is given.
 */
#include "shell/prompts/PromptLayout.h"

#include "foundation/animation/IdleMotion.h"

namespace Island::Prompt {

Ref<Sprite> Scene(NodeArg parent, Vec2 at, std::string_view name)
{
    const auto scene = ui::Picture(parent, at, kPictures, name);
    Twinkles(scene, {{-168, 52}, {150, 60}, {176, -48}});
    return scene;
}

Ref<Sprite> Hero(NodeArg parent, Vec2 at, std::string_view name)
{
    const auto hero = ui::Picture(parent, at, kPictures, name);
    ui::Bob(hero, 3);
    return hero;
}

void Twinkles(NodeArg parent, std::initializer_list<Vec2> points)
{
    float pace = 0.8f;
    // Each star pulses 0.23 faster than the last, at 0.8, 1.03 and 1.26 for a scene's three, so
    // they drift out of step.
    for (const Vec2 point : points) {
        const auto pulse = ui::Picture(parent, point, kPictures, "twinkle")->Owner().Add<Pulse>();
        pulse->MinScale = 0.2f;
        pulse->MAXScale = 1;
        pulse->CycleMultiplier = pace;
        pace += 0.23f;
    }
}

} // namespace Island::Prompt
