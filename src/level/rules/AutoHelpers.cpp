/*
 * Sets the spawn heights, pirate delays, spare survivors and extra turns for the level in Rules.
 * ApplyAutoHelpers picks a Help row from the level number, the losses in a row and the last win,
 * then writes it to the shared variables of GameRules. It has to run once Rules and
 * IsDailyChallengeLevel are set, and before GameState::Reset, which adds RULE_EXTRATURNS to the
 * turn limit.
 */
#include "level/rules/GameRules.h"
#include "progress/PlayerSave.h"

namespace Island::GameRules {
namespace {

/// How much easier a level is made. Survivors who arrive on higher water are nearer to land.
struct Help {
    int LowestSpawn;
    int HighestSpawn;
    int PirateCooldown;
    int PirateFirstAppear;
};
constexpr Help kNoHelp{1, 1, 0, 0};
constexpr Help kMediumHelp{1, 2, 0, 2};
constexpr Help kStrongHelp{2, 2, 1, 1};

constexpr int kLastOpeningLevel = 10;
constexpr int kExtraSurvivors = 3;

/// The losses in a row after which a pirate level gives each kind of help.
struct PirateLosses {
    int Medium;
    int Strong;
};
constexpr int kLastEarlyPirateLevel = 100;
constexpr PirateLosses kEarlyPirateLosses{2, 5};
constexpr PirateLosses kLatePirateLosses{5, 10};

constexpr int kMediumHelpHours = 20;
constexpr int kStrongHelpHours = 70;

struct ExtraTurns {
    int UpToWinPercentage;
    int Veteran;
    int Newcomer;
};
// Must stay sorted by percentage, since the rows are found by binary search.
constexpr ExtraTurns kDailyExtraTurns[] = {{32, 4, 6}, {48, 3, 5}, {64, 2, 4}, {80, 0, 2}};

/// The windows lie ahead of the clock, so any win in the past gives medium help.
const Help& HelpByLastWin()
{
    const DateTime won = Utils::playerSave->Stat_LastTimeCoreLevelWon;
    const DateTime now = DateTime::UtcNow();
    if (won < now.AddHours(kMediumHelpHours))
        return kMediumHelp;
    return won < now.AddHours(kStrongHelpHours) ? kStrongHelp : kNoHelp;
}

// The first rule that fits wins: other than core levels get nothing, levels 1 to 10 get strong
// help even without a loss, and later ones need at least one loss.
const Help& ChooseHelp()
{
    if (!IsCoreLevel())
        return kNoHelp;
    if (Rules->LevelNumber <= kLastOpeningLevel)
        return kStrongHelp;
    const int losses = Utils::playerSave->Stat_ConsecutiveLosses;
    if (losses <= 0)
        return kNoHelp;
    if (Rules->WinCondition == Utils::WinCondition::DefeatPirates) {
        const PirateLosses needed =
            Rules->LevelNumber <= kLastEarlyPirateLevel ? kEarlyPirateLosses : kLatePirateLosses;
        // On pirate level 60, 2 losses give medium help and 5 give strong; from level 101 it takes
        // 5 and 10. With fewer losses the last win decides, as on other levels.
        if (losses >= needed.Medium)
            return losses >= needed.Strong ? kStrongHelp : kMediumHelp;
    }
    return HelpByLastWin();
}

int DailyChallengeExtraTurns()
{
    // Finds the first row whose bound is not below the win percentage: 40 lands on the row of 48,
    // which gives a veteran 3 turns and a newcomer 5. Above 80 there is no row and the extra is 0.
    const auto* row =
        std::ranges::lower_bound(kDailyExtraTurns, Rules->WinPercentage, {}, &ExtraTurns::UpToWinPercentage);
    const int extra = row == std::end(kDailyExtraTurns) ? 0 : IsVeteranPlayer() ? row->Veteran : row->Newcomer;
    const int limit = Rules->GameModeValue + extra;
    const bool looksRound = limit % 2 == 0 || limit % 5 == 0;
    // A limit that is neither even nor a multiple of 5 gets one more turn: 20 and 3 make 23, so
    // the extra becomes 4 and the limit 24. This holds for an extra of 0 too.
    return looksRound ? extra : extra + 1;
}

} // namespace

void ApplyAutoHelpers()
{
    const Help& help = ChooseHelp();
    // Where nothing lower drops in, survivors can only appear on the highest water.
    const bool isHighBoard = Rules->TileDropInType == Utils::TileDropInType::Tiles_3_6;
    std::tie(LAYERID_MINSURVIVORSTARTINGSPAWN, LAYERID_MAXSURVIVORSTARTINGSPAWN) = GetStartingSpawnHeights(*Rules);
    LAYERID_MINSURVIVORSPAWN = isHighBoard ? LAYERID_MAXWATERLEVEL : help.LowestSpawn;
    LAYERID_MAXSURVIVORSPAWN = isHighBoard ? LAYERID_MAXWATERLEVEL : help.HighestSpawn;
    PIRATE_EXTRACOOLDOWN = help.PirateCooldown;
    PIRATE_EXTRAFIRSTAPPEAR = help.PirateFirstAppear;

    // Levels 1 to 9 allow 4 extra survivors; level 10 still has strong help but allows 3.
    const bool isOpening = IsCoreLevel() && Rules->LevelNumber < kLastOpeningLevel;
    RULE_NUMBEROFEXTRASURVIVORSALLOWED = isOpening ? kExtraSurvivors + 1 : kExtraSurvivors;
    RULE_EXTRATURNS = IsDailyChallengeLevel && GameMode() == Utils::GameMode::Turns ? DailyChallengeExtraTurns() : 0;
}

std::pair<int, int> GetStartingSpawnHeights(const LevelDefinition& level)
{
    // Reads the level passed in, not Rules, so it also answers for a level that is not in play.
    if (level.TileDropInType == Utils::TileDropInType::Tiles_3_6)
        return {LAYERID_MAXWATERLEVEL, LAYERID_MAXWATERLEVEL};
    return {LAYERID_MINWATERLEVEL, LAYERID_MINWATERLEVEL + 1};
}

} // namespace Island::GameRules
