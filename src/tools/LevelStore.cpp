/*
 * Edits the stored level packs, exports them as JSON, and prints the core levels as a table.
 * Inserting and removing keep the numbers of a group without gaps by shifting the levels that
 * follow, and both put levels back through Store. The export writes the packs first and the list
 * of their names last. The table is built row by row from small column helpers, and is both logged
 * in blocks and returned.
 */
#include "tools/LevelStore.h"

#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "foundation/util/TextUtils.h"
#include "level/rules/LevelDefinitions.h"

namespace Island::LevelDefinitions {
namespace {

namespace fs = std::filesystem;
using enum Utils::WinCondition;

constexpr int kRowsPerLogBlock = 50;
/// The table pads level numbers to this many digits.
constexpr int kNumberWidth = 4;
/// Survivors that arrive later on a level that spawns them: the table's second target.
constexpr int kSpawnedSurvivorAllowance = 3;

// The pack is chosen by the level's own group and number, so a new number has to be set before the
// call.
void Store(const LevelPtr& level)
{
    GetLevelPack(level->LevelGroup, level->LevelNumber, true)->AddLevel(level);
}

std::string KindColumn(const LevelDefinition& level)
{
    std::string kind;
    switch (level.WinCondition) {
    case CollectClues: kind = level.MovingCrates_Allow ? "VALUABLE (M)" : "VALUABLE"; break;
    case DefeatPirates: kind = "PIRATES"; break;
    case AllFloatingSurvivorsRescued: kind = "FLOATING"; break;
    case GetSurvivorsToLayer: kind = "BEACH"; break;
    case GetSurvivorsToMountain: kind = "MOUNTAIN"; break;
    default:
        // Trapped survivors outrank the objective here, but not in the cases above. A rescue level
        // with trapped survivors and turtles reads "WHALES (W) (T)", and a pirate level with
        // trapped survivors reads "PIRATES (W)".
        kind = level.TrappedSurvivors                  ? "WHALES"
               : level.WinCondition == RescueSurvivors ? "RESCUE"
               : level.IsWhirlpoolLevel                ? "WHIRLPOOL"
                                                       : "UNKNOWN";
    }
    const std::pair<bool, const char*> marks[] = {
        {level.TrappedSurvivors, " (W)"}, {level.Turtles, " (T)"}, {level.Orcas, " (O)"}};
    for (const auto& [present, mark] : marks)
        if (present)
            kind += mark;
    return kind;
}

// Two columns for survivors, then two for clues; the pair that does not apply is zero. A survivor
// target of 10 on a level that spawns gives 10, 13, 0, 0, and a clue target of 5 with moving
// crates gives 0, 0, 5, 6.
std::array<int, 4> TargetColumns(const LevelDefinition& level)
{
    const int target = level.WinConditionSurvivorValue;
    if (level.WinCondition == CollectClues)
        return {0, 0, target, level.MovingCrates_Allow ? target + 1 : target};
    const bool spawns = level.Survivors_SpawnRate != SurvivorSpawnRate::None;
    return {target, spawns ? target + kSpawnedSurvivorAllowance : target, 0, 0};
}

std::string TableRow(const LevelDefinition& level)
{
    std::vector<std::string> columns = {
        Utils::ZeroPadInt(level.LevelNumber, kNumberWidth),
        level.HardLevel ? "T" : "F",
        KindColumn(level),
        std::to_string(level.WinPercentage),
        std::to_string(level.WinPercentagePlus1),
        std::to_string(level.WinPercentagePlus2),
        std::to_string(level.WinPercentagePlus3),
        Strings::FormatNumber(level.AverageTurns),
        Strings::FormatNumber(level.AverageDistanceFromGoal),
    };
    for (const int target : TargetColumns(level))
        columns.push_back(std::to_string(target));
    // Last, because it is optional: the thirteen columns before it keep their positions.
    if (level.TutorialType != GameState::TutorialType::None)
        columns.push_back(EnumName(level.TutorialType));
    return Strings::Join(columns, "\t") + "\n";
}

} // namespace

void AddLevelToDefinitionList(LevelPtr level)
{
    if (level)
        Store(level);
}

void InsertLevelToDefinitionList(LevelPtr level)
{
    if (!level)
        return;
    // Read before the loop, which moves the pointer away.
    const int group = level->LevelGroup;
    int number = level->LevelNumber;
    for (LevelPtr current = std::move(level); current;) {
        // Fetched before Store puts the current level under this number. Inserting at 5 with 5 and
        // 6 taken and 7 free, the old 5 becomes 6, the old 6 becomes 7, and the loop ends there.
        LevelPtr displaced = GetRules(group, number);
        if (displaced)
            displaced->LevelNumber = ++number;
        Store(current);
        current = std::move(displaced);
    }
}

void RemoveLevelFromDefinitionList(int group, int levelNumber, bool shuffleLevels)
{
    // The deletion happens inside this condition, so it takes place even when shuffleLevels is
    // false; the number then stays empty.
    if (group < 0 || levelNumber < 0 || !DeleteLevel(group, levelNumber) || !shuffleLevels)
        return;
    // Moves each following level down by one until a number is missing. After removing 5 from 4 to
    // 7, 6 becomes 5 and 7 becomes 6; levels beyond an older gap keep their numbers.
    for (int number = levelNumber + 1;; ++number) {
        const LevelPtr following = GetRules(group, number);
        if (!following)
            return;
        following->LevelNumber = number - 1;
        Store(following);
        DeleteLevel(group, number);
    }
}

// Returns false with the message in failure if a write throws; files written before that stay. On
// success failure is not touched.
bool SaveLevelsToJsonFile(const fs::path& folder, std::string& failure)
{
    std::optional<LevelPackFileNameList>& names = LevelPackFileNames();
    // Starts the shared list of names afresh, so names from an earlier export do not linger.
    names.emplace();
    Utils::Log("Exporting Levels to Json");
    try {
        for (const auto& pack : AllLevelPacks()) {
            const std::string name = GetPackFileName(pack->LevelGroup, pack->FirstLevelNumber, "");
            Files::WriteAtomically(folder / (name + ".json"), pack->ToDocument());
            names->AllFileNames.push_back(name);
        }
        // Written after the packs, so that the list on disk is not replaced when one of them
        // fails.
        if (!names->AllFileNames.empty())
            Files::WriteAtomically(folder / fmt::format("{}.json", levelsFileName_List), ToJson(*names) + "\n");
        return true;
    } catch (const std::exception& error) {
        failure = error.what();
        Log(failure);
        return false;
    }
}

bool SaveLevelsToJsonFile(std::string& failure)
{
    return SaveLevelsToJsonFile(GetExportLocation(), failure);
}

std::vector<std::string> OutputLevelList()
{
    std::vector<LevelPtr> levels;
    for (const auto& pack : AllLevelPacks())
        if (pack->LevelGroup == kCoreGroup)
            std::ranges::copy(pack->Levels(), std::back_inserter(levels));
    // Sorted across packs, so the table does not depend on the order in which the packs are kept.
    std::ranges::stable_sort(levels, {}, &LevelDefinition::LevelNumber);

    std::vector<std::string> rows;
    std::string block;
    for (const LevelPtr& level : levels) {
        block += rows.emplace_back(TableRow(*level));
        // Logs and empties the block after every fiftieth row. With 120 levels that makes blocks
        // of 50 and 50, and the last 20 rows are logged after the loop.
        if (std::ssize(rows) % kRowsPerLogBlock == 0)
            Utils::Log(std::exchange(block, {}));
    }
    Utils::Log(block);
    return rows;
}

} // namespace Island::LevelDefinitions
