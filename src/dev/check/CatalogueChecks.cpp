/*
 * Walks the catalogues of buildings, statues, decorations, people, chat, events and products, and
 * asks for the names and sprites they lead to. Most checks here leave their Problems argument
 * unused: what the engine finds missing reaches the list through the failure handler that
 * RunChecks installs around them. Only the check of event and product pictures adds a problem
 * itself, because it searches several collections for one sprite. Random looks and chats are drawn
 * many times and gathered by key, so that repeats cost nothing further.
 */
#include "dev/check/Checks.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "island/people/Emoji.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "live/EventDefinitions.h"
#include "shop/IAPDefinitions.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"

#include <ranges>
#include <set>

// These ask for names as the game does, and leave it to the engine to report what is missing.
namespace Dev {
namespace {

using namespace Island;
using namespace HomeIslandDefinitions;

/// Enough to meet every outfit in every race many times over.
constexpr int kLooksToDraw = 5000;
/// Enough to meet every conversation and thought many times over.
constexpr int kChatsToDraw = 500;

// Both atlases are asked, so a sprite that one has and the other lacks is still reported.
void RequireOnMapAndCard(TileDetail item, const std::string& sprite)
{
    GetMapSpriteAtlas(item).Require(sprite);
    GetSpriteAtlas(item).Require(sprite);
}

// The row's flags decide which sprites are asked for: one or three set variations, a tree sprite
// for paths, and a tree sprite for the other size. The flags add up, so one row can ask for all of
// them.
void RequireDecorationSprites(const TileDetailDefinition& row)
{
    const TileDetail item = row.TileDetail;
    // Three cells in a row show all three sets.
    for (int x = 0; x < (row.HasSetVariations ? 3 : 1); ++x)
        RequireOnMapAndCard(item, GetTileDetail_SpriteName(item, x, 0));
    if (row.AllowOnPath)
        RequireOnMapAndCard(item, GetTileDetail_TreeSpriteName(item, true));
    // This variant is asked of the map's atlas alone, so its absence from the card's atlas is no
    // failure.
    if (row.HasLargeSmallVariations)
        GetMapSpriteAtlas(item).Require(GetTileDetail_TreeSpriteName(item, false));
}

/// For a sprite whose collection is the business of the screen that shows it.
void RequireInSomeCollection(const std::string& sprite, Problems& problems)
{
    // Uses Has rather than Require, since most collections are expected to lack the sprite and
    // Require would report each of them. The search stops at the first collection that has it.
    for (const auto& file : std::filesystem::directory_iterator(Assets::Built("atlases"))) {
        if (file.path().extension() == ".json" && SpriteCollection(file.path().stem().string()).Has(sprite))
            return;
    }
    problems.Add("No collection has the sprite \"{}\"", sprite);
}

// Gathers looks from three sources: the VIP rows by index, random board looks, and the home
// island's penguin under each statue's hat.
std::vector<SurvivorDefinition> EveryLook()
{
    using namespace SurvivorDefinitions;
    // The key is the three sprite names joined, so looks drawn alike are kept once, the later
    // replacing the earlier. The 5000 random draws therefore shrink to the distinct outfits.
    std::map<std::string, SurvivorDefinition> looks;
    const auto add = [&](const SurvivorDefinition& look) {
        looks[look.BodySprite + look.HeadSprite + look.HairSprite] = look;
    };
    for (const auto& [kind, rows] : VIPVariations()) {
        for (int index = 0; index < std::ssize(rows); ++index)
            add(GetSurvivorDefinition(kind, index));
    }
    // Even draws are for a tourist level and odd ones are not, which gives 2500 of each.
    for (int i = 0; i < kLooksToDraw; ++i)
        add(ChooseBoardLook({.IsTouristLevel = i % 2 == 0}));
    for (TileDetail statue : AllStonePenguinStatues()) {
        SurvivorDefinition penguin = GetSurvivorDefinitionForPenguinOnHomeIsland();
        // The hat travels in the hair sprite, which is also part of the key, so each different hat
        // stays a look of its own.
        penguin.HairSprite = GetPenguinHatDetail_SpriteName(statue);
        add(penguin);
    }
    const auto values = looks | std::views::values;
    return {values.begin(), values.end()};
}

} // namespace

void CheckBuildings(Problems&)
{
    // Goes through the enum rather than the definition rows, so a value is asked for whether or
    // not it has a row. Decorations are left to the checks below, which know their variations.
    for (TileDetail item : EnumValues<TileDetail>()) {
        if (item == TileDetail::None || IsDecoration(item))
            continue;
        // The result is dropped; the call is made for the lookup it performs.
        GetTileDetail_Name(item);
        GetMapSpriteAtlas(item).Require(GetTileDetail_SpriteName(item, 0, 0));
        GetSpriteAtlas(item).Require(GetTileDetail_SpriteNameWithBase(item));
    }
}

void CheckGoldenStatues(Problems&)
{
    for (TileDetail item : EnumValues<TileDetail>() | std::views::filter(IsReward)) {
        GetTileDetail_Name(item);
        // The map takes them from this collection, whatever their rows say.
        SpriteCollection("SC_MapIsland").Require(GetRewardDetail_SpriteName(item));
        GetSpriteAtlas(item).Require(GetRewardDetail_SpriteName(item));
    }
}

void CheckDecorations(Problems&)
{
    // Goes through the rows, because their flags say which sprites a decoration needs. Rewards are
    // passed over here, as CheckGoldenStatues asks for theirs from other places.
    for (const auto& [item, row] : AllTileDetailDefinitions()) {
        if (!IsDecoration(item) || IsReward(item))
            continue;
        GetTileDetail_Name(item);
        if (IsPenguinHatStatue(item))
            RequireOnMapAndCard(item, GetPenguinHatDetail_SpriteName(item));
        else
            RequireDecorationSprites(row);
    }
}

void CheckPeople(Problems&)
{
    // SetSprites needs real Sprite components to write to, so the looks are put on layers under a
    // scratch node in the scene. That way SetSprites itself picks the sprite names, as it does for
    // the game.
    Node& figure = Scene::Root().AddChild("Figure");
    for (const SurvivorDefinition& look : EveryLook()) {
        for (bool isLarge : {false, true}) {
            const auto layer = [&]() -> Sprite& { return *figure.AddChild("Layer").Add<Sprite>("SC_People"); };
            Sprite &body = layer(), &head = layer(), &hair = layer();
            // With the loop over sizes, these two calls cover all four pairings of the last two
            // arguments. Each size gets three fresh layers, and both calls write to the same
            // three.
            look.SetSprites(body, head, hair, false, isLarge);
            look.SetSprites(body, head, hair, true, isLarge);
            if (look.IsVIP && isLarge)
                body.Collection().Require(look.Silhouette);
        }
        SurvivorDefinitions::GetSurvivorName(look.SurvivorType);
        SurvivorDefinitions::GetSurvivorNamePlural(look.SurvivorType);
        // Variation is dereferenced for VIPs alone; keep that condition ahead of it.
        if (look.IsVIP)
            SurvivorDefinitions::GetVIPName(look.SurvivorType,
                                            look.Variation->GenderID == SurvivorDefinitions::kFemale);
    }
    figure.Destroy();
}

void CheckChatPictures(Problems&)
{
    std::set<std::string> pictures;
    // The set keeps each picture once, however many chats use it.
    const auto add = [&](const std::vector<std::string>& steps) { pictures.insert(steps.begin(), steps.end()); };
    for (int i = 0; i < kChatsToDraw; ++i) {
        for (const EmojiConversation& chat : {Emoji::GetRandomConversation(), Emoji::GetRandomPenguinConversation()}) {
            add(chat.Chat1);
            add(chat.Chat2);
        }
        add({Emoji::GetRandomThought(), Emoji::GetRandomPenguinThought()});
    }
    // A step without a picture is one of listening.
    pictures.erase("");
    const SpriteCollection chat("SC_Chat");
    for (const std::string& picture : pictures)
        chat.Require(picture);
}

void CheckEventAndProductNames(Problems&)
{
    using namespace EventDefinitions;
    for (EventType type : EnumValues<EventType>()) {
        for (EventSubType subType : EnumValues<EventSubType>())
            Utils::GetTranslation(GetEventTitleLocaliseKey(type, subType));
        const EventDefinition event{.EventType = type};
        // The four key functions take no argument and read ActiveEvent, so it points at a local
        // event while they run. The former pointer must be put back before this pass ends, because
        // the local event is destroyed then.
        const EventDefinition* const running = std::exchange(ActiveEvent, &event);
        for (auto key : {GetActiveEventObjectiveLocaliseKey, GetActiveEventGameOverLocaliseKey,
                         GetActiveEventGameOverDoubledLocaliseKey, GetActiveEventGameOverDoublerLocaliseKey})
            Utils::GetTranslation(key());
        ActiveEvent = running;
    }
    for (const auto& [type, product] : IAPDefinitions::Definitions()) {
        Utils::GetTranslation(product.FullNameLocalisationKey);
        if (IAPDefinitions::IsIAPABasicBundle(type))
            Utils::GetTranslation(product.NameKey());
    }
}

void CheckEventAndProductPictures(Problems& problems)
{
    // A set, so that a sprite shared by several products is searched for once; each search may
    // open many collections.
    std::set<std::string> sprites;
    for (auto type : EnumValues<EventDefinitions::EventType>())
        sprites.insert(EventDefinitions::GetEventIconSprite(type));
    for (const auto& [type, product] : IAPDefinitions::Definitions()) {
        // A product may have no sprite name, and then none is looked for.
        if (!product.SpriteName.empty())
            sprites.insert(product.SpriteName);
        // The uncropped picture is asked for only with diamonds and basic bundles.
        if (product.Category == IAPDefinitions::ProductCategory::Diamonds || IAPDefinitions::IsIAPABasicBundle(type))
            sprites.insert(product.GetNoCropSpriteName());
    }
    for (const std::string& sprite : sprites)
        RequireInSomeCollection(sprite, problems);
}

} // namespace Dev
