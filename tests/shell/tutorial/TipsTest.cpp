/*
 * Checks which tip a level gets next, given its objective, its features and what the player has
 * seen. GetNextTip also records its choice in Utils::playerSave->SeenTips, so the order of calls
 * matters: each answer depends on the ones before it.
 */
#include "progress/PlayerSave.h"
#include "shell/tutorial/TipDefinitions.h"
#include "support/Testing.h"

namespace Island {
namespace {

using enum TipDefinitions::TipType;
using TipDefinitions::TipType;
using Utils::WinCondition;

LevelDefinition LevelOf(WinCondition objective)
{
    LevelDefinition level;
    level.WinCondition = objective;
    return level;
}

// Asks for up to count tips in a row, each call moving the seen list on, and stops early if no tip
// fits.
std::vector<TipType> NextTips(const LevelDefinition& level, int count)
{
    std::vector<TipType> tips;
    for (int i = 0; i < count; ++i) {
        const TipDefinition* tip = TipDefinitions::GetNextTip(level);
        if (!tip)
            break;
        tips.push_back(tip->Type);
    }
    return tips;
}

TEST(Tips, ANewPlayerGetsTheSuitableTipsInListOrderAndThenInTheOrderFirstShown)
{
    const LevelDefinition rescue = LevelOf(WinCondition::RescueSurvivors);
    const std::vector<TipType> first{Core_Shelter1,   Core_Rafts1,    Core_Crates1,    Core_Shelters2,
                                     Core_Survivors1, Core_Continue1, Core_Survivors2, Core_VIPs1,
                                     Core_Hints1,     Core_Hints2,    Core_VIPs2,      Core_Island1};
    EXPECT_EQ(NextTips(rescue, 12), first);
    // With all twelve seen, the one shown longest ago comes next and moves to the end, so the
    // second round repeats the first. The list still holds twelve entries after 24 calls, not 24.
    EXPECT_EQ(NextTips(rescue, 12), first);
    EXPECT_EQ(Utils::playerSave->SeenTips, first);

    // Valuables: whirlpool advice only where there is a whirlpool.
    LevelDefinition clues = LevelOf(WinCondition::CollectClues);
    // Core_Valuables1 is new to this player and goes first. After it comes the fitting tip seen
    // longest ago, Core_VIPs1, because those shown earlier do not suit this objective.
    EXPECT_EQ(NextTips(clues, 2), (std::vector{Core_Valuables1, Core_VIPs1}));
    clues.IsWhirlpoolLevel = true;
    EXPECT_EQ(NextTips(clues, 1), (std::vector{Core_Whirlpools1}));
}

TEST(Tips, PowerUpTipsWaitForThePowerUpAndDoNotComeTwiceRunning)
{
    PlayerSave& save = *Utils::playerSave;
    const LevelDefinition rescue = LevelOf(WinCondition::RescueSurvivors);
    save.SeenSpecial_Magnet = true;
    save.SeenTips = {Core_Shelter1, Core_Rafts1, Core_Crates1, Core_Shelters2};
    // The last tip seen was an ordinary one, so a power-up tip may come, and it goes ahead of the
    // unseen Core_Survivors1.
    EXPECT_EQ(TipDefinitions::GetNextTip(rescue)->Type, PowerUp_Magenet1);

    // The shuffle was seen too, but after a power-up tip an ordinary one is given while one fits.
    save.SeenSpecial_Shuffle = true;
    EXPECT_EQ(TipDefinitions::GetNextTip(rescue)->Type, Core_Survivors1);
    EXPECT_EQ(TipDefinitions::GetNextTip(rescue)->Type, PowerUp_Tornado1);

    EXPECT_EQ(TipDefinitions::GetNextTip(rescue)->Type, Core_Continue1);

    // Once every ordinary tip has been given, the one given longest ago beats an unseen power-up tip that would
    // follow another.
    save.SeenTips.clear();
    // Filling the list in definition order makes Core_Shelter1 the oldest entry, and the power-up
    // tip added after the loop makes the latest one a power-up tip.
    for (const TipDefinition& tip : TipDefinitions::TipList()) {
        if (!tip.IsPowerUpTip && tip.IsLevelValid(rescue))
            save.SeenTips.push_back(tip.Type);
    }
    save.SeenTips.push_back(PowerUp_Magenet1);
    EXPECT_EQ(TipDefinitions::GetNextTip(rescue)->Type, Core_Shelter1);
    // Giving a tip again moves its entry rather than adding a second, which keeps the list in
    // order of last showing.
    EXPECT_EQ(std::ranges::count(save.SeenTips, Core_Shelter1), 1);
    EXPECT_EQ(save.SeenTips.back(), Core_Shelter1);
}

TEST(Tips, ObjectivesAndFeaturesDecideWhichTipsFit)
{
    struct Case {
        TipType Tip;
        WinCondition Objective;
        bool Fits;
    };
    const Case cases[] = {
        {Core_Shelter1, WinCondition::RescueSurvivors, true},
        {Core_Shelter1, WinCondition::CollectClues, false},
        {Core_Pirates1, WinCondition::DefeatPirates, true},
        {Core_Pirates1, WinCondition::SurvivePirates, true},
        {Core_Pirates1, WinCondition::RescueSurvivors, false},
        {Core_Shelter1, WinCondition::EndlessCrates, true},
        {Core_Continue1, WinCondition::AllFloatingSurvivorsRescued, true},
        {Core_Shelters2, WinCondition::GetSurvivorsToMountain, true},
        {Core_Shelters2, WinCondition::GetSurvivorsToLayer, false},
    };
    // IsLevelValid is asked directly, so these cases leave the seen list out of the matter.
    for (const Case& c : cases)
        EXPECT_EQ(TipDefinitions::GetTip(c.Tip)->IsLevelValid(LevelOf(c.Objective)), c.Fits) << EnumName(c.Tip);

    LevelDefinition orcas = LevelOf(WinCondition::RescueSurvivors);
    const TipDefinition& orcaTip = *TipDefinitions::GetTip(PowerUp_Magenet5);
    Utils::playerSave->SeenSpecial_Magnet = true;
    EXPECT_FALSE(orcaTip.IsLevelValid(orcas));
    orcas.Orcas = true;
    EXPECT_TRUE(orcaTip.IsLevelValid(orcas));
    // The level is unchanged and still has orcas; the save alone turns the answer, so both
    // conditions are needed.
    Utils::playerSave->SeenSpecial_Magnet = false;
    EXPECT_FALSE(orcaTip.IsLevelValid(orcas));
}

} // namespace
} // namespace Island
