/*
 * Reads the island's stages from resource files and repairs them before use. Text passes from
 * ReadResource through the parser to Repair, which drops misplaced cells and clears unknown
 * values, reporting what it changed. The loaders catch failures and return an empty optional, so
 * that callers can fall back to another stage. RequireReadableFiles is the strict counterpart: it
 * goes through the same files and lets a failure out as an exception.
 */
#include "island_catalogue/IslandStages.h"

#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "foundation/Utils.h"
#include "foundation/util/GameFiles.h"
#include "services/KestruneUtils.h"

#include <functional>

namespace Common::HomeIslandDefinitions {
namespace {

constexpr const char* kTitleScreenFile = "IslandTitleScreen_Json";

// Stage 3 gives "Island_Stage_3", which ReadResource turns into "island/Island_Stage_3.json".
std::string StageFile(int stage)
{
    return fmt::format("Island_Stage_{}", stage);
}

std::optional<std::string> ReadResource(std::string_view file, std::string_view extension)
{
    return Assets::ReadText(fmt::format("island/{}.{}", file, extension));
}

std::string ReadRequiredResource(std::string_view file, std::string_view extension)
{
    std::optional<std::string> text = ReadResource(file, extension);
    if (!text)
        throw std::runtime_error(fmt::format("{} is missing", file));
    return std::move(*text);
}

void ReportProblem(std::string_view problem)
{
    KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("HomeIslandDefinitions.LoadFromJson: {}", problem));
}

bool IsOnGrid(Pair cell)
{
    return cell.X >= 0 && cell.X < kIslandGridSize && cell.Y >= 0 && cell.Y < kIslandGridSize;
}

template <class Enum>
void ClearIfUnknown(Enum& value, Pair cell)
{
    // A number from a file can be cast to an enum without being one of its members. The cell is
    // kept and just this field becomes None.
    if (IsEnumMember(value))
        return;
    ReportProblem(fmt::format("unknown {} {} at {}", EnumTableOf<Enum>().TypeName(), value, cell.ToString()));
    value = Enum::None;
}

bool IsPlainWater(const HomeIslandTileDefinition& tile)
{
    // Runs before unknown values are cleared, so a cell beyond the grid with an unknown type is
    // dropped rather than turned into plain water.
    return IsBeyondGrid(tile.Location) && tile.TypeID > 0 && tile.TypeID <= kShallowestWater &&
           tile.PathType == PathType::None && tile.TileType == TileType::None && tile.TileDetail == TileDetail::None;
}

void Repair(HomeIslandDefinition& stage)
{
    // Cells off the grid go first, so the loop below checks just those that remain. Three stray
    // cells make one report with the count 3.
    const auto dropped = std::erase_if(stage.IslandTiles, [](const auto& tile) { return !IsOnGrid(tile.Location); });
    if (dropped > 0)
        ReportProblem(fmt::format("stage {} has {} cells off the grid", stage.StageNumber, dropped));
    const auto spoilt = std::erase_if(stage.SeaBeyondGrid, [](const auto& tile) { return !IsPlainWater(tile); });
    if (spoilt > 0)
        ReportProblem(
            fmt::format("stage {} has {} cells beyond the grid that are not its sea", stage.StageNumber, spoilt));
    for (HomeIslandTileDefinition& tile : stage.IslandTiles) {
        ClearIfUnknown(tile.PathType, tile.Location);
        ClearIfUnknown(tile.TileType, tile.Location);
        ClearIfUnknown(tile.TileDetail, tile.Location);
    }
}

/// Throws, naming the file, for one that cannot be read.
void RequireReadable(std::string_view file, const std::function<void(std::string_view)>& read)
{
    Utils::RequireGameFile(fmt::format("island/{}.json", file), "island stages", read);
}

} // namespace

void RequireReadableFiles()
{
    RequireReadable(kTitleScreenFile, [](std::string_view text) { FromJson<HomeIslandDefinitionExport>(text); });
    // Stages go up from 0 without a gap; a stage beyond the last is shown as the last, as it is meant to be.
    const auto readStage = [](std::string_view text) { ReadStageDocument(text); };
    // Stage 0 is required outright. The later ones are probed until the first missing number, so a
    // file after a gap would not be checked.
    RequireReadable(StageFile(0), readStage);
    for (int stage = 1; ReadResource(StageFile(stage), "json"); ++stage)
        RequireReadable(StageFile(stage), readStage);
}

bool IsBeyondGrid(Pair cell)
{
    // The sea lies north and south of the grid, not east or west: y runs from the grid size up
    // through the extra rows, or from -1 down through as many.
    const bool north = cell.Y >= kIslandGridSize && cell.Y < kIslandGridSize + kSeaRowsBeyondGrid;
    const bool south = cell.Y < 0 && cell.Y >= -kSeaRowsBeyondGrid;
    return cell.X >= 0 && cell.X < kIslandGridSize && (north || south);
}

std::optional<HomeIslandDefinition> GetIslandDefinition(int stageNumber)
{
    do {
        // A missing or unreadable stage gives way to the one below: if the last is 10, a request
        // for 12 tries 12, 11 and then 10. The test comes after the first try, so stage 0 can be
        // asked for directly.
        if (auto stage = LoadStageFromJson(StageFile(stageNumber)))
            return stage;
    } while (--stageNumber > 0);
    return std::nullopt;
}

std::optional<HomeIslandDefinition> GetIslandDefinitionForTitleScreen()
{
    auto stages = LoadFromJson(kTitleScreenFile);
    // A title file that is missing, unreadable or without stages falls back to stage 0.
    if (!stages || stages->empty())
        return GetIslandDefinition(0);
    return std::move(stages->front());
}

HomeIslandDefinition ReadStageDocument(std::string_view text)
{
    // Throws on text that cannot be parsed; LoadStageFromJson catches that, while the strict check
    // passes it on.
    auto stage = FromJson<HomeIslandDefinition>(text);
    Repair(stage);
    return stage;
}

std::optional<HomeIslandDefinition> LoadStageFromJson(std::string_view file)
{
    try {
        const std::optional<std::string> text = ReadResource(file, "json");
        // A missing file is not reported here, because GetIslandDefinition asks for stages beyond
        // the last as a matter of course. In LoadFromJson a missing file throws and is reported.
        if (!text || text->empty())
            return std::nullopt;
        return ReadStageDocument(*text);
    } catch (const std::exception& failure) {
        ReportProblem(failure.what());
        return std::nullopt;
    }
}

std::optional<std::vector<HomeIslandDefinition>> LoadFromJson(std::string_view file)
{
    try {
        auto stages = FromJson<HomeIslandDefinitionExport>(ReadRequiredResource(file, "json")).HomeIsland;
        std::ranges::for_each(stages, Repair);
        return stages;
    } catch (const std::exception& failure) {
        ReportProblem(failure.what());
        return std::nullopt;
    }
}

std::optional<std::vector<HomeIslandDefinition>> LoadFromXML(std::string_view file)
{
    try {
        auto stages = FromXml<SerializableList<HomeIslandDefinition>>(ReadRequiredResource(file, "xml"));
        std::ranges::for_each(stages, Repair);
        return stages;
    } catch (const std::exception& failure) {
        // Read failures go to the log here instead of the crash report, though Repair still
        // reports what it changes in the usual way.
        Utils::Log(failure.what());
        return std::nullopt;
    }
}

} // namespace Common::HomeIslandDefinitions
