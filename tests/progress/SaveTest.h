/*
 * Lets a test switch a phone off and on: state in memory is dropped while the files in the phone's
 * folder stay. SwitchOn only begins a run, Start also loads settings and save, and the two
 * counters tell whether a load installed a record or ended without change. The clock is manual,
 * and frames are stepped to let the cloud answer.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/storage/Preferences.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "progress/save/SaveDocuments.h"
#include "progress/save/SaveState.h"
#include "support/Testing.h"

namespace Common {

/// Plays the game's start and end on phones that each have their own data folder.
class SaveTest : public testing::Test {
protected:
    SaveTest()
    {
        Clock::MakeManual();
        Utils::SaveFileLoaded.Subscribe([this] { ++Installations; });
        Utils::LoadFinished_NothingLoaded.Subscribe([this] { ++LoadsWithoutChange; });
        SwitchOn();
    }

    ~SaveTest() override
    {
        // What the disk answers to the test's last writes still counts.
        Preferences::WaitForWrites();
        Dispatcher::RunDue();
        Utils::SaveFileLoaded.Clear();
        Utils::LoadFinished_NothingLoaded.Clear();
        Forget();
        Clock::Reset();
    }

    /// A new run that has not loaded anything yet.
    void SwitchOn(const std::string& phone = "first")
    {
        // Forget replaces the shared preferences with empty ones, so it has to come before the
        // phone's folder is opened.
        Forget();
        Installations = LoadsWithoutChange = 0;
        Preferences::Shared() = Preferences(Assets::DataFolder() / phone);
    }

    void Start(const std::string& phone = "first")
    {
        SwitchOn(phone);
        SaveUtils::LoadSettings();
        SaveUtils::Load();
        AwaitTheCloud();
    }

    void StartWith(const std::string& document)
    {
        Preferences::Shared().SetString(SaveUtils::saveKey, document);
        // Start replaces the preferences object, so the document must be on disk by then.
        Preferences::Shared().Flush();
        Start();
    }

    static void WinLevelAndSave(int level)
    {
        Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup] = level;
        EXPECT_TRUE(SaveUtils::Save("Level was completed"));
        AwaitTheCloud();
    }

    static void AwaitTheCloud() { Testing::StepFrames(6); }

    int Installations = 0;
    int LoadsWithoutChange = 0;

private:
    static void Forget()
    {
        Preferences::Shared() = {};
        SaveUtils::BeginRun();
        // Some values live outside the record, such as Utils::Diamonds. Running this on a blank
        // record sets them back to a new player's.
        PlayerSave().RunAfterLoad();
    }
};

} // namespace Common
