/*
 * Keeps the level catalogue in one optional that is filled at first use and emptied by Unload.
 * Loading reads the list of packs, then each pack that it names, and last notes which early core
 * level carries which tutorial. A pack that fails is left out, and the first failure is kept for
 * RequireReadableFiles to throw. Lookups go through TheCatalogue, so whichever comes first
 * triggers the load, and they search the packs in list order.
 */
#include "level/rules/LevelDefinitions.h"

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"

namespace Island::LevelDefinitions {
namespace {

using GameState::TutorialType;

/// Whatever has a tutorial is introduced by this core level.
constexpr int kLastUnlockLevel = 50;

struct Catalogue {
    std::optional<LevelPackFileNameList> FileNames;
    std::vector<std::shared_ptr<LevelPack>> Packs;
    SerializableDictionary<std::string, LevelPtr> OldLibrary;
    // Where several of the first fifty core levels carry the same tutorial, the highest number
    // stands, because they are written in ascending order. Levels without a tutorial share the
    // entry for None.
    std::map<TutorialType, int> TutorialLevels;
    /// The first of the game's own level files that could not be read, and why.
    std::string Unreadable;
};

// The accessors below hand out references into this object, so none of them may be kept across
// Unload.
std::optional<Catalogue> loaded;

/// Throws for a file that is missing.
std::string ReadResource(std::string_view name, std::string_view extension)
{
    const std::string file = fmt::format("levels/{}{}", name, extension);
    auto text = Assets::ReadText(file);
    if (!text)
        throw DocumentError(file + " is missing");
    return std::move(*text);
}

/// Nothing for a file that is empty, missing or unreadable, and then `failure` says why.
template <class Record>
std::optional<Record> ReadJsonResource(std::string_view name, std::string_view operation, std::string& failure)
{
    const std::string file = fmt::format("levels/{}.json", name);
    try {
        if (const std::string text = ReadResource(name, ".json"); !text.empty())
            return FromJson<Record>(text);
        // An empty file is not an exception, so it sets the failure without a crash report
        // message.
        failure = file + " is empty";
    } catch (const DocumentError& error) {
        KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("LevelDefinitions.{}: {}", operation, error.what()));
        // The exception does not tell the two cases apart, so the file is read once more: if that
        // works, its content was at fault.
        failure = file + (Assets::ReadText(file) ? " cannot be read" : " is missing");
    }
    return std::nullopt;
}

template <class Record>
std::optional<Record> ReadJsonResource(std::string_view name, std::string_view operation)
{
    std::string ignored;
    return ReadJsonResource<Record>(name, operation, ignored);
}

void LogMissingFlags(const LevelDefinition& level)
{
    if (Strings::Contains(level.LayoutString, "13") && !level.Volcano_Allow)
        Log(fmt::format("Volcanoes found in level but the volcano flag is not turned on: {}", level.LevelNumber));
    if (Strings::Contains(level.LayoutString, "16") && !level.Orcas)
        Log(fmt::format("Orcas found in level but the orca flag is not turned on: {}", level.LevelNumber));
}

void Load()
{
    // This has to come before any reading. LoadLevels and SetLevelNumberPowersUnlock come back
    // through TheCatalogue, and with the optional still empty they would start Load again without
    // end.
    loaded.emplace();
    if (Utils::TestMode && Utils::Config_AllowXMLLevelLoad)
        LoadLevels();
    std::string& unreadable = loaded->Unreadable;
    // The list writes straight into the catalogue's record, so its failure comes before that of
    // any pack and is not replaced by one.
    loaded->FileNames = ReadJsonResource<LevelPackFileNameList>(levelsFileName_List, "LoadLevelPackList", unreadable);
    const LevelPackFileNameList list = loaded->FileNames.value_or(LevelPackFileNameList{});
    for (const std::string& name : list.AllFileNames) {
        std::string failure;
        auto read = ReadJsonResource<LevelPack>(name, "LoadLevelPack", failure);
        if (!read) {
            // Later failures are dropped here; one bad pack does not stop the others from loading.
            if (unreadable.empty())
                unreadable = std::move(failure);
            continue;
        }
        const auto pack = std::make_shared<LevelPack>(std::move(*read));
        loaded->Packs.push_back(pack);
        if (Utils::TestMode)
            for (const LevelPtr& level : pack->Levels())
                LogMissingFlags(*level);
    }
    // This searches the packs for their tutorials, so it must follow the loop that fills them.
    SetLevelNumberPowersUnlock();
}

Catalogue& TheCatalogue()
{
    if (!loaded)
        Load();
    return *loaded; // NOLINT(bugprone-unchecked-optional-access): Load fills it.
}

// The first pack that has the level wins, so a duplicate in a later pack is not seen.
LevelPtr FindLevel(int group, int levelNumber)
{
    for (const auto& pack : AllLevelPacks())
        if (LevelPtr level = pack->GetLevel(group, levelNumber))
            return level;
    return nullptr;
}

int LevelThatTeaches(TutorialType tutorial)
{
    const auto& levels = TheCatalogue().TutorialLevels;
    const auto found = levels.find(tutorial);
    return found == levels.end() ? kLastUnlockLevel : found->second;
}

} // namespace

std::optional<LevelPackFileNameList>& LevelPackFileNames()
{
    return TheCatalogue().FileNames;
}

std::vector<std::shared_ptr<LevelPack>>& AllLevelPacks()
{
    return TheCatalogue().Packs;
}

SerializableDictionary<std::string, LevelPtr>& AllLevels()
{
    return TheCatalogue().OldLibrary;
}

// Packs and levels that someone still holds by shared pointer live on, but they are no longer
// those that the next load makes.
void Unload()
{
    loaded.reset();
}

// Asking for the catalogue loads it if need be, so this check also works as the very first call.
void RequireReadableFiles()
{
    if (const std::string& unreadable = TheCatalogue().Unreadable; !unreadable.empty())
        throw DocumentError(fmt::format("the game's levels are damaged, so it cannot be played: {}", unreadable));
}

std::optional<LevelPackFileNameList> LoadLevelPackList()
{
    return ReadJsonResource<LevelPackFileNameList>(levelsFileName_List, "LoadLevelPackList");
}

// Reads the file anew on each call, and the pack does not join the catalogue.
std::shared_ptr<LevelPack> LoadLevelPack(std::string_view resourceName)
{
    auto pack = ReadJsonResource<LevelPack>(resourceName, "LoadLevelPack");
    return pack ? std::make_shared<LevelPack>(std::move(*pack)) : nullptr;
}

std::shared_ptr<LevelPack> LoadLevelPack(int group, int levelNumber)
{
    // The extension stays empty because the reader adds ".json" itself.
    return LoadLevelPack(GetPackFileName(group, levelNumber, ""));
}

bool LoadLevels()
{
    try {
        const std::string text = ReadResource(levelsFileName_Prod, ".xml");
        if (text.empty())
            return false;
        // The text is parsed before the assignment, so when parsing throws, the old library stays
        // as it was.
        AllLevels() = FromXml<SerializableDictionary<std::string, LevelPtr>>(text);
        return true;
    } catch (const DocumentError& error) {
        Utils::Log(error.what());
        return false;
    }
}

// Callers share one record. Splitting again discards earlier changes to its Layout, such as a
// tutorial's patches, but changes to its other fields remain.
LevelPtr GetRules(int group, int levelNumber)
{
    LevelPtr level = FindLevel(group, levelNumber);
    if (level)
        level->SetupLayout();
    return level;
}

bool RulesExist(int group, int levelNumber)
{
    const auto pack = GetLevelPack(group, levelNumber, false);
    // A pack may be the right one for a number and still lack that level, so both questions are
    // asked.
    return pack && pack->DoesLevelExist(group, levelNumber);
}

bool IsLevelGroupComplete(int group)
{
    // With progress at 40, the group is complete when there is no level 41. A gap in the numbers
    // therefore counts as the end, and so does a group without packs.
    return !RulesExist(group, Utils::playerSave->GetLevelGroupProgress(group) + 1);
}

bool IsCampaignWon()
{
    // At the cap the answer is yes whatever the packs contain; below it, the campaign also ends
    // where its levels run out.
    return Utils::playerSave->GetCoreLevelProgress() >= Utils::LEVEL_CAP || IsLevelGroupComplete(kCoreGroup);
}

std::shared_ptr<LevelPack> GetLevelPack(int group, int levelNumber, bool createIfMissing)
{
    for (const auto& pack : AllLevelPacks())
        if (pack->IsThisTheCorrectLevelPack(group, levelNumber))
            return pack;
    // A new pack joins the end of the catalogue in memory only; no file is written here.
    return createIfMissing ? AllLevelPacks().emplace_back(std::make_shared<LevelPack>(group, levelNumber)) : nullptr;
}

bool DeleteLevel(int group, int levelNumber)
{
    const auto pack = GetLevelPack(group, levelNumber, false);
    return pack && pack->DeleteLevel(levelNumber);
}

// The number in the name is that of the pack's first level, so all levels of a pack lead to the
// same file.
std::string GetPackFileName(int group, int levelNumber, std::string_view extension)
{
    return fmt::format("{}_{}_{}{}", levelsFileName_Prod, group, GetPackFirstLevelNumber(levelNumber), extension);
}

std::filesystem::path GetExportLocation()
{
    return Assets::DataFolder() / "Resources";
}

// clang-format off
int LevelPowerUnlocked_Dynamite() { return LevelThatTeaches(TutorialType::Special_Dynamite); }
int LevelPowerUnlocked_Shuffle() { return LevelThatTeaches(TutorialType::Special_Shuffle); }
int LevelPowerUnlocked_Rocket() { return LevelThatTeaches(TutorialType::Special_Rocket); }
int LevelPowerUnlocked_Magnet() { return LevelThatTeaches(TutorialType::Special_Magnet); }
int LevelVIPsUnlocked() { return LevelThatTeaches(TutorialType::VIPs); }
int LevelDiamondCratesUnlocked() { return LevelThatTeaches(TutorialType::Diamonds); }
// clang-format on

int GetPowerUpTutorialLevelNumber(Utils::SpecialPowerType type)
{
    using enum Utils::SpecialPowerType;
    switch (type) {
    case Dynamite: return LevelPowerUnlocked_Dynamite();
    case Shuffle: return LevelPowerUnlocked_Shuffle();
    case Rocket: return LevelPowerUnlocked_Rocket();
    case Magnet: return LevelPowerUnlocked_Magnet();
    default: return 1;
    }
}

void SetLevelNumberPowersUnlock()
{
    // A missing level is logged and skipped, so a shorter campaign still gets its other tutorials
    // noted.
    for (int number = 1; number <= kLastUnlockLevel; ++number) {
        if (const LevelPtr level = FindLevel(kCoreGroup, number))
            TheCatalogue().TutorialLevels[level->TutorialType] = number;
        else
            Utils::Log(fmt::format("SetLevelNumberPowersUnlock: Null Level {}", number));
    }
}

} // namespace Island::LevelDefinitions
