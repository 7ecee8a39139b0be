/*
 * Draws the prize of an event tier, as a lone icon or within a card that adds the tier's number,
 * requirement and state. The icon's Setup hides all its parts and then turns on those that one
 * kind of prize needs, so the same widget can be set up again and again. Decorations are the
 * involved case: the active event's theme and the kind of statue decide the picture, the atlas and
 * the height. Cards and the progress bar look up their tier through ActiveEventReward, whose null
 * result leaves the icon empty unless the tier is complete.
 */
#include "live/events/EventRewardIcon.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/text/Culture.h"
#include "foundation/util/PowerUpSprites.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "live/EventDefinitions.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;
using EventDefinitions::EventType;

// Where a decoration's foot stands, before its own offset.
constexpr float kFootY = -44;
constexpr float kSmallIconFootY = -34;
constexpr float kBasketOnBarY = -30;
constexpr float kHatY = -24;
/// The large statues are drawn at twice the island's size.
constexpr int kStatueScale = 2;

constexpr Vec2 kTickSize{64, 64};
constexpr Vec2 kPowerUpCard{72, 80};

bool IsGazebo(TileDetail detail)
{
    using enum TileDetail;
    return detail == ValentinesGazeboBlue || detail == ValentinesGazeboPurple || detail == ValentinesGazeboRed ||
           detail == ValentinesGazeboYellow;
}

// Turns the sprite on as well, since Setup has hidden it beforehand.
void Place(Sprite& sprite, SpriteCollection collection, const std::string& name, Vec2 at)
{
    sprite.SetSprite(collection, name);
    Utils::SetLocalXY(sprite, at.x, at.y);
    sprite.SetActive(true);
}

void ShowFitted(Sprite& sprite, std::string_view name, Vec2 box)
{
    sprite.SetSprite(name);
    sprite.ScaleToFit(box);
    sprite.SetActive(true);
}

} // namespace

// Null when no event is active, so callers must be ready for a tier without a reward.
const EventReward* ActiveEventReward(int tier)
{
    return EventDefinitions::ActiveEvent ? EventDefinitions::ActiveEvent->GetReward(tier) : nullptr;
}

// One prize is shown, by rank: the tick of a completed tier, then a decoration, a power-up and
// diamonds. A reward with both a decoration and diamonds shows the decoration.
void EventRewardIcon::Setup(const EventReward* reward, bool complete, bool isProgressBarIcon)
{
    // The parent of the count is switched rather than the label alone, so that whatever else hangs
    // under it goes too.
    Node& diamonds = *DiamondCount->Owner().Parent();
    for (const NodeArg part :
         std::initializer_list<NodeArg>{UISprite, ItemIcon, ItemCount, DetailSprite1, DetailSprite2, diamonds})
        part->SetActive(false);

    bool sparkles = false;
    if (complete) {
        ShowFitted(*UISprite, "icon_tickgreencircle", kTickSize);
    } else if (reward && reward->TileDetail != TileDetail::None) {
        ShowDecoration(*reward, isProgressBarIcon);
        sparkles = true;
    } else if (reward && reward->Powerup != Utils::SpecialPowerType::None) {
        ShowPowerUp(*reward);
    } else if (reward && reward->Diamonds > 0) {
        DiamondCount->SetText(Culture::Grouped(reward->Diamonds));
        diamonds.SetActive(true);
        sparkles = true;
    }
    // Settled once at the end, not switched off with the other parts above: the progress bar calls
    // Setup on every frame of a fill, and the effect would be interrupted each time.
    ShowSparkles(sparkles);
}

void EventRewardIcon::ShowDecoration(const EventReward& reward, bool isProgressBarIcon)
{
    const TileDetail detail = reward.TileDetail;
    const SpriteCollection atlas = GetSpriteAtlas(detail);
    const EventType theme = EventDefinitions::GetActiveEventType();
    // An offset of 4 puts the foot at 4 - 44 = -40.
    const Vec2 foot{0, reward.YOffset + kFootY};

    // The picnic theme uses the small icon for every decoration, the love theme only for gazebos.
    // This is tested before the statues, so the theme wins.
    if (theme == EventType::PicnicRescue || (theme == EventType::LoveRescue && IsGazebo(detail))) {
        const float onBar = theme == EventType::PicnicRescue ? kBasketOnBarY : kFootY;
        // On the progress bar the height is fixed and the reward's own offset is ignored;
        // elsewhere the offset is added to -34.
        Place(*DetailSprite1, atlas, GetTileDetail_SpriteName(detail, 0, 0) + "_Icon",
              {0, isProgressBarIcon ? onBar : reward.YOffset + kSmallIconFootY});
    } else if (IsPenguinBaseStatue(detail)) {
        Place(*DetailSprite1, atlas, GetPenguinBaseStatueDetail_SpriteName(detail), foot);
    } else if (IsPenguinHatStatue(detail)) {
        // A hat statue takes two sprites: the base from the stone statue's atlas, and the hat over
        // it from the decoration's own.
        Place(*DetailSprite1, GetSpriteAtlas(TileDetail::PenguinStatue_Stone),
              GetPenguinBaseStatueDetail_SpriteName(detail), foot);
        // The hat's adjustments are looked up by the name of the enum value and asked for at the
        // statue's doubled scale.
        const auto name = EnumName(detail);
        Place(*DetailSprite2, atlas, GetPenguinHatDetail_SpriteName(detail),
              {GetPenguinHatDetail_XPositionAdjustment(name, kStatueScale),
               reward.YOffset + kHatY + GetPenguinHatDetail_YPositionAdjustment(name, kStatueScale)});
    } else {
        Place(*DetailSprite1, atlas, GetTileDetail_TreeSpriteName(detail, true), foot);
    }
}

void EventRewardIcon::ShowPowerUp(const EventReward& reward)
{
    ShowFitted(*UISprite, Utils::GetSpecialCardBackgroundSpriteName(reward.Powerup), kPowerUpCard);
    // The picture is fitted into 0.8 of the card, 57.6 by 64, which leaves a margin around it.
    ShowFitted(*ItemIcon, Utils::GetSpecialSpriteNameLarge(reward.Powerup), kPowerUpCard * 0.8f);
    ItemCount->SetActive(true);
}

void EventRewardIcon::ShowSparkles(bool show)
{
    Sparkles->SetActive(show);
    // Starting an effect that already plays would make it jump on each redraw.
    if (show && !Sparkles->IsPlaying())
        Sparkles->Play();
}

// Tiers count from 0, while the label shows them from 1.
void EventRewardCard::Setup(int tierNumber, bool isComplete, bool isLocked)
{
    TierNumberLabel->SetText(Culture::Grouped(tierNumber + 1));
    TierNumberLabel->SetActive(!isLocked);
    LockIcon->SetActive(isLocked);
    // The first tier has no card before it to be joined to.
    Connector->SetActive(tierNumber > 0);

    // Locked outranks complete, so a locked card is grey whatever its other flag says.
    const std::string colour = isLocked ? "grey" : isComplete ? "yellow" : "pinkblue";
    RewardBackground->SetSprite("panel_rect_" + colour);
    RewardTierBackground->SetSprite("panel_circle_" + colour);
    Connector->SetSprite("panel_connector_" + colour);

    const EventReward* reward = ActiveEventReward(tierNumber);
    RequirementIcon->SetSprite(EventDefinitions::GetActiveEventIconSprite());
    RequirementLabel->SetText(reward ? Culture::Grouped(reward->Requirement) : "");
    RewardIcon->Setup(reward, isComplete, false);
    // Diamonds sit at 0 and everything else at 4, including the tick that replaces diamonds once
    // the tier is complete.
    Utils::SetLocalY(RewardIcon, reward && reward->Diamonds > 0 && !isComplete ? 0 : 4);
}

} // namespace Island
