#include "shell/tutorial/TipDefinitions.h"

#include "progress/PlayerSave.h"

namespace Island {
namespace {

using enum TipDefinitions::TipType;

constexpr TipDefinition kTips[] = {
    {Core_Shelter1, "R"},
    {PowerUp_Magenet3, "RVPBMF", &LevelDefinition::TrappedSurvivors, &PlayerSave::SeenSpecial_Magnet},
    {Core_Rafts1, "R"},
    {Core_Crates1, "RPBMF"},
    {Core_Shelters2, "RM"},
    {PowerUp_Magenet1, "RM", nullptr, &PlayerSave::SeenSpecial_Magnet},
    {Core_Survivors1, "RBM"},
    {PowerUp_Tornado1, "RPBMF", nullptr, &PlayerSave::SeenSpecial_Shuffle},
    {Core_Continue1, "RBMF"},
    {Core_Survivors2, "RBM"},
    {Core_VIPs1, "RVPBMF"},
    {PowerUp_Dynamite1, "RVPBMF", nullptr, &PlayerSave::SeenSpecial_Dynamite},
    {Core_Valuables1, "V"},
    {PowerUp_Dynamite3, "V", nullptr, &PlayerSave::SeenSpecial_Dynamite},
    {PowerUp_Rocket1, "VPF", nullptr, &PlayerSave::SeenSpecial_Rocket},
    {Core_Whirlpools1, "RVPBMF", &LevelDefinition::IsWhirlpoolLevel},
    {PowerUp_Magenet2, "B", nullptr, &PlayerSave::SeenSpecial_Magnet},
    {Core_Hints1, "RVPBMF"},
    {PowerUp_Tornado2, "RVPBMF", nullptr, &PlayerSave::SeenSpecial_Shuffle},
    {Core_Hints2, "RVPBMF"},
    {Core_Pirates1, "P"},
    {Core_Pirates2, "P"},
    {Core_Pirates3, "P"},
    {PowerUp_Dynamite2, "P", nullptr, &PlayerSave::SeenSpecial_Dynamite},
    {Core_Volcanoes1, "RVPBMF", &LevelDefinition::Volcano_Allow},
    {PowerUp_Dynamite4, "RVPBMF", &LevelDefinition::Volcano_Allow, &PlayerSave::SeenSpecial_Dynamite},
    {Core_VIPs2, "RVPBMF"},
    {Core_Island1, "RVPBMF"},
    {PowerUp_General1, "RVPBMF", nullptr, &PlayerSave::SeenSpecial_Dynamite},
    {PowerUp_Magenet4, "RVPBMF", &LevelDefinition::Turtles, &PlayerSave::SeenSpecial_Magnet},
    {Core_Orcas1, "RBM", &LevelDefinition::Orcas},
    {PowerUp_Magenet5, "RVPBMF", &LevelDefinition::Orcas, &PlayerSave::SeenSpecial_Magnet},
};

/// None for an objective that any tip suits.
std::optional<char> LetterOf(Utils::WinCondition objective)
{
    using enum Utils::WinCondition;
    switch (objective) {
    case RescueSurvivors: return 'R';
    case CollectClues: return 'V';
    case SurvivePirates:
    case DefeatPirates: return 'P';
    case GetSurvivorsToLayer: return 'B';
    case GetSurvivorsToMountain: return 'M';
    case AllFloatingSurvivorsRescued: return 'F';
    default: return std::nullopt;
    }
}

} // namespace

bool TipDefinition::IsLevelValid(const LevelDefinition& level) const
{
    const std::optional<char> letter = LetterOf(level.WinCondition);
    return (!letter || AllowedGameTypes.find(*letter) != std::string_view::npos) &&
           (!RequiredFeature || level.*RequiredFeature) && (!RequiredPowerUp || *Utils::playerSave.*RequiredPowerUp);
}

std::span<const TipDefinition> TipDefinitions::TipList()
{
    return kTips;
}

const TipDefinition* TipDefinitions::GetTip(TipType type)
{
    const auto* tip = std::ranges::find(kTips, type, &TipDefinition::Type);
    return tip == std::end(kTips) ? nullptr : tip;
}

const TipDefinition* TipDefinitions::GetNextTip(const LevelDefinition& level)
{
    std::vector<TipType>& seen = Utils::playerSave->SeenTips;
    const TipDefinition* last = seen.empty() ? nullptr : GetTip(seen.back());
    const bool followsPowerUpTip = last && last->IsPowerUpTip();
    const auto rank = [&](const TipDefinition& tip) {
        const auto place = std::ranges::find(seen, tip.Type);
        return std::pair(followsPowerUpTip && tip.IsPowerUpTip(), place == seen.end() ? -1 : place - seen.begin());
    };

    const TipDefinition* best = nullptr;
    for (const TipDefinition& tip : kTips) {
        if (tip.IsLevelValid(level) && (!best || rank(tip) < rank(*best)))
            best = &tip;
    }
    if (best) {
        std::erase(seen, best->Type);
        seen.push_back(best->Type);
    }
    return best;
}

} // namespace Island
