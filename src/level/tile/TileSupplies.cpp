/*
 * Puts supplies, fire, mines and crates on a tile and shows them to the player. The setters hold
 * the state: they check it against the ground or a limit where needed, swap the sprite and tell
 * the people in Survivors what concerns them. Methods such as GiveTileFood call a setter and add
 * the text, stars and sound, so a setter alone changes the tile without any announcement. A
 * shelter goes further, since setting it also sends the standing survivors inside. The last
 * methods warn of survivors who are running out of turns.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

using namespace GameRules;
using Sound = SoundManager::EffectType;

constexpr int kPlainMatch = 3;
constexpr int kMostMines = 3;
constexpr int kWarningTurns = 3;

constexpr Vec3 kShelterPosition{0, -20, -0.035f};
constexpr Vec3 kMinePosition{0, 0, -0.0001f};
/// Where the fuse ends in the picture of one, two and three barrels.
constexpr std::array<Vec3, kMostMines> kWickPositions{{{7, 13, -2}, {2, 6, -2}, {-2, 15, -2}}};

constexpr Vec2 kSupplyTextOffset{0, 20};
constexpr Vec2 kWarningOffset{0, 60};
constexpr Vec3 kStarsPosition{0, 15, -10};
constexpr Vec3 kFoodStarsPosition{-10, 35, -10};
constexpr Vec3 kShelterStarsPosition{10, 35, -10};

const char* HutFor(int survivors)
{
    // One or two people get the single hut, three or four the double one, five or more the triple
    // one.
    return survivors < 3 ? "hut_single" : survivors <= 4 ? "hut_double" : "hut_triple";
}

/// A smaller line above the supply's name.
std::string Heading(const std::string& text)
{
    return "<size=-40>" + text + "</size>\n";
}

std::string MatchLine(int matchSize)
{
    // A match of 3 gives no extra line, a match of 4 is the first to be named.
    return matchSize > kPlainMatch ? Heading(Localisation::Format(Utils::GetTranslation("Game/MatchX"), matchSize))
                                   : "";
}

/// Where supplies come easily, only those that somebody gets are heard.
void PlaySupplySound(const Tile& tile, Sound sound)
{
    if (NeedsAre4Match() || tile.HasSurvivors())
        Utils::soundManager->PlaySound(sound);
}

} // namespace

void Tile::SetHasRaft(bool hasRaft)
{
    // A raft stays off anything but water, whatever the caller asks for.
    _hasRaft = hasRaft && IsWaterTile();
    // Dry land serves a survivor as well as a raft does, so taking a raft away on land doesn't put
    // anybody back in the water.
    for (const Ref<Person_Game>& survivor : Survivors)
        survivor->SetHasRaftOrLand(_hasRaft || IsLandTile());
    UpdatePropertySprite(Property::Raft, _hasRaft ? "raft_w" : "", *BounceLayer, Vec3(0));
    UpdateBounce();
    UpdateSurvivorPositionsForRaft();
}

void Tile::SetHasFire(bool hasFire)
{
    _hasFire = hasFire;
    UpdatePropertySprite(Property::Fire, hasFire ? "Detail_Fire" : "", *TopLayer, Vec3(0));
    for (const Ref<Person_Game>& survivor : Survivors)
        survivor->SetHasFire(hasFire);
}

void Tile::SetHasFood(bool hasFood)
{
    _hasFood = hasFood;
    for (const Ref<Person_Game>& survivor : Survivors)
        survivor->SetHasFood(hasFood);
}

void Tile::SetHasShelter(bool hasShelter)
{
    // A shelter needs a type above the water levels; on water the flag stays false and the sprite
    // is cleared.
    _hasShelter = hasShelter && _typeID > LAYERID_MAXWATERLEVEL;
    UpdatePropertySprite(Property::Shelter, _hasShelter ? HutFor(_survivorCount) : "", *TopLayer, kShelterPosition);
    // The people walk in one after another rather than vanish at once, because the rescue isn't
    // instant.
    if (_hasShelter)
        RescueAllSurvivors(false);
}

void Tile::SetMineCount(int mineCount)
{
    // The count is kept from 0 to 3, which the barrel pictures and kWickPositions rely on.
    _mineCount = std::clamp(mineCount, 0, kMostMines);
    if (_mineCount == 0) {
        UpdatePropertySprite(Property::Mine, "", *BounceLayer, kMinePosition);
        Release(WickBurnEffect);
        return;
    }

    const char* barrel = _typeID > LAYERID_MAXWATERLEVEL ? "barrel_land_" : "barrel_water_";
    UpdatePropertySprite(Property::Mine, barrel + std::to_string(_mineCount), *BounceLayer, kMinePosition);
    // One effect serves the tile however many barrels it holds; a further mine moves it to the new
    // wick and starts it again.
    if (!WickBurnEffect)
        WickBurnEffect = Utils::objectManager->GetWickBurnEffect(BounceLayer);
    // Zero has returned above, so the index runs from 0 to 2: two barrels use the second entry,
    // {2, 6, -2}.
    WickBurnEffect->Owner().SetLocalPosition(kWickPositions[_mineCount - 1]);
    WickBurnEffect->Play();
}

void Tile::GiveTileRaft(int matchSize)
{
    SetHasRaft(true);
    Announce(MatchLine(matchSize), "Game/LifeRaft");
    PlayLaunchEffects();
    PlaySupplySound(*this, Sound::Splash);
    ++GameState::Mission_RaftsCreated;
}

void Tile::GiveTileFire()
{
    SetHasFire(true);
    Announce("", "Game/Fire");
    Utils::objectManager->PlaySmallStarEffect(this, kStarsPosition);
    PlaySupplySound(*this, Sound::Fire);
}

void Tile::GiveTileFood()
{
    SetHasFood(true);
    Announce("", "Game/Food");
    Utils::objectManager->PlaySmallStarEffect(this, kFoodStarsPosition);
    PlaySupplySound(*this, Sound::Chickens);
}

void Tile::GiveTileShelter(int matchSize, bool playSound)
{
    // First, while the survivors still stand on the tile.
    if (playSound)
        PlaySupplySound(*this, Sound::Build);
    SetHasShelter(true);
    // A match of 4 or more names its size, 1 to 3 announces the highest land instead, and 0 shows
    // no text at all.
    if (matchSize > kPlainMatch)
        Announce(MatchLine(matchSize), "Game/Shelter");
    else if (matchSize > 0)
        Announce(Heading(Utils::GetTranslation("Game/MaxHeight")), "Game/Shelter");
    Utils::objectManager->PlaySmallStarEffect(this, kShelterStarsPosition);
    ++GameState::Mission_SheltersCreated;
}

void Tile::GiveTileMine(int matchSize)
{
    // A full tile gets the notice alone, without splash, stars or sound.
    if (_mineCount >= kMostMines) {
        Announce("", "Game/MaxMines");
        return;
    }
    SetMineCount(_mineCount + 1);
    Announce(MatchLine(matchSize), "Game/Mine");
    PlayLaunchEffects();
    Utils::soundManager->PlaySound(Sound::Splash);
}

void Tile::GiveValuable(TileCrate::Contents valuableType)
{
    // A crate that is already there changes its contents and isn't activated again; a new one
    // starts with the tile's health.
    if (Crate) {
        Crate->SetContents(valuableType);
        return;
    }
    Crate = Utils::objectManager->GetTileCrate();
    Crate->Activate(*BounceLayer, _health, valuableType);
}

float Tile::GetRaftZIndex() const
{
    return TopLayer->LocalPosition().z;
}

void Tile::Announce(const std::string& heading, std::string_view term) const
{
    Utils::objectManager->ShowTextEffect_Game(Vec2(Owner().LocalPosition()) + kSupplyTextOffset,
                                              Culture::ToUpper(heading + Utils::GetTranslation(term)));
}

/// For something that is dropped into the water: the splash lies just behind it.
void Tile::PlayLaunchEffects()
{
    // A greater z lies further back. With the top layer at -0.001, as the template builds it, the
    // splash comes to 0.
    Utils::objectManager->PlaySplashEffect(this, {0, 5, GetRaftZIndex() + 0.001f});
    Utils::objectManager->PlayLargeStarEffect(this, kStarsPosition);
}

void Tile::ShowTextClearOfBubbles(Vec2 place, std::string text) const
{
    std::optional<Rect> bubbles;
    for (const Ref<Person_Game>& survivor : Survivors) {
        // Hidden bubbles are passed over, as they cover nothing that the text could hide.
        if (survivor->BubbleSprite && survivor->BubbleSprite->Owner().ActiveInHierarchy()) {
            const Rect bubble = survivor->BubbleSprite->WorldBounds();
            // The first bubble starts the rectangle and each later one widens it: {0, 0} to {4, 4}
            // joined with {6, 1} to {9, 5} gives {0, 0} to {9, 5}.
            bubbles = bubbles ? Rect{glm::min(bubbles->Min, bubble.Min), glm::max(bubbles->Max, bubble.Max)} : bubble;
        }
    }
    if (bubbles)
        Utils::objectManager->ShowTextEffect_Game(place, std::move(text), *bubbles);
    else
        Utils::objectManager->ShowTextEffect_Game(place, std::move(text));
}

void Tile::WarnOfSurvivorsInDanger()
{
    // The turn that meets the level's goal ends it: a survivor still on the board is in no danger any more, and a
    // warning of their last turns would hang over the board under the won level's end.
    if (Utils::game && Utils::game->CheckForGameWon())
        return;
    // Starting one above the limit keeps a tile without survivors silent, since 4 fails the test
    // below.
    int turns = kWarningTurns + 1;
    for (const Ref<Person_Game>& survivor : Survivors)
        turns = std::min(turns, survivor->GetTurnsLeft());
    // The most urgent survivor decides: with 5 and 2 turns left the text says 2. A count below 1
    // gives no warning.
    if (turns < 1 || turns > kWarningTurns)
        return;

    const char* term = turns == 1 ? "Label/OneTurnLeftForSurvivor" : "Label/TurnsLeftForSurvivor";
    std::string words = Localisation::Format(Utils::GetTranslation(term), turns);
    const Vec2 place = Vec2(Owner().WorldPosition()) + kWarningOffset;
    // That place would print the warning over the survivor's own red bubble, which says what the survivor needs just
    // when that matters most: the words keep clear of the bubble instead.
    ShowTextClearOfBubbles(place, std::move(words));
}

} // namespace Island
