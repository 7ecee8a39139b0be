#include "dev/Driver.h"
#include "dev/Script.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "shell/Game_UI.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "back"), Dev::Execute);
}

// A step that the island points out comes in a moment after it has begun. The back key pressed in that moment
// waits for it, as it does once the guide is there: the question to quit would open under the step, whose backdrop
// then covers the question's buttons for good.
TEST(BackKey, WaitsForAStepWhoseGuideIsStillToComeRatherThanAskToQuit)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 2");
    Utils::worldScreen->StartRoutine(Utils::worldScreen->ShowVIPBuildingBuiltTutorial());
    Play("until tutorial VIPBuildingBuilt1 10\nexpect guide hidden\nkey back\nuntil guide shown 5");
    EXPECT_FALSE(Utils::gameUI->QuitAppScreen->IsActive());
}

} // namespace
} // namespace Island
