#include "shop/refills/BuyLivesAnimation.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shop/refills/BuyLivesScreen.h"

namespace Island {
namespace {

constexpr int kMostHearts = BuyLivesAnimation::kMostHearts;
constexpr Vec2 kFans[kMostHearts][kMostHearts] = {
    {{0, 0}},
    {{-60, -60}, {60, -60}},
    {{-90, -40}, {0, -60}, {90, -40}},
    {{-105, -40}, {-35, -60}, {35, -60}, {105, -40}},
    {{-120, -30}, {-60, -60}, {0, -80}, {60, -60}, {120, -30}},
    {{-150, -30}, {-90, -60}, {-30, -80}, {30, -80}, {90, -60}, {150, -30}},
    {{-150, -30}, {-100, -60}, {-50, -80}, {0, -90}, {50, -80}, {100, -60}, {150, -30}},
    {{-175, -30}, {-125, -60}, {-75, -80}, {-25, -100}, {25, -100}, {75, -80}, {125, -60}, {175, -30}},
};

constexpr float kSecondsBetweenHearts = 0.1f;
constexpr float kFanSeconds = 0.4f;
constexpr float kHeartScale = 0.7f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingSeconds = 0.47f;
constexpr float kVanishSeconds = 0.25f;
constexpr float kShrinkOvershoot = 1.5f;
/// After the last heart has come out, before they fly.
constexpr float kHoverSeconds = 1;
/// Out of the pop-up's heart and back into it, the hearts arc over it, narrower and briefer, clear of the pop-up's
/// words and buttons around it.
constexpr Vec2 kFanOverTheHeart{0.6f, -0.6f};
constexpr float kHoverOverTheHeartSeconds = 0.3f;
/// The way up to the menu's lives passes the daily challenge's button on its right, beside its middle, whether it
/// stands right under the lives or lower, under a running event's widget; from there it rises straight, past the
/// button's badge and clear of the event's countdown, across the stretch of the widget that has nothing of its own to
/// read (where a level's points rise), and comes in along the lives' pill from its right.
constexpr float kLaneRightOfTheDailyButton = 84;
/// Where the button is hidden, the lane lies where it would stand under the lives.
constexpr Vec2 kDailyButtonUnderTheLives{28, -103};

constexpr float HeartDepth(int index)
{
    return -0.002f - 0.001f * static_cast<float>(index);
}

/// Through each of `way`'s points in turn, each leg's share of the time as long as it is, so that the hearts keep
/// an even pace.
Vec2 AlongTheWay(const std::array<Vec2, 4>& way, float t)
{
    std::array<float, 3> lengths{};
    float total = 0;
    for (int i = 0; i < 3; ++i)
        total += lengths[i] = std::max(glm::length(way[i + 1] - way[i]), 1.0f);
    float start = 0;
    int leg = 0;
    while (leg < 2 && t * total > start + lengths[leg])
        start += lengths[leg++];
    const float s = std::clamp((t * total - start) / lengths[leg], 0.0f, 1.0f);
    // Each point's heading runs from the one before it to the one after, over the time between them.
    const auto tangent = [&](int i) {
        const int before = std::max(i - 1, 0);
        const int after = std::min(i + 1, 3);
        float span = 0;
        for (int k = before; k < after; ++k)
            span += lengths[k];
        return (way[after] - way[before]) * (lengths[leg] / span);
    };
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * way[leg] + (s3 - 2 * s2 + s) * tangent(leg) + (-2 * s3 + 3 * s2) * way[leg + 1] +
           (s3 - s2) * tangent(leg + 1);
}

} // namespace

Vec3 BuyLivesAnimation::GetPosition(int num, int total)
{
    if (total > kMostHearts || num < 0 || num >= total)
        return Vec3(0);
    return {kFans[total - 1][num], HeartDepth(num)};
}

Routine BuyLivesAnimation::ShowAnimationForMenu(Vec3 startWorldPosition, int addedLives)
{
    Prepare(*MenuParent, {-44, 5, -0.1f});
    // The hearts and their sparkles land on the lives, which count each heart and turn to "Full" with the last.
    ui::MayLandOn(Owner(), *MenuParent->Parent());
    // A running event's widget spans the screen between the pop-up and the lives: the hearts cross it where it has
    // nothing to read.
    const EventScreen& events = *Utils::gameUI->EventScreen;
    ui::MayPassOver(Owner(), events.IsFullHomeUIActive() ? events.EventHomeUI : nullptr);
    totalLives = Utils::playerSave->Lives;
    Utils::gameUI->BuyLivesScreen->PauseLifeLabelUpdates = true;
    Utils::gameUI->StartRoutine(SinkBehindDialogs());
    co_await Fly(startWorldPosition, addedLives, Ending::FlyToCounter);
}

Routine BuyLivesAnimation::ShowAnimationForGame(Vec3 startWorldPosition, int addedLives)
{
    Prepare(*GameParent, {0, 0, -1});
    ui::MayCoverNoMore(Owner(), ui::kLandsOnItsCounter);
    co_await Fly(startWorldPosition, addedLives, Ending::Vanish);
}

Routine BuyLivesAnimation::ShowAnimationForRetry(int addedLives)
{
    BuyLivesScreen& screen = *Utils::gameUI->BuyLivesScreen;
    const Vec3 startWorldPosition = screen.StockHeart->WorldPosition();
    Prepare(*screen.StockHeart, {0, 0, -0.1f});
    ui::MayLandOn(Owner(), *screen.StockHeart);
    totalLives = Utils::playerSave->Lives;
    screen.PauseLifeLabelUpdates = true;
    Blocker->SetActive(true);
    co_await Fly(startWorldPosition, addedLives, Ending::FlyIntoPopUp);
}

void BuyLivesAnimation::Prepare(Node& parent, Vec3 localPosition)
{
    Owner().SetParent(parent, Keep::LocalPlacement);
    Owner().SetLocalPosition(localPosition);
    behindDialogs = false;
    Blocker->SetActive(false);
    for (const auto& heart : Hearts) {
        Tween::Cancel(heart);
        heart->SetActive(false);
    }
    Utils::soundManager->PlaySound(SoundManager::EffectType::BuyLives);
}

Routine BuyLivesAnimation::Fly(Vec3 start, int addedLives, Ending ending)
{
    co_await Seconds(kSecondsBetweenHearts);
    SetActive(true);
    SparkleEffect->Owner().SetWorldPosition(start - Vec3(0, 5, 0));
    Utils::SetLocalZ(SparkleEffect, UIHeart->LocalPosition().z - 0.02f);
    // While the pop-up that the hearts come out of shrinks away, the sparkles twinkle behind its window rather than
    // over its buttons.
    const Ref<DialogPopup>& popup = Utils::gameUI->BuyLivesScreen->popupDialog;
    if (ending != Ending::FlyIntoPopUp && popup && popup->IsActive())
        Utils::SetWorldZ(SparkleEffect, popup->BehindWindow());
    SparkleEffect->SetActive(true);
    SparkleEffect->Play();

    const bool counts = ending != Ending::Vanish;
    const bool intoPopUp = ending == Ending::FlyIntoPopUp;
    const float hover = static_cast<float>(addedLives) * kSecondsBetweenHearts +
                        (intoPopUp ? kHoverOverTheHeartSeconds : kHoverSeconds);
    const int flown = std::min(addedLives, static_cast<int>(Hearts.size()));
    for (int i = 0; i < flown; ++i) {
        const Vec2 fanned = PopOut(i, addedLives, start, intoPopUp ? kFanOverTheHeart : Vec2(1));
        co_await Seconds(kSecondsBetweenHearts);
        if (ending == Ending::FlyToCounter) {
            FlyToMenuCounter(Hearts[i]->Owner(), WayToTheLives(fanned), hover);
            Utils::gameUI->StartRoutine(IncrementLiveTotal(hover + kLandingSeconds, i + 1 == flown));
            continue;
        }
        Tween::Scale(Hearts[i], 0, counts ? kFlightSeconds : kVanishSeconds)
            .Ease(Ease::InBack)
            .Overshoot(kShrinkOvershoot)
            .Delay(hover);
        if (!counts)
            continue;
        Tween::MoveLocalX(Hearts[i], 0, kFlightSeconds).Delay(hover);
        Tween::MoveLocalY(Hearts[i], 0, kFlightSeconds).Ease(Ease::OutQuad).Delay(hover);
        Utils::gameUI->StartRoutine(IncrementLiveTotal(hover + kLandingSeconds, i + 1 == flown));
    }
    co_await Seconds(hover + (counts ? 0.6f : 0.3f));
    Hide();
}

Routine BuyLivesAnimation::SinkBehindDialogs()
{
    // The hearts come out in front of the lives pop-up. Once it has gone they wait and land among the bars, so that a
    // dialog that opens meanwhile, such as the one that asks whether to quit, dims them with the counter.
    const Ref<DialogPopup> popup = Utils::gameUI->BuyLivesScreen->popupDialog;
    co_await Until([popup] { return !popup || !popup->IsActive(); });
    behindDialogs = true;
    for (int i = 0; i < std::ssize(Hearts); ++i)
        Utils::SetWorldZ(Hearts[i], HeartWorldZ(i));
    Utils::SetWorldZ(SparkleEffect, Depth::kOverBars);
}

float BuyLivesAnimation::HeartWorldZ(int index) const
{
    return behindDialogs ? Depth::kOverBars + HeartDepth(index) : UIHeart->WorldPosition().z + HeartDepth(index);
}

std::array<Vec2, 4> BuyLivesAnimation::WayToTheLives(Vec2 from) const
{
    const Ref<Node>& button = Utils::gameUI->DailyChallengeScreen->DailyChallengeHomeUIButton;
    const Vec2 beside = button->ActiveInHierarchy() ? Vec2(button->WorldPosition() - Owner().WorldPosition())
                                                    : kDailyButtonUnderTheLives;
    const float lane = beside.x + kLaneRightOfTheDailyButton;
    return {from, {lane, beside.y}, {lane, 0}, Vec2(0)};
}

void BuyLivesAnimation::FlyToMenuCounter(Node& heart, const std::array<Vec2, 4>& way, float delay)
{
    Tween::Scale(heart, 0, kFlightSeconds).Delay(delay);
    // Across only: its depth is its layer's.
    Tween::Value(heart, 0, 1, kFlightSeconds, [heart = Ref<Node>(heart), way](float t) {
        heart->SetLocalPosition({AlongTheWay(way, t), heart->LocalPosition().z});
    }).Delay(delay);
}

Vec2 BuyLivesAnimation::PopOut(int index, int total, Vec3 start, Vec2 fan)
{
    Node& heart = Hearts[index]->Owner();
    heart.SetActive(true);
    heart.SetLocalScale(0);
    heart.SetWorldPosition(start);
    Utils::SetWorldZ(heart, HeartWorldZ(index));
    LeanFade::Fade(Hearts[index], 0, 1, 0.3f);
    // Across only: its depth is its layer's, which changes once the pop-up has gone.
    const Vec3 to = heart.LocalPosition() + Vec3(Vec2(GetPosition(index, total)) * fan, 0);
    Tween::MoveLocalX(heart, to.x, kFanSeconds).Ease(Ease::InOutBack);
    Tween::MoveLocalY(heart, to.y, kFanSeconds).Ease(Ease::InOutBack);
    Tween::Scale(heart, kHeartScale, kFanSeconds).Ease(Ease::OutQuad);
    return Vec2(to);
}

Routine BuyLivesAnimation::IncrementLiveTotal(float delay, bool isLast)
{
    co_await Seconds(delay);
    BuyLivesScreen& screen = *Utils::gameUI->BuyLivesScreen;
    screen.SetLifeCounters(++totalLives);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Thud);
    if (isLast)
        screen.Refresh();
}

} // namespace Island
