#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

struct Bars;

/// The hearts that fan out when lives are added. Its node is off between flights, so the hub runs its routines.
class BuyLivesAnimation : public Component {
public:
    static constexpr int kMostHearts = 8;

    /// Start it before the lives are added: the hearts fly to the menu's counter and count them up one by one.
    Routine ShowAnimationForMenu(Vec3 startWorldPosition, int addedLives);
    Routine ShowAnimationForGame(Vec3 startWorldPosition, int addedLives);
    /// Into the open lives pop-up's own count, before the level is tried again. Nothing can be pressed from then on,
    /// until the caller has started the try and called `StopBlocking`.
    Routine ShowAnimationForRetry(int addedLives);
    void StopBlocking() { Blocker->SetActive(false); }
    void Hide() { SetActive(false); }

    /// Where heart `num` of `total` goes, from the start.
    static Vec3 GetPosition(int num, int total);

    Ref<Node> MenuParent;
    Ref<Node> GameParent;
    Ref<Node> UIHeart;
    /// Over the whole screen while the hearts fly into the pop-up.
    Ref<Node> Blocker;
    std::vector<Ref<Sprite>> Hearts;
    Ref<ParticleSystem> SparkleEffect;

private:
    enum class Ending { FlyToCounter, FlyIntoPopUp, Vanish };

    void Prepare(Node& parent, Vec3 localPosition);
    Routine Fly(Vec3 start, int addedLives, Ending ending);
    /// `fan` scales where it goes. Gives where it goes, across.
    Vec2 PopOut(int index, int total, Vec3 start, Vec2 fan);
    /// From `from` up past the right of the daily challenge's button, where it stands now, and in along the lives'
    /// pill from its right, short of the diamonds.
    std::array<Vec2, 4> WayToTheLives(Vec2 from) const;
    void FlyToMenuCounter(Node& heart, const std::array<Vec2, 4>& way, float delay);
    Routine IncrementLiveTotal(float delay, bool isLast);
    Routine SinkBehindDialogs();
    float HeartWorldZ(int index) const;

    int totalLives = 0;
    /// The hearts fly among the bars, behind any dialog, rather than in front of the pop-up they came out of.
    bool behindDialogs = false;
};

Ref<BuyLivesAnimation> BuildBuyLivesAnimation(Node& parent, const Bars& bars);

} // namespace Island
