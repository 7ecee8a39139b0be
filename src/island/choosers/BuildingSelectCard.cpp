/*
 * Dresses a reusable card for one item. Both Activate methods go through Fill, which wipes what
 * the last item left, sets the name, shows the pictures and scales their stand to the room the
 * face allows. Activate then adds exactly one of three endings: the tick, the label for items not
 * allowed, or the button. The alpha methods only fade what is already there and decide whether the
 * button takes presses.
 */
#include "island/choosers/BuildingSelectCard.h"

#include "engine/input/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "engine/text/Label.h"
#include "foundation/Utils.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/MapTile.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {

using namespace HomeIslandDefinitions;

/// Where a face has its name and the foot of its picture, and how much room the picture gets.
struct BuildingSelectCard::Face {
    float NameY;
    float FootY;
    Vec2 Room;
};

namespace {

/// The button fades this much faster than its card.
constexpr float kButtonFadeRate = 1.33f;
constexpr float kPressedScale = 0.96f;
constexpr float kPriceX = -10;
constexpr int kCardHatScale = 2;
/// A name that does not fit on one line takes two at its full size, as tall as this, rather than shrink below its
/// neighbours' and crowd the button under it: the name rises by the lift, and the picture's foot with it.
constexpr Vec2 kNameBox{196, 42};
constexpr Vec2 kTwoLineNameBox{196, 60};
constexpr float kTwoLineLift = 16;
constexpr float kTwoLinePictureLift = 24;
constexpr float kHatLift = 20;
constexpr float kHair = 0.0001f;

void Show(Sprite& sprite, SpriteCollection atlas, const std::string& name)
{
    sprite.SetSprite(atlas, name);
    // RewardSprite may still be offset from an earlier hat, so each picture starts from the middle
    // of the stand again.
    sprite.Owner().SetLocalPosition(Vec3(0));
    sprite.SetActive(true);
}

float DiamondX(int cost)
{
    // A longer price pushes the diamond further right: 950 puts it at 30, 1,000 at 36 and 10,000
    // at 41.
    return cost < 1000 ? 30 : cost < 10000 ? 36 : 41;
}

} // namespace

void BuildingSelectCard::Activate(const MapTile& tile, Detail detailType, int positionIndex, int cost,
                                  bool isCurrentSelection, bool forceDisable)
{
    // The picture keeps clear of the card's top edge.
    constexpr Face kChoosing{.NameY = -34, .FootY = -12, .Room = {184, 114}};

    const bool onPath = tile.TileType == TileType::Path && IsDecoration(detailType);
    const bool allowed = !onPath || IsAllowedOnPath(detailType);
    // ShowButton reads the price from here, so it is set before the button is dressed.
    Cost = cost;
    // An allowed decoration is shown as the large tree it becomes beside a path. One that is not
    // allowed keeps its usual picture and gets the label.
    Fill(detailType, positionIndex, kChoosing,
         onPath && allowed ? GetTileDetail_TreeSpriteName(detailType, true)
                           : GetTileDetail_SpriteName(detailType, tile.X, tile.Y));

    // The item in place gets its tick first of all, even if the path would not allow it now.
    if (isCurrentSelection)
        TickSprite->SetActive(true);
    else if (!allowed)
        NotAllowedLabel->SetActive(true);
    else
        ShowButton(forceDisable);
}

void BuildingSelectCard::ActivateAsNewUnlock(Detail detailType, int positionIndex)
{
    constexpr Face kUnlock{.NameY = -82, .FootY = -52, .Room = {184, 164}};
    // No cell is at hand for a new item, so fixed coordinates stand where Activate passes the
    // cell's own.
    Fill(detailType, positionIndex, kUnlock, GetTileDetail_SpriteName(detailType, 2, 0));
}

void BuildingSelectCard::DeactivateAndClear()
{
    TileDetail = Detail::None;
    Deactivate();
}

void BuildingSelectCard::SetYOffset(float offset)
{
    Utils::SetLocalY(ParentTransform, offset);
}

void BuildingSelectCard::SetAlpha(float alpha)
{
    for (const auto& sprite : {CardBackground, BuildingSprite, RewardSprite, TickSprite, DiamondSprite})
        sprite->SetAlpha(alpha);
    for (const auto& label : {BuildingNameLabel, NewLabel, NotAllowedLabel, CostLabel})
        label->SetAlpha(alpha);
    // At a card alpha of 0.5 the button is at 1 - 1.33 * 0.5 = 0.335, and it is gone by about
    // 0.25. The max keeps it from going below zero after that.
    SelectButtonSprite->SetAlpha(std::max(1 - kButtonFadeRate * (1 - alpha), 0.0f));
    SelectButton->SetEnabled(alpha >= 1);
}

void BuildingSelectCard::SetEdgeAlpha(float alpha)
{
    // Background, pictures and tick keep the alpha they have. These parts are also set by
    // SetAlpha, so the later of the two calls wins.
    for (const auto& label : {BuildingNameLabel, NewLabel, NotAllowedLabel, CostLabel})
        label->SetAlpha(alpha);
    for (const auto& sprite : {SelectButtonSprite, DiamondSprite})
        sprite->SetAlpha(alpha);
    SelectButton->SetEnabled(alpha >= 1);
}

void BuildingSelectCard::Fill(Detail detail, int positionIndex, const Face& face, const std::string& decorationPicture)
{
    // ShowPictures takes the item from this field and not from an argument, so it must be set
    // before that call.
    TileDetail = detail;
    PositionIndex = positionIndex;
    SetActive(true);
    SetYOffset(0);
    SetAlpha(1);
    // Everything that depends on the item goes off first; ShowPictures and Activate turn on only
    // what this one needs.
    for (const NodeArg part :
         std::initializer_list<NodeArg>{BuildingSprite, RewardSprite, NotAllowedLabel, TickSprite, SelectButton})
        part->SetActive(false);

    Label& name = *BuildingNameLabel->ParentText;
    name.SetBox(kNameBox);
    BuildingNameLabel->SetText(GetTileDetail_Name(detail));
    const bool twoLines = NameTakesTwoLines(detail);
    if (twoLines)
        name.SetBox(kTwoLineNameBox);
    Utils::SetLocalY(BuildingNameLabel, face.NameY + (twoLines ? kTwoLineLift : 0));
    NewLabel->SetActive(Utils::playerSave->IsTileDetailNew(detail));

    ShowPictures(decorationPicture);
    // The statue is measured when a hat is shown too, so the hat does not count towards the fit.
    // RewardSprite is measured only when it stands alone.
    const Rect bounds = (BuildingSprite->ActiveSelf() ? BuildingSprite : RewardSprite)->LocalBounds();
    const float pictureLift = twoLines ? kTwoLinePictureLift : 0;
    const Vec2 room = face.Room - Vec2(0, pictureLift);
    // The 1 lets pictures shrink but never grow. In a room of 184 by 114, a picture 230 wide whose
    // top is at 120 gives 0.8 and 0.95, so it is scaled to 0.8. A two-line name leaves 114 - 24 =
    // 90 of the height.
    Stand->SetLocalScale(std::min({1.0f, room.x / bounds.Size().x, room.y / bounds.Max.y}));
    Utils::SetLocalY(Stand, face.FootY + pictureLift);
}

bool BuildingSelectCard::NameTakesTwoLines(Detail detail) const
{
    TextStyle style = BuildingNameLabel->ParentText->Style();
    style.Box = kNameBox;
    // Laid out on a copy of the style, so asking does not change the label. A name that wraps and
    // one that had to shrink to stay on one line both count as too long.
    const TextLayout one = TextLayout::Of(GetTileDetail_Name(detail), style);
    return one.LineCount > 1 || one.FontSize < style.FontSize;
}

void BuildingSelectCard::ShowPictures(const std::string& decorationPicture)
{
    const SpriteCollection atlas = GetSpriteAtlas(TileDetail);
    if (!IsDecoration(TileDetail)) {
        Show(*BuildingSprite, atlas, GetTileDetail_SpriteNameWithBase(TileDetail));
    } else if (IsReward(TileDetail)) {
        Show(*RewardSprite, atlas, GetRewardDetail_SpriteName(TileDetail));
    } else if (IsPenguinBaseStatue(TileDetail)) {
        Show(*BuildingSprite, atlas, GetPenguinBaseStatueDetail_SpriteName(TileDetail));
    } else if (IsPenguinHatStatue(TileDetail)) {
        Show(*BuildingSprite, GetSpriteAtlas(GetPenguinHatStatueDetail_BaseType(TileDetail)),
             GetPenguinBaseStatueDetail_SpriteName(TileDetail));
        Show(*RewardSprite, atlas, GetPenguinHatDetail_SpriteName(TileDetail));
        const auto name = EnumName(TileDetail);
        // Comes after Show, which puts the sprite back at the middle. The small negative z keeps
        // the hat in front of the statue.
        RewardSprite->Owner().SetLocalPosition({GetPenguinHatDetail_XPositionAdjustment(name, kCardHatScale),
                                                GetPenguinHatDetail_YPositionAdjustment(name, kCardHatScale) + kHatLift,
                                                -kHair});
    } else {
        Show(*BuildingSprite, atlas, decorationPicture);
    }
}

void BuildingSelectCard::ShowButton(bool forceDisable)
{
    const bool priced = Cost > 0 && !forceDisable;
    // Only subscription mode greys a price the player cannot pay. Otherwise the button stays
    // yellow, because a press then opens the dialog about missing diamonds.
    const bool outOfReach = priced && Utils::SUBSCRIPTION_MODE && Utils::Diamonds < Cost;

    SelectButton->SetActive(true);
    // A scale of 1 keeps the button from sinking under the finger.
    SelectButton->PressedScale = outOfReach ? 1 : kPressedScale;
    SelectButtonSprite->SetSprite(forceDisable || outOfReach ? "grey_bundle_btn" : "yellow_bundle_btn");
    DiamondSprite->SetActive(priced);
    Utils::SetLocalX(CostLabel, priced ? kPriceX : 0);
    if (!priced)
        return CostLabel->SetLocalisationTerm("Label/Swap");

    CostLabel->SetText(Culture::Grouped(Cost));
    DiamondSprite->SetSprite(outOfReach ? "icon_diamond_grey_sm" : "icon_diamond_sm");
    Utils::SetLocalX(DiamondSprite, DiamondX(Cost));
}

} // namespace Island
