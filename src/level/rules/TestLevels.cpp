/*
 * Loads the test pack into the level catalogue on first use and looks its levels up by their enum
 * value.
 */
#include "level/rules/TestLevels.h"

#include "engine/core/Assets.h"
#include "engine/storage/Documents.h"
#include "level/rules/LevelDefinitions.h"

namespace Island::LevelDefinitions {

bool AddTestLevels()
{
    // The presence of level 1 marks the pack as loaded, so repeated calls don't add it twice.
    if (RulesExist(kTestGroup, 1))
        return true;
    const auto document = Assets::ReadText("../tests/levels/TestLevels.json");
    if (document)
        AllLevelPacks().push_back(std::make_shared<LevelPack>(FromJson<LevelPack>(*document)));
    return document.has_value();
}

LevelPtr GetTestLevel(TestLevel level)
{
    AddTestLevels();
    return GetRules(kTestGroup, static_cast<int>(level));
}

} // namespace Island::LevelDefinitions
