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
    void Hide() { SetActive(false); }

    /// Where heart `num` of `total` goes, from the start.
    static Vec3 GetPosition(int num, int total);

    Ref<Node> MenuParent;
    Ref<Node> GameParent;
    Ref<Node> UIHeart;
    std::vector<Ref<Sprite>> Hearts;
    Ref<ParticleSystem> SparkleEffect;

private:
    enum class Ending { FlyToCounter, Vanish };

    void Prepare(Node& parent, Vec3 localPosition);
    Routine Fly(Vec3 start, int addedLives, Ending ending);
    void PopOut(int index, int total, Vec3 start);
    Routine IncrementLiveTotal(float delay, bool isLast);

    int totalLives = 0;
};

Ref<BuyLivesAnimation> BuildBuyLivesAnimation(Node& parent, const Bars& bars);

} // namespace Island
