#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/storage/Preferences.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "support/FullDisk.h"
#include "support/Testing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "notice"), Dev::Execute);
}

void SaveOnAFullDisk()
{
    Testing::ExpectedFailures failures;
    const Testing::FullDisk full(1000);
    ++Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup];
    SaveUtils::Save("Level was completed");
    Preferences::WaitForWrites();
    Play("wait 0.1");
    EXPECT_EQ(failures.Reports.size(), 1u);
}

TEST(SaveNotice, APlayerWhoseGameCannotSaveIsToldOnceAndItSavesWhenItCan)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 10");
    MessageBox& box = *Utils::gameUI->MessageBox;
    ASSERT_FALSE(box.IsActive());

    SaveOnAFullDisk();
    ASSERT_TRUE(box.IsActive());
    EXPECT_EQ(box.MessageLabel_Medium->GetText(), Localisation::Get("Message/CannotSave"));
    Play("press MessageBoxOKButton\nwait 1");
    SaveOnAFullDisk();
    EXPECT_FALSE(box.IsActive()) << "told once for a run of failures";

    // The disk has room again, and the game writes what it refused without waiting for another save.
    Play("wait 31");
    Preferences::WaitForWrites();
    Play("wait 0.1");
    EXPECT_FALSE(SaveUtils::AreWritesFailing());
    EXPECT_FALSE(box.IsActive());
}

} // namespace
} // namespace Island
