#include "shell/rewards/CollectedItem.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameState.h"
#include "shell/Game_UI.h"

namespace Island {

/// The item rises and grows where it starts, then swells and shrinks on its way home.
struct CollectedItem::Flight {
    float StartScale;
    float RiseSeconds;
    float RisenScale;
    float SwollenScale;
    /// When it lands and goes back to its pool.
    float Lifetime;
    bool FliesHome = true;
};

namespace {

constexpr float kRise = 40;
constexpr float kSwellSeconds = 0.45f;
constexpr float kShrinkSeconds = 0.3f;
constexpr float kLandedScale = 0.8f;
/// In front of the counter.
constexpr float kDepth = -0.3f;
constexpr float kCheerDelay = 1.15f;
/// Points along the way home at which the glow's place is taken, close enough that the places overlap.
constexpr int kLaneSteps = 24;

} // namespace

/// What the glow covers on the screen, in pixels, on the way that `mover` is about to fly: up from where it starts,
/// then home to its parent's middle, each axis eased as its tweens are, at the largest size that it swells to.
std::vector<Rect> CollectedItem::Lane(const Node& mover, const Flight& flight)
{
    std::vector<Rect> lane;
    const Ref<Camera> camera = Utils::Device->UICamera;
    const Node* parent = mover.Parent();
    if (!camera || !parent)
        return lane;
    const Vec2 start{mover.LocalPosition()};
    const Vec2 risen = start + Vec2(0, kRise);
    const float half = kGlowSize / 2 * std::max({flight.StartScale, flight.RisenScale, flight.SwollenScale});
    const auto covered = [&](Vec2 from, Vec2 to) {
        const Vec2 a = camera->WorldToScreen(Vec2(parent->World().Apply(Vec3(glm::min(from, to) - half, 0))));
        const Vec2 b = camera->WorldToScreen(Vec2(parent->World().Apply(Vec3(glm::max(from, to) + half, 0))));
        lane.push_back({glm::min(a, b), glm::max(a, b)});
    };
    covered(start, risen);
    Vec2 last = risen;
    for (int step = 1; step <= kLaneSteps; ++step) {
        const float t = static_cast<float>(step) / kLaneSteps;
        const Vec2 at{risen.x * (1 - t * t * t * t), risen.y * (1 - t * t)};
        covered(last, at);
        last = at;
    }
    return lane;
}

std::optional<Rect> CollectedItem::ShowsOnScreen() const
{
    const Ref<Camera> camera = Utils::Device->UICamera;
    if (!camera)
        return std::nullopt;
    Rect bounds = (ValuableSprite->ActiveSelf() ? ValuableSprite : DiamondSprite)->WorldBounds();
    if (DiamondLabel->ActiveSelf()) {
        const Rect amount = DiamondLabel->ParentText->WorldBounds();
        bounds = {glm::min(bounds.Min, amount.Min), glm::max(bounds.Max, amount.Max)};
    }
    const Vec2 a = camera->WorldToScreen(bounds.Min);
    const Vec2 b = camera->WorldToScreen(bounds.Max);
    return Rect{glm::min(a, b), glm::max(a, b)};
}

Ref<CollectedItem> ObjectManager::GetCollectedItem()
{
    return MC_CollectedItem.GetAvailable().Get<CollectedItem>();
}

void CollectedItem::ActivateAsDiamonds(NodeArg parent, Vec3 worldPosition, int diamonds)
{
    ShowAmount("SC_UI", "icon_diamonds", 0, diamonds);
    constexpr Flight kFromTheBoard{0.5f, 1, 1, 1.25f, kDiamondsSeconds + 0.001f};
    Launch(*parent, Utils::WorldToGameUIPosition(worldPosition), kFromTheBoard);
    Utils::SetLocalZ(MovementParent, kDepth);
    FliesUpFromTheBoard(kFromTheBoard);
}

void CollectedItem::ActivateAsLargeDiamonds(NodeArg parent, Vec3 interfacePosition, int diamonds)
{
    ShowAmount("SC_UI", "icon_diamonds", 0, diamonds);
    Launch(*parent, interfacePosition, {0.75f, 1, 2.25f, 2.75f, kDiamondsSeconds + 0.001f});
}

void CollectedItem::ActivateAsEventTickets(NodeArg parent, Vec3 interfacePosition, int tickets,
                                           std::string_view ticketSpriteName)
{
    // It rises in the event's picture, so it swells only as far as the picture holds it, clear of the sheet's
    // counts and buttons.
    ShowAmount("SC_EventExtra", ticketSpriteName, -2, tickets);
    Launch(*parent, interfacePosition, {0.75f, 0.75f, 1.25f, 1.5f, 1.51f});
}

void CollectedItem::ActivateAsValuable(TileCrate::Contents valuableType, NodeArg parent, Vec3 worldPosition)
{
    constexpr Flight kToCounter{0.5f, 0.5f, 1, 1.3f, kValuableSeconds + 0.001f};
    constexpr Flight kHurried{0.5f, 0.45f, 1, 1, 0.51f, false};

    ValuableSprite->SetSprite(TileCrate::GetValuableSpriteName(valuableType));
    ValuableSprite->SetActive(true);
    DiamondSprite->SetActive(false);
    DiamondLabel->SetActive(false);

    const Flight& flight = GameState::AutoPlay ? kHurried : kToCounter;
    Launch(*parent, Utils::WorldToGameUIPosition(worldPosition), flight);
    Utils::SetLocalZ(MovementParent, kDepth);
    FliesUpFromTheBoard(flight);
    if (!GameState::AutoPlay)
        StartRoutine(Utils::soundManager->PlaySoundWithDelay(SoundManager::EffectType::Cheer, kCheerDelay));
}

void CollectedItem::ShowAmount(const char* collection, std::string_view spriteName, float spriteY, int amount)
{
    constexpr Vec2 kPictureBox{52, 52};
    ValuableSprite->SetActive(false);
    DiamondSprite->SetSprite(collection, spriteName);
    DiamondSprite->ScaleToFit(kPictureBox);
    DiamondSprite->SetActive(true);
    Utils::SetLocalY(DiamondSprite, spriteY);
    DiamondLabel->SetText(fmt::format("+{}", Culture::Grouped(amount)));
    DiamondLabel->SetActive(true);
}

void CollectedItem::Launch(Node& counter, Vec3 interfacePosition, const Flight& flight)
{
    destination = counter;
    landingSparkleScale = 1;
    deactivateCounter = flight.Lifetime;
    Owner().SetParent(*counter.Parent(), Keep::LocalPlacement);
    Owner().SetLocalPosition(counter.LocalPosition());
    // Beside a hidden counter it would wait, and fly whenever that is next shown.
    SetActive(counter.Parent()->ActiveInHierarchy());
    ui::MayLandOn(Owner(), counter);
    ui::MayPassOver(Owner(), nullptr);
    ui::MayPop(Owner(), "a reward that lands is swallowed by its counter in a burst of sparkles");

    Node& mover = *MovementParent;
    Tween::Cancel(mover);
    mover.SetWorldPosition(interfacePosition);
    mover.SetLocalScale(flight.StartScale);

    const float risen = flight.RiseSeconds;
    Tween::MoveLocalY(mover, mover.LocalPosition().y + kRise, risen).Ease(Ease::OutQuad);
    Tween::Scale(mover, flight.RisenScale, risen).Ease(Ease::OutQuad);
    if (!flight.FliesHome)
        return;
    Tween::MoveLocalX(mover, 0, kSwellSeconds + kShrinkSeconds).Ease(Ease::InQuart).Delay(risen);
    Tween::MoveLocalY(mover, 0, kSwellSeconds + kShrinkSeconds).Ease(Ease::InQuad).Delay(risen);
    Tween::Scale(mover, flight.SwollenScale, kSwellSeconds).Ease(Ease::InOutQuad).Delay(risen);
    Tween::Scale(mover, kLandedScale, kShrinkSeconds).Ease(Ease::InQuad).Delay(risen + kSwellSeconds);
}

void CollectedItem::FliesUpFromTheBoard(const Flight& flight)
{
    // The words that rise over the board stand aside out of its way while it flies, so that it never passes over them;
    // those that it comes into view over go down below it first.
    if (flight.FliesHome && Utils::objectManager)
        Utils::objectManager->KeepBoardTextsOutOf(Lane(*MovementParent, flight), flight.Lifetime, ShowsOnScreen());
    // Up from the board to the level's bar, past the goal's count and the turns left beside its own counter.
    ui::MayPassOver(Owner(), Utils::gameUI ? Utils::gameUI->UpperUI : nullptr);
    // Its counter's sparkles stay on the bar, clear of the board's top row.
    landingSparkleScale = ui::kLevelTopBarSparkleScale;
}

void CollectedItem::Update()
{
    deactivateCounter -= Time::Delta();
    if (deactivateCounter <= 0)
        Deactivate();
}

void CollectedItem::Deactivate()
{
    if (destination) {
        // From behind the counter's plate, which stands at the counter's own depth (as its plate, its child or its
        // sibling), so that the burst rims the plate and leaves the new count and the counters beside it clear.
        Utils::objectManager->ShowTextSparkleBurst(destination, landingSparkleScale, false, true);
        AnimationUtils::DownBounce(destination);
    }
    SetActive(false);
}

namespace {

std::vector<Ref<CollectedItem>> FlyingTo(const Node& counter)
{
    std::vector<Ref<CollectedItem>> flying;
    for (const Ref<Node>& node : Utils::objectManager->MC_CollectedItem.GetAllActive()) {
        if (const Ref<CollectedItem> item = node->Get<CollectedItem>(); item && item->IsFlyingTo(counter))
            flying.push_back(item);
    }
    return flying;
}

} // namespace

void CollectedItem::LandUnseen(const Node& counter)
{
    for (const Ref<CollectedItem>& item : FlyingTo(counter))
        item->SetActive(false);
}

bool CollectedItem::AnyFlyingTo(const Node& counter)
{
    return !FlyingTo(counter).empty();
}

void CollectedItem::OnDisable()
{
    // Hidden with its counter, it goes back to the pool.
    SetActive(false);
}

} // namespace Island
