/*
 * Holds the fixed list of tips and picks the next one to give for a level. Tip() turns each short
 * row into a set of flags, and IsLevelValid checks those flags against the level and the player's
 * save. GetNextTip ranks the rows that pass and records its choice in the save's SeenTips, which
 * it keeps ordered from the tip given longest ago to the latest. Utils::playerSave must be set
 * before either of these two is called.
 */
#include "shell/tutorial/TipDefinitions.h"

#include "progress/PlayerSave.h"

namespace Island {
namespace {

using enum TipDefinitions::TipType;

// A row names one value of this and one of Power, so a tip can require at most one feature and one
// power-up.
enum class Feature { None, Whirlpool, Volcano, Whales, Turtles, Orcas };
enum class Power { None, Dynamite, Tornado, Rockets, Magnet };

/// A row of the list. `objectives` has a letter for each objective that the tip suits: Rescue, Valuables, Pirates,
/// Beach, Mountain, Floating. A tip about a power-up needs the player to have seen it.
constexpr TipDefinition Tip(TipDefinitions::TipType type, std::string_view objectives, Feature feature = Feature::None,
                            Power power = Power::None)
{
    // The values below are matched to TipDefinition's fields by position, and nearly all are bool,
    // so two swapped lines would still compile. The letters "RM" set the rescue and mountain flags
    // and leave the other four false; a letter that is not looked up here is silently ignored.
    const auto suits = [objectives](char letter) { return objectives.find(letter) != std::string_view::npos; };
    return {type,
            power != Power::None,
            suits('R'),
            suits('V'),
            suits('P'),
            suits('B'),
            suits('M'),
            suits('F'),
            feature == Feature::Whirlpool,
            feature == Feature::Volcano,
            feature == Feature::Whales,
            feature == Feature::Turtles,
            feature == Feature::Orcas,
            power == Power::Dynamite,
            power == Power::Tornado,
            power == Power::Rockets,
            power == Power::Magnet};
}

/// The order matters: a new player gets the tips from the top down.
constexpr TipDefinition kTips[] = {
    Tip(Core_Shelter1, "R"),
    Tip(PowerUp_Magenet3, "RVPBMF", Feature::Whales, Power::Magnet),
    Tip(Core_Rafts1, "R"),
    Tip(Core_Crates1, "RPBMF"),
    Tip(Core_Shelters2, "RM"),
    Tip(PowerUp_Magenet1, "RM", Feature::None, Power::Magnet),
    Tip(Core_Survivors1, "RBM"),
    Tip(PowerUp_Tornado1, "RPBMF", Feature::None, Power::Tornado),
    Tip(Core_Continue1, "RBMF"),
    Tip(Core_Survivors2, "RBM"),
    Tip(Core_VIPs1, "RVPBMF"),
    Tip(PowerUp_Dynamite1, "RVPBMF", Feature::None, Power::Dynamite),
    Tip(Core_Valuables1, "V"),
    Tip(PowerUp_Dynamite3, "V", Feature::None, Power::Dynamite),
    Tip(PowerUp_Rocket1, "VPF", Feature::None, Power::Rockets),
    Tip(Core_Whirlpools1, "RVPBMF", Feature::Whirlpool),
    Tip(PowerUp_Magenet2, "B", Feature::None, Power::Magnet),
    Tip(Core_Hints1, "RVPBMF"),
    Tip(PowerUp_Tornado2, "RVPBMF", Feature::None, Power::Tornado),
    Tip(Core_Hints2, "RVPBMF"),
    Tip(Core_Pirates1, "P"),
    Tip(Core_Pirates2, "P"),
    Tip(Core_Pirates3, "P"),
    Tip(PowerUp_Dynamite2, "P", Feature::None, Power::Dynamite),
    Tip(Core_Volcanoes1, "RVPBMF", Feature::Volcano),
    Tip(PowerUp_Dynamite4, "RVPBMF", Feature::Volcano, Power::Dynamite),
    Tip(Core_VIPs2, "RVPBMF"),
    Tip(Core_Island1, "RVPBMF"),
    Tip(PowerUp_General1, "RVPBMF", Feature::None, Power::Dynamite),
    Tip(PowerUp_Magenet4, "RVPBMF", Feature::Turtles, Power::Magnet),
    Tip(Core_Orcas1, "RBM", Feature::Orcas),
    Tip(PowerUp_Magenet5, "RVPBMF", Feature::Orcas, Power::Magnet),
};

/// Objectives without a flag of their own (none, endless crates) suit every tip.
bool SuitsObjective(const TipDefinition& tip, Utils::WinCondition objective)
{
    using enum Utils::WinCondition;
    // Both pirate objectives share one flag, so a tip cannot suit one of them without the other.
    switch (objective) {
    case RescueSurvivors: return tip.AllowGameType_RescueSurvivors;
    case GetSurvivorsToLayer: return tip.AllowGameType_Beach;
    case AllFloatingSurvivorsRescued: return tip.AllowGameType_FloatingSurvivors;
    case SurvivePirates:
    case DefeatPirates: return tip.AllowGameType_Pirates;
    case CollectClues: return tip.AllowGameType_Valuables;
    case GetSurvivorsToMountain: return tip.AllowGameType_Mountains;
    default: return true;
    }
}

} // namespace

// Every requirement must hold, and one that the tip does not make passes by itself.
// PowerUp_Magenet4, for example, needs level.Turtles and save.SeenSpecial_Magnet, and its six
// letters let it through for any objective. Some names differ between the two sides: whales are
// read from TrappedSurvivors, and the tornado from SeenSpecial_Shuffle.
bool TipDefinition::IsLevelValid(const LevelDefinition& level) const
{
    const PlayerSave& save = *Utils::playerSave;
    return SuitsObjective(*this, level.WinCondition) && (!RequiredFeature_Whirlpool || level.IsWhirlpoolLevel) &&
           (!RequiredFeature_Volcano || level.Volcano_Allow) && (!RequiredFeature_Whales || level.TrappedSurvivors) &&
           (!RequiredFeature_Turtles || level.Turtles) && (!RequiredFeature_Orcas || level.Orcas) &&
           (!RequiredPowerUp_Dynamite || save.SeenSpecial_Dynamite) &&
           (!RequiredPowerUp_Tornado || save.SeenSpecial_Shuffle) &&
           (!RequiredPowerUp_Rockets || save.SeenSpecial_Rocket) &&
           (!RequiredPowerUp_Magnet || save.SeenSpecial_Magnet);
}

std::span<const TipDefinition> TipDefinitions::TipList()
{
    return kTips;
}

// Returns null when no row has the type. Otherwise the pointer leads into the static list and
// stays good for the whole run.
const TipDefinition* TipDefinitions::GetTip(TipType type)
{
    const auto* tip = std::ranges::find(kTips, type, &TipDefinition::Type);
    return tip == std::end(kTips) ? nullptr : tip;
}

// Returns null, and leaves the save's list as it was, when no tip is valid for the level.
// Otherwise the call counts the tip as given, so calling it just to look ahead would use a tip up.
const TipDefinition* TipDefinitions::GetNextTip(const LevelDefinition& level)
{
    std::vector<TipType>& seen = Utils::playerSave->SeenTips;
    const TipDefinition* last = seen.empty() ? nullptr : GetTip(seen.back());
    const bool followsPowerUpTip = last && last->IsPowerUpTip;
    const auto rank = [&](const TipDefinition& tip) {
        // After a power-up tip another one is only the last resort. Otherwise a tip never given comes first, then the
        // one given longest ago; ties go to the earlier tip of the list.
        const auto place = std::ranges::find(seen, tip.Type);
        // Pairs compare by their first part, then their second, and the lowest wins. After a
        // power-up tip, an ordinary tip at place 5 ranks (false, 5) and beats a power-up tip never
        // given, at (true, -1). After an ordinary tip the first part is false for all, so -1 comes
        // first, then 0, the oldest.
        return std::pair(followsPowerUpTip && tip.IsPowerUpTip, place == seen.end() ? -1 : place - seen.begin());
    };

    const TipDefinition* best = nullptr;
    for (const TipDefinition& tip : kTips) {
        // The strict comparison keeps the earlier row on a tie. Tips never given all share -1,
        // which is what makes the order of the list count.
        if (tip.IsLevelValid(level) && (!best || rank(tip) < rank(*best)))
            best = &tip;
    }
    if (best) {
        // Erasing before appending moves a repeated tip to the end and leaves one entry for it: A,
        // B, C becomes B, C, A when A is given again. best points into kTips, not into seen, so
        // changing the vector does not disturb it.
        std::erase(seen, best->Type);
        seen.push_back(best->Type);
    }
    return best;
}

} // namespace Island
