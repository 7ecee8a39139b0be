/*
 * Plays levels from the editor in a headless session of the whole game and checks that the
 * player's own record comes out untouched. Each test notes the record, starts a manual or
 * automatic run, drives it with script commands and returns to the island. Then it compares what
 * is stored with what was there before. During a run saving is held back, and purchases are the
 * exception that must still reach the player.
 */
#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/storage/Preferences.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/save/SaveDocuments.h"
#include "shell/Game_UI.h"
#include "shop/IAPDefinitions.h"
#include "shop/IAPManager.h"
#include "tools/editor/LevelEditor.h"

#include <algorithm>

namespace Island {
namespace {

// Runs the commands one after the other and returns when the last one is done, so a check after it
// sees the finished state.
void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "editor test play"), Dev::Execute);
}

/// What a level can change in a player's record.
struct Record {
    // Takes a copy, so making the savable version cannot change the save that is being observed.
    explicit Record(PlayerSave record)
        : Diamonds(record.GetSavableVersion()._dcounter), Lives(record.Lives), Progress(record.GetCoreLevelProgress()),
          Rescued(record.RescuedSurvivorCount), GamesPlayed(record.Stat_TotalCoreGamesPlayed),
          Unloads(record.SurvivorAndVIPUnloadQueue.size())
    {
    }

    double Diamonds;
    int Lives;
    int Progress;
    int Rescued;
    int GamesPlayed;
    std::size_t Unloads;

    // Compares all fields, so a field added here is checked by the tests at once; PrintTo has to
    // be extended by hand.
    bool operator==(const Record&) const = default;
};

// GoogleTest finds this by its name and namespace, and prints these values when a comparison
// fails.
void PrintTo(const Record& record, std::ostream* out)
{
    *out << "diamonds " << record.Diamonds << ", lives " << record.Lives << ", progress " << record.Progress
         << ", rescued " << record.Rescued << ", games " << record.GamesPlayed << ", unloads " << record.Unloads;
}

Record Live()
{
    return Record(*Utils::playerSave);
}

/// As the disk has it.
Record Stored()
{
    // Goes through the stored text and the reader, so it shows what a restart would load and not
    // what is in memory.
    return Record(*SaveUtils::ReadPlayerDocument(Engine::Preferences::Shared().GetString("PlayerSave")).Record);
}

/// A player on the island with a record on the disk, and the editor with level 0-3 on its form.
class EditorTestPlay : public testing::Test {
protected:
    // The order matters: the record gets values other than zero and is saved before the editor
    // opens, so that the stored and the live record agree when a test begins.
    EditorTestPlay()
    {
        session.Launch();
        Play("begin\nhome 3\nset save.LevelProgress.0 5\nset diamonds 40\nwait 1");
        SaveUtils::Save("before the test");
        Utils::gameUI->ShowLevelEditor(true);
        Utils::levelEditor->LoadRules(LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, 3));
    }

    static void BackOnTheIsland()
    {
        Play("until buttons ~Menu_SettingsButton 240\nwait 2");
        // Saving must be released once the island is back, or nothing the player does later would
        // be kept.
        EXPECT_FALSE(SaveUtils::SavesHeld);
        EXPECT_FALSE(Utils::levelEditor->IsTestPlaying());
    }

    Dev::HeadlessSession session{
        {.Settings = {{"TestMode", "true"}, {"Config_AllowTestActions", "true"}, {"TestMode_AutoPlayAttempts", "2"}}}};
};

TEST_F(EditorTestPlay, APlayTestLeavesThePlayersRecordAsItWas)
{
    const Record before = Live();
    Utils::levelEditor->PlayTest();
    Play("wait 4\nexpect buttons !Menu_SettingsButton\nset earned 615\nset turns 500\nset lives 500\nfinish\n"
         "until buttons ~GameOver_HomeButton 30\nwait 5");
    // Guards the comparison at the end: had the run changed nothing, an untouched record would
    // prove nothing.
    EXPECT_NE(Live(), before) << "the play earned what a level earns";
    Play("press GameOver_HomeButton");
    BackOnTheIsland();

    EXPECT_EQ(Stored(), before);
}

TEST_F(EditorTestPlay, APlayTestNeedsNoLife)
{
    // Uses up all lives first. The level must then start without an offer to buy some, and without
    // handing out a life.
    while (Utils::HasLives())
        Utils::UseLife();
    Utils::levelEditor->PlayTest();
    Play("wait 4\nexpect buttons !Menu_SettingsButton\nexpect buttons !BuyLives_DiamondsButton\n"
         "expect rules.IsTestLevel true\nexpect save.Lives 0");
}

TEST_F(EditorTestPlay, WhatIsPaidForDuringAPlayTestStaysWithThePlayer)
{
    Utils::levelEditor->PlayTest();
    Play("wait 4\nexpect buttons !Menu_SettingsButton");
    IAPManager::Buy(*IAPDefinitions::GetIAPDefinition(IAPDefinitions::ProductType::Diamonds1), nullptr);
    // The maybe step covers a dialog that may not appear during play; the purchase can also be
    // announced later, on the island.
    Play("wait 1\npress Store_BuyButton\nmaybe PurchaseSuccess_CloseButton 2\nset turns 500\nfinish");
    Play("until buttons ~GameOver_HomeButton 30\nwait 5\npress GameOver_HomeButton");
    // Handed over once the island is back, to the player's own record.
    Play("maybe PurchaseSuccess_CloseButton 30");
    BackOnTheIsland();

    // The player had 40, so the purchase brings 750. What the level earned is not among them.
    Play("expect diamonds 790");
    EXPECT_EQ(Stored(), Live()) << "the purchase is on the disk";
}

TEST_F(EditorTestPlay, AnAutomaticRunLeavesThePlayersRecordAsItWas)
{
    const Record before = Live();
    Utils::levelEditor->AutoTest();
    Play("wait 4\nexpect buttons !Menu_SettingsButton");
    // While it runs, what it earns is not written down either.
    EXPECT_TRUE(SaveUtils::SavesHeld);
    // A rating above -1 shows that the automatic run has finished its attempts.
    Play("until rules.WinPercentage >-1 240");
    BackOnTheIsland();

    EXPECT_EQ(Stored(), before);
    EXPECT_NE(Utils::levelEditor->Form().WinPercent, "-1") << "the rating still reaches the form";
}

} // namespace
} // namespace Island
