#pragma once

#include "level/rules/LevelDefinition.h"

namespace Island {

namespace LevelDefinitions {

inline constexpr int LEVEL_PACK_SIZE = 50;

/// 1, 51, 101, ...
constexpr int GetPackFirstLevelNumber(int levelNumber)
{
    return (levelNumber - 1) / LEVEL_PACK_SIZE * LEVEL_PACK_SIZE + 1;
}

} // namespace LevelDefinitions

/// Up to fifty consecutive levels of one group: the contents of one file.
struct LevelPack {
    int LevelGroup = 0;
    int FirstLevelNumber = 1;
    int LastLevelNumber = LevelDefinitions::LEVEL_PACK_SIZE;
    /// By LevelIndex. A slot that is missing, null or without a level number is empty.
    std::vector<LevelPtr> AllLevels;

    LevelPack() = default;
    /// The empty pack that this level belongs in.
    LevelPack(int group, int levelNumber);
    LevelPack(int group, int first, int last);
    explicit LevelPack(LevelPtr level);

    bool IsThisTheCorrectLevelPack(int group, int levelNumber) const;
    bool DoesLevelExist(int group, int levelNumber) const { return GetLevel(group, levelNumber) != nullptr; }
    LevelPtr GetLevel(int group, int levelNumber) const;
    /// Replaces what was in its slot. False for a level that belongs in another pack.
    bool AddLevel(LevelPtr level);
    /// False when there was none.
    bool DeleteLevel(int levelNumber);
    bool ContainsLevels() const { return !AllLevels.empty(); }
    /// Wide enough for any pair of numbers that a pack's file may give.
    std::int64_t LevelIndex(int levelNumber) const { return std::int64_t{levelNumber} - FirstLevelNumber; }
    /// The filled slots, in order.
    std::vector<LevelPtr> Levels() const;

    /// The pack's file: one level a line, without the values that a new level has anyway. FromJson reads it.
    std::string ToDocument() const;

    ENGINE_RECORD(LevelPack, LevelGroup, FirstLevelNumber, LastLevelNumber, AllLevels);
};

/// The names of the packs, without their extension, in the order in which they are loaded.
struct LevelPackFileNameList {
    std::vector<std::string> AllFileNames;

    ENGINE_RECORD(LevelPackFileNameList, AllFileNames);
};

} // namespace Island
