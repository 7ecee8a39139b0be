#include "level/rules/LevelPack.h"

#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"

#include <span>

namespace Island {
namespace {

using LevelDefinitions::GetPackFirstLevelNumber;
using LevelDefinitions::LEVEL_PACK_SIZE;

bool IsFilled(const LevelPtr& slot)
{
    return slot && slot->LevelNumber > 0;
}

/// The level's number, and the fields in which it differs from a new level.
std::string ToShortJson(LevelDefinition level)
{
    LevelDefinition blank;
    const Field usual = Field::Of(blank);
    Field own = Field::Of(level);
    std::erase_if(std::get<RecordField>(own.Shape).Members, [&](const RecordField::Member& member) {
        // Both records describe a LevelDefinition, so a member of one is also found in the other.
        const Field& usualValue = *usual.As<RecordField>()->Find(member.Name);
        return member.Name != "LevelNumber" &&
               WriteJson(member.Value, JsonLayout::Compact) == WriteJson(usualValue, JsonLayout::Compact);
    });
    return WriteJson(own, JsonLayout::Compact);
}

} // namespace

// Level 73 gives a pack from 51 to 100.
LevelPack::LevelPack(int group, int levelNumber)
    : LevelPack(group, GetPackFirstLevelNumber(levelNumber), GetPackFirstLevelNumber(levelNumber) + LEVEL_PACK_SIZE - 1)
{
}

LevelPack::LevelPack(int group, int first, int last) : LevelGroup(group), FirstLevelNumber(first), LastLevelNumber(last)
{
}

// The level must not be null: its group and number are read before AddLevel can check it.
LevelPack::LevelPack(LevelPtr level) : LevelPack(level->LevelGroup, level->LevelNumber)
{
    AddLevel(std::move(level));
}

bool LevelPack::IsThisTheCorrectLevelPack(int group, int levelNumber) const
{
    return group == LevelGroup && levelNumber >= FirstLevelNumber && levelNumber <= LastLevelNumber;
}

LevelPtr LevelPack::GetLevel(int group, int levelNumber) const
{
    if (!IsThisTheCorrectLevelPack(group, levelNumber) || LevelIndex(levelNumber) >= std::ssize(AllLevels))
        return nullptr;
    const LevelPtr& slot = AllLevels[LevelIndex(levelNumber)];
    return IsFilled(slot) ? slot : nullptr;
}

bool LevelPack::AddLevel(LevelPtr level)
{
    if (!level || !IsThisTheCorrectLevelPack(level->LevelGroup, level->LevelNumber))
        return false;
    const std::int64_t index = LevelIndex(level->LevelNumber);
    // A pack built from an explicit first and last number may span more than fifty, so the range
    // check alone doesn't keep the index within the vector.
    if (index >= LEVEL_PACK_SIZE)
        return false;
    AllLevels.resize(LEVEL_PACK_SIZE);
    AllLevels[index] = std::move(level);
    return true;
}

bool LevelPack::DeleteLevel(int levelNumber)
{
    if (!DoesLevelExist(LevelGroup, levelNumber))
        return false;
    // The slot is emptied, not erased, so that later levels keep their index.
    AllLevels[LevelIndex(levelNumber)] = nullptr;
    return true;
}

std::vector<LevelPtr> LevelPack::Levels() const
{
    std::vector<LevelPtr> levels;
    std::ranges::copy_if(AllLevels, std::back_inserter(levels), IsFilled);
    return levels;
}

std::string LevelPack::ToDocument() const
{
    // With only slots 0 and 2 filled this points at slot 3: three lines are written, the middle
    // one a blank level that holds the place. With none filled it is the beginning, and the list
    // is empty.
    const auto afterLastLevel = std::find_if(AllLevels.rbegin(), AllLevels.rend(), IsFilled).base();
    std::vector<std::string> lines;
    for (const LevelPtr& slot : std::span(AllLevels.begin(), afterLastLevel))
        lines.push_back(ToShortJson(IsFilled(slot) ? *slot : LevelDefinition{}));
    return fmt::format("{{\"LevelGroup\":{},\"FirstLevelNumber\":{},\"LastLevelNumber\":{},\"AllLevels\":[\n{}\n]}}\n",
                       LevelGroup, FirstLevelNumber, LastLevelNumber, Strings::Join(lines, ",\n"));
}

} // namespace Island
