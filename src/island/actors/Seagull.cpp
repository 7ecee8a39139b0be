/*
 * Flies a gull round a randomly chosen circle for a limited time. StartAnimation sets the path and
 * two countdowns, and Update uses them to time the fade in, the fade out and the end. The gull
 * already circles during the start delay, unseen at zero alpha.
 */
#include "island/actors/Seagull.h"

#include "engine/render/Sprite.h"
#include "foundation/Utils.h"
#include "foundation/animation/LeanFade.h"

#include <glm/trigonometric.hpp>

namespace Island {
namespace {

struct Circle {
    float Radius;
    float Speed;
    float Scale;
};
// Wider circles go with larger gulls and slower turning, yet the flight speed still rises, from
// 100 * 0.45 = 45 to 200 * 0.29 = 58 units a second.
constexpr Circle kCircles[] = {
    {100, 0.45f, 0.70f}, {125, 0.41f, 0.76f}, {150, 0.37f, 0.82f}, {175, 0.33f, 0.88f}, {200, 0.29f, 0.94f},
};

constexpr float zIndex = -5;
constexpr float kShadowAlpha = 0.09f;
constexpr float kFadeSeconds = 2;
constexpr float kPromptStart = 0.1f;
constexpr float kShortestFlight = 10;

} // namespace

void Seagull::StartAnimation(Vec3 circleOrigin, bool randomDelay)
{
    SetActive(true);
    SetupCirclePath(circleOrigin);
    startDelayCounter = randomDelay ? Utils::random.Next(1, 10) : kPromptStart;
    // The lifetime includes the delay. With a delay of 0.1 and a draw of 4 it is 14.1 seconds: the
    // fade in starts at 0.1 and the fade out at 12.1.
    lifetimeCounter = startDelayCounter + kShortestFlight + Utils::random.Next(10);
    for (const auto& sprite : {SeagullSprite, ShadowSprite}) {
        // A fade left over from an earlier flight would otherwise go on changing the alpha that is
        // cleared next.
        LeanFade::RemoveAllFadesForGameObject(sprite);
        sprite->SetAlpha(0);
    }
}

void Seagull::SetScale(float scale)
{
    SeagullSprite->Owner().SetLocalScale(scale);
    ShadowSprite->Owner().SetLocalScale(scale);
}

void Seagull::SetupCirclePath(Vec3 origin)
{
    const Circle circle = Utils::random.Pick(kCircles);
    Radius = circle.Radius;
    RotateSpeed = circle.Speed;
    SetScale(circle.Scale);
    Centre = Vec2(origin);
    _angle = Utils::random.Range(0, 6);
}

void Seagull::Update()
{
    if (startDelayCounter > 0) {
        startDelayCounter -= Time::Delta();
        if (startDelayCounter <= 0)
            Fade(0, 1);
    }

    const float before = std::exchange(lifetimeCounter, lifetimeCounter - Time::Delta());
    // Comparing the values before and after the step starts the fade out in just the one frame
    // that crosses the mark.
    if (before > kFadeSeconds && lifetimeCounter <= kFadeSeconds)
        Fade(1, 0);
    if (lifetimeCounter > 0)
        return Fly();
    // Switched off before the event, so that a handler can start the gull again at once.
    SetActive(false);
    FinishedAnimation.Raise(*this);
}

void Seagull::Fade(float from, float to)
{
    LeanFade::Fade(SeagullSprite, from, to, kFadeSeconds);
    LeanFade::Fade(ShadowSprite, from * kShadowAlpha, to * kShadowAlpha, kFadeSeconds);
}

void Seagull::Fly()
{
    const Vec2 origPos = Owner().LocalPosition();
    _angle += RotateSpeed * Time::Delta();
    const Vec2 offset = Radius * Vec2(std::sin(_angle), std::cos(_angle));
    Owner().SetLocalPosition({Centre + offset, zIndex});
    // The picture heads right, so the gull turns by the direction of its flight.
    const Vec2 heading = Centre + offset - origPos;
    // Without movement, as in a frame of zero length, there is no direction to take, so the last
    // rotation stays.
    if (heading == Vec2(0))
        return;
    const float degrees = glm::degrees(std::atan2(heading.y, heading.x));
    for (const auto& sprite : {SeagullSprite, ShadowSprite})
        sprite->Owner().SetLocalRotation(degrees);
}

} // namespace Island
