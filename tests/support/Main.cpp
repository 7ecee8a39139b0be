#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "engine/core/SanitizerOptions.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/core/Time.h"
#include "foundation/Switches.h"
#include "support/Testing.h"

#include <optional>

namespace {

using namespace Engine;

class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        Assets::SetDataFolder(_dataFolder.emplace().Path());
        Time::SetScale(1);
        // What an earlier test switched on or told the services to do.
        Island::Utils::ResetSwitches();
        Overrides::Clear();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        // Nothing that a test handed to the disk lands in the next one.
        Preferences::WaitForWrites();
        Scene::Clear();
        _dataFolder.reset();
    }

    std::optional<TemporaryFolder> _dataFolder;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    SetFailureHandler([](std::string_view what) { ADD_FAILURE() << "reported: " << what; });
    return RUN_ALL_TESTS();
}
