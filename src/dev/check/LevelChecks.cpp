/*
 * Checks the level packs from three sides: that the files listed can be read and bear the right
 * names, that numbers run on within each group, and that each level is free of faults and has its
 * texts and icons. The last two are asked for through the GameRules globals, which are pointed at
 * one level after another and reset afterwards.
 */
#include "dev/check/Checks.h"
#include "engine/render/Sprite.h"
#include "level/rules/GameRules.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/LevelFaults.h"
#include "level/rules/TestLevels.h"

#include <set>

namespace Dev {
namespace {

using namespace Island;
using namespace LevelDefinitions;

std::vector<LevelPtr> EveryLevel()
{
    // Comes before the packs are read, so that what it adds is among them.
    AddTestLevels();
    std::vector<LevelPtr> levels;
    for (const auto& pack : AllLevelPacks())
        std::ranges::copy(pack->Levels(), std::back_inserter(levels));
    return levels;
}

/// Calls `ask` with each level as the level in play, as itself and as a daily challenge.
void WithEachLevelInPlay(void (*ask)())
{
    const LevelPtr before = GameRules::Rules;
    for (const LevelPtr& level : EveryLevel()) {
        GameRules::Rules = level;
        // The order leaves the daily flag false once the levels are done. The level in play is put
        // back separately below.
        for (const bool isDaily : {true, false}) {
            GameRules::IsDailyChallengeLevel = isDaily;
            ask();
        }
    }
    GameRules::Rules = before;
}

void CheckFileList(Problems& problems)
{
    const auto& list = LevelPackFileNames();
    if (!list)
        return problems.Add("{} cannot be read", levelsFileName_List);
    for (const std::string& name : list->AllFileNames) {
        // Each listed file is loaded afresh, and its name is compared with the one built from the
        // group and first number found inside.
        const auto pack = LoadLevelPack(name);
        if (!pack)
            problems.Add("{} cannot be read", name);
        else if (name != GetPackFileName(pack->LevelGroup, pack->FirstLevelNumber, ""))
            problems.Add("{} holds other levels than its name says", name);
    }
}

} // namespace

void CheckLevelPacks(Problems& problems)
{
    CheckFileList(problems);
    std::map<int, std::set<int>> numbersByGroup;
    for (const LevelPtr& level : EveryLevel()) {
        // A lookup by group and number yields one level, so if two claim the same pair, at least
        // one of them is not what comes back.
        if (GetRules(level->LevelGroup, level->LevelNumber) != level)
            problems.Add("Level {} {} is in the wrong slot, or there twice", level->LevelGroup, level->LevelNumber);
        if (!IsPreviewLevel(level->LevelNumber))
            numbersByGroup[level->LevelGroup].insert(level->LevelNumber);
    }
    for (const auto& [group, numbers] : numbersByGroup) {
        // Events name the levels that they draw from, so theirs may start anywhere.
        int expected = group == kEventGroup ? *numbers.begin() : 1;
        // The set is in ascending order. With 1, 2 and 5, the pass at 5 still expects 3, reports 3
        // to 4 as missing, and goes on from 6.
        for (const int number : numbers) {
            if (number != expected)
                problems.Add("Group {} lacks levels {} to {}", group, expected, number - 1);
            expected = number + 1;
        }
    }
}

void CheckLevels(Problems& problems)
{
    for (const LevelPtr& level : EveryLevel())
        for (const std::string& fault : FindLevelFaults(*level))
            problems.Add("Level {} {}: {}", level->LevelGroup, level->LevelNumber, fault);
}

void CheckObjectiveTexts(Problems&)
{
    // The results are dropped; looking the texts up is the test.
    WithEachLevelInPlay([] {
        GameRules::GetObjective();
        GameRules::GetAlerts();
        GameRules::GetLimits();
    });
}

void CheckObjectiveIcons(Problems&)
{
    WithEachLevelInPlay([] {
        // Made anew on each call, because a lambda passed as a plain function pointer cannot
        // capture one from outside.
        const SpriteCollection icons("SC_UI");
        icons.Require(GameRules::GetObjectiveSprite());
        icons.Require(GameRules::GetAlertSprite());
        icons.Require(GameRules::GetLimitSprite());
    });
}

} // namespace Dev
