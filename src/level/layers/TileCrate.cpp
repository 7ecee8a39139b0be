/*
 * Chooses the pictures for a box and for the item in it. A table gives each kind of contents its
 * icon, place and scale, and serves both the level and the map. Health decides how broken the box
 * looks, and the type of level whether it is ice, wood or a parcel. Activation sets contents and
 * box together; afterwards each can be changed without the other.
 */
#include "level/layers/TileCrate.h"

#include "engine/render/Sprite.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameRules.h"

namespace Island {
namespace {

using enum TileCrate::Contents;

constexpr int kFullHealth = 4;
/// From this stage on the box is open.
constexpr int kOpenStage = 3;

// The defaults suit most icons, so a row names only what differs.
struct Item {
    TileCrate::Contents Kind;
    const char* Icon;
    Vec2 Place{1, 0};
    float Scale = 0.5f;
    /// False for what is used up in the level.
    bool GoesAshore = true;
};

// Searched by kind, so the order is free except for the first row, which is the fallback. Every
// kind but `None` has a row.
constexpr Item kItems[] = {
    {Valuable_Luggage, "icon_luggage"},
    {Valuable_PiggyBank, "icon_piggy"},
    {Valuable_MoneyBag, "icon_moneybag"},
    {Valuable_Flamingo, "icon_tourist_flamingo", {2, 5}},
    {Valuable_BeachBag, "icon_tourist_beachbag", {0, 2}},
    {Valuable_Suitcase, "icon_tourist_suitcase", {0, -2}},
    {Diamonds, "crate_treasure_diamonds_v1", {0, 10}, 1, false},
    {Endless_Diamonds, "crate_treasure_diamonds_v1", {0, 10}, 1, false},
    {.Kind = Endless_ExtraTurns, .Icon = "temp_icon_moreturns", .GoesAshore = false},
    {Endless_Present1, "icon_present"},
    {Endless_Present2, "icon_present_redgreen"},
    {Endless_Present3, "icon_present_yellowred"},
    {Endless_BdayPresent1, "icon_present_orangeblue"},
    {Endless_BdayPresent2, "icon_present_blueorange"},
    {Endless_BdayPresent3, "icon_present_orangeyellow"},
    {Endless_BeachBall1, "icon_beachball_red"},
    {Endless_BeachBall2, "icon_beachball_blue"},
    {Endless_BeachBall3, "icon_beachball_yellow"},
    {Endless_BeachBall4, "icon_beachball_multi"},
    {Endless_PicnicBasket1, "icon_picnicbasket1"},
    {Endless_PicnicBasket2, "icon_picnicbasket2"},
    {Endless_PicnicBasket3, "icon_picnicbasket3"},
    {Endless_PicnicBasket4, "icon_picnicbasket4"},
    {Endless_Pumpkin1, "icon_pumpkin_v1"},
    {Endless_Pumpkin2, "icon_pumpkin_v2"},
    {Endless_Pumpkin3, "icon_pumpkin_v3"},
    {Endless_TreasureBottle, "icon_treasure_bottle", {2, 4}},
    {Endless_TreasureEgg, "icon_treasure_egg"},
    {Endless_TreasureCrown, "icon_treasure_crown", {2, 4}},
    {Endless_TreasureMap, "icon_treasure_map", {1, 4}},
    {Endless_ChocolatesPink, "icon_valentinesheart_pink"},
    {Endless_ChocolatesRed, "icon_valentinesheart_red"},
    {Endless_ChocolatesYellow, "icon_valentinesheart_yellow"},
};

/// Stands in for whatever has no picture of its own.
constexpr const Item& kLuggage = kItems[0];

const Item& ItemOf(TileCrate::Contents contents)
{
    // `None` is not found and yields the luggage, so callers never have to handle a missing item.
    const auto found = std::ranges::find(kItems, contents, &Item::Kind);
    return found != std::end(kItems) ? *found : kLuggage;
}

} // namespace

std::string TileCrate::GetValuableSpriteName(Contents contents)
{
    return ItemOf(contents).Icon;
}

std::string TileCrate::GetValuableSpriteNameForMapUnload(Contents contents)
{
    const Item& item = ItemOf(contents);
    // Diamonds do not go ashore and give "icon_luggage_unload", while the egg gives
    // "icon_treasure_egg_unload".
    return std::string((item.GoesAshore ? item : kLuggage).Icon) + "_unload";
}

void TileCrate::Activate(Node& parent, int health, Contents contents)
{
    Owner().SetParent(parent, Keep::LocalPlacement);
    Owner().SetLocalPosition(Vec3(0));
    SetActive(true);
    SetContents(contents);
    // Only `Diamonds` glow; `Endless_Diamonds` do not, although they share the picture.
    UpdateCrate(health, contents == Diamonds);
}

void TileCrate::Deactivate()
{
    SetActive(false);
}

void TileCrate::SetContents(Contents contents)
{
    const Item& item = ItemOf(contents);
    CurrentContents = contents;
    CrateItem->SetSprite(item.Icon);
    CrateItem->Owner().SetLocalScale(item.Scale);
    Utils::SetLocalXY(CrateItem, item.Place.x, item.Place.y);
    // `None` has received the luggage icon above, so it is hidden by a transparent colour.
    // Switching the sprite off would not last, as `UpdateCrate` switches it on when the box opens.
    CrateItem->SetColor(contents == None ? Color::Grey(0, 0) : Color::White());
}

void TileCrate::UpdateCrate(int health, bool glow)
{
    // A box without health keeps the pictures it had.
    if (health < 1)
        return;
    // A level may give a box more health than there are pictures: it looks whole for longer.
    const int stage = kFullHealth - std::min(health, kFullHealth) + 1;
    // A penguin level takes precedence, even if it is an endless crate level as well.
    const bool isIce = GameRules::IsPenguinLevel();
    const bool isWood = !isIce && !GameRules::IsEndlessCrateLevel();
    const std::string name = (isIce    ? "icecube_state"
                              : isWood ? "crate_state"
                                       : "parcel_state") +
                             std::to_string(stage);

    // Ice is clear, so its contents show from the first stage on.
    const bool showsContents = isIce || stage >= kOpenStage;
    CrateBase->SetActive(showsContents);
    CrateItem->SetActive(showsContents);
    if (showsContents) {
        // An open box is drawn in two halves with the item between them, such as
        // "crate_state3_base" and "crate_state3_cover".
        CrateBase->SetSprite(name + "_base");
        CrateTop->SetSprite(name + "_cover");
    } else {
        // A closed box is one picture on the top sprite. Only wood at stage 2, which is health 3,
        // has a variant without glow.
        CrateTop->SetSprite(isWood && stage == 2 && !glow ? name + "_noglow" : name);
    }
}

} // namespace Island
