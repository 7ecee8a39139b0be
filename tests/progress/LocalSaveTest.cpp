/*
 * Checks that the player's record goes to the local store and comes back, and what becomes of it
 * when the disk is full, the text is damaged or the values are impossible. Some tests turn records
 * into documents directly; others start a run, change the globals, save and start again. Writes
 * finish in the background, so a failure is seen only after waiting for them and stepping a frame.
 * Documents that cannot be taken as they stand are expected to remain as numbered backups.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "progress/SaveTest.h"
#include "shop/IAPDefinitions.h"
#include "support/FullDisk.h"

namespace Common {
namespace {

using HomeIslandDefinitions::TileDetail;
using Utils::playerSave;
using LocalSave = SaveTest;

/// Gives every value in a record something other than its default, and every container an entry.
struct Filler {
    // A reference, so the const overloads can advance it and nested records continue the same
    // count. The caller can then read the last number given from its own variable.
    int& Next;

    void Fill(const Field& field) const { std::visit(*this, field.Shape); }

    void operator()(const ScalarField& scalar) const
    {
        // Fixed texts by type name. A type not listed gets the next number, so two such fields
        // never hold the same value and a mix-up between them shows.
        static const std::map<std::string_view, std::string> samples = {
            {"boolean", "true"},
            {"string", "2024_02"},
            {"float", "0.1"},
            {"double", "0.0175"},
            {"dateTime", "2025-10-03T12:00:00.25Z"},
            {"guid", "0a1b2c3d-0001-4f00-8abc-00ff00ff00ff"}};
        // An enumerator takes the last member of its table, since a running number might match
        // none.
        if (const auto* enumerator = std::get_if<ScalarField::Enumerator>(&scalar.Value))
            enumerator->Set(enumerator->Table->Members().back().Value);
        else
            scalar.SetText(samples.contains(scalar.TypeName()) ? samples.at(scalar.TypeName())
                                                               : std::to_string(++Next));
    }
    void operator()(const RecordField& record) const
    {
        for (const auto& member : record.Members)
            Fill(member.Value);
    }
    void operator()(const ListField& list) const
    {
        list.Resize(1);
        list.WithElement(0, Action());
    }
    void operator()(const MapField& map) const { map.Add(Action(), Action()); }
    void operator()(const NullableField& nullable) const { nullable.WithValue(Action()); }

    // The function returned keeps a pointer to this Filler, so it may be called only while the
    // Filler exists.
    FieldAction Action() const
    {
        return [this](const Field& field) { Fill(field); };
    }
};

std::string PlayerDocument(const std::string& content)
{
    return "<PlayerSave>" + content + "</PlayerSave>";
}

TEST(SaveDocument, ARecordWithEveryFieldSetComesBackTheSame)
{
    PlayerSave full, read;
    int next = 100;
    Filler{next}.Fill(SaveUtils::FieldsOf(full));
    const std::string document = SaveUtils::SerializeObject(full);

    ReadXml(document, SaveUtils::FieldsOf(read));
    EXPECT_EQ(SaveUtils::SerializeObject(read), document);
    // This field receives the last number given, which shows that filling and reading reached it.
    // A numbered field added after it makes this check fail.
    EXPECT_EQ(read.UnlimitedEventTicketsEventID, next);
    EXPECT_EQ(read.ActiveMissions.at(0)->EndTime, full.ActiveMissions.at(0)->EndTime);
}

TEST(SaveDocument, ContainersAreWrittenAsItems)
{
    PlayerSave save;
    save.LevelProgress = {{0, 37}, {2, 5}};
    save.Stat_LastCoreGameWinLosses = {true, false};
    save.UnlockIslandTileDetail(TileDetail::Moonflower);
    std::string document = SaveUtils::SerializeObject(save);
    std::erase_if(document, [](char c) { return c == ' ' || c == '\n'; });

    // Map items carry a key and a value, list items only a value; enumerators are written by name
    // and an unset time as year 1. The last text also fixes the order of two neighbouring fields.
    for (const char* expected :
         {"<LevelProgress><item><key><int>0</int></key><value><int>37</int></value></item>"
          "<item><key><int>2</int></key><value><int>5</int></value></item></LevelProgress>",
          "<Stat_LastCoreGameWinLosses><item><value><boolean>true</boolean></value></item>"
          "<item><value><boolean>false</boolean></value></item></Stat_LastCoreGameWinLosses>",
          "<key><TileDetail>Moonflower</TileDetail></key><value><DetailState>Unlocked</DetailState></value>",
          "<SessionPauseTime>0001-01-01T00:00:00</SessionPauseTime><Rate_LastOptionPicked>Later<"})
        EXPECT_TRUE(Strings::Contains(document, expected)) << expected;
}

TEST(SaveDocument, EveryDiamondBalanceSurvivesItsDisguise)
{
    PlayerSave save;
    // Every whole balance in the range is tried because the stored form is a real number, where
    // rounding could lose a diamond at some balances only.
    for (int balance = 0; balance <= 100'000; ++balance) {
        Utils::Diamonds = balance;
        save.GetSavableVersion().RunAfterLoad();
        ASSERT_EQ(Utils::Diamonds, balance);
    }
}

TEST_F(LocalSave, ProgressBalancesAndSettingsAreThereAtTheNextStart)
{
    Start();
    const Guid id = playerSave->UniqueID;
    EXPECT_FALSE(id.IsEmpty());
    Utils::Diamonds = 1234;
    Utils::Power_Magnet = 2;
    Utils::settingsSave->EnableMusic = false;
    WinLevelAndSave(3);

    Start();
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 3);
    EXPECT_EQ(playerSave->UniqueID, id);
    EXPECT_EQ(Utils::Diamonds, 1234);
    EXPECT_EQ(Utils::Power_Magnet, 2);
    EXPECT_FALSE(Utils::settingsSave->EnableMusic);
    EXPECT_FALSE(Preferences::Shared().HasKey("PlayerSave_Backup1"));

    // Loading again in the same run must leave the record in place: still one installation, and
    // one load that changed nothing.
    SaveUtils::Load();
    EXPECT_EQ(Installations, 1);
    EXPECT_EQ(LoadsWithoutChange, 1);
}

TEST_F(LocalSave, ABlankRecordIsNotWrittenButAPurchaseIs)
{
    Start();
    // A balance alone does not make the record worth writing; one purchase does.
    Utils::Diamonds = 500;
    EXPECT_FALSE(SaveUtils::Save("Player about to quit"));
    EXPECT_FALSE(SaveUtils::DoesSaveFileExist());

    playerSave->Stat_TotalPurchasesMade = 1;
    EXPECT_TRUE(SaveUtils::Save("Purchase"));
    EXPECT_TRUE(SaveUtils::DoesSaveFileExist());
}

TEST_F(LocalSave, APurchaseBeforeLoadingDoesNotReplaceTheStoredRecord)
{
    WinLevelAndSave(40);
    // This begins a run without loading, so memory does not hold the stored progress. Saving now,
    // even for a purchase, would overwrite level 40.
    SwitchOn();
    playerSave->Stat_TotalPurchasesMade = 1;
    EXPECT_FALSE(SaveUtils::Save("Purchase"));
    Start();
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 40);
}

TEST_F(LocalSave, AFailedWriteIsToldOnceAndTriedAgainUntilItIsOnDisk)
{
    // Opens the store anew from its folder, so the answer comes from the disk and not from the
    // shared store in memory.
    const auto storedProgress = [] {
        const Preferences disk(Assets::DataFolder() / "first");
        return SaveUtils::ReadPlayerDocument(disk.GetString(SaveUtils::saveKey)).Record->GetCoreLevelProgress();
    };
    int told = 0;
    SaveUtils::SavesStartedFailing.Subscribe([&] { ++told; });
    // Save returns true because the write comes later. The write fails in the background, and its
    // report appears only when a frame is stepped. A failed ASSERT leaves this lambda, not the
    // whole test.
    const auto saveOnAFullDisk = [](int level) {
        Testing::ExpectedFailures failures;
        const Testing::FullDisk full(1000);
        playerSave->LevelProgress[0] = level;
        EXPECT_TRUE(SaveUtils::Save("Level was completed"));
        Preferences::WaitForWrites();
        EXPECT_TRUE(failures.Reports.empty()) << "a failure is reported on the main thread";
        Testing::StepFrames(1);
        ASSERT_EQ(failures.Reports.size(), 1u);
        EXPECT_TRUE(failures.Reports[0].starts_with("Local Save Failed - "));
    };
    Start();
    WinLevelAndSave(1);
    saveOnAFullDisk(2);
    saveOnAFullDisk(3);
    {
        // The disk is full only inside this block, so the retry here fails and the one after it
        // can succeed.
        const Testing::FullDisk full(1000);
        SaveUtils::RetryFailedWrites();
        Preferences::WaitForWrites();
        Testing::StepFrames(1);
    }
    EXPECT_EQ(told, 1) << "once for a run of failures, and a try that fails again is not reported again";
    EXPECT_TRUE(SaveUtils::AreWritesFailing());
    EXPECT_EQ(storedProgress(), 1);

    // With room again, trying again writes what was refused, with no new save.
    SaveUtils::RetryFailedWrites();
    Preferences::WaitForWrites();
    Testing::StepFrames(1);
    EXPECT_FALSE(SaveUtils::AreWritesFailing());
    // The newest refused record is the one written; level 2 is passed over.
    EXPECT_EQ(storedProgress(), 3);

    saveOnAFullDisk(4);
    EXPECT_EQ(told, 2) << "a new run of failures is told again";
    WinLevelAndSave(5);
    EXPECT_FALSE(SaveUtils::AreWritesFailing());
    EXPECT_EQ(storedProgress(), 5);
    // The subscriber refers to the local count, so it is removed before that count goes out of
    // scope.
    SaveUtils::SavesStartedFailing.Clear();
}

TEST_F(LocalSave, ARecordThatCannotBeReadIsToldOfOnceWithWhereItIsKept)
{
    std::vector<std::string> told;
    SaveUtils::UnreadableSaveKept.Subscribe([&](const std::string& where) { told.push_back(where); });
    StartWith("\xFF\xFE garbled");
    SaveUtils::Load();
    ASSERT_EQ(told.size(), 1u) << "the second load of a run finds the record it made";
    EXPECT_EQ(told[0],
              fmt::format("{} (PlayerSave_Backup1)", (Assets::DataFolder() / "first" / "preferences.db").string()));

    // A store that cannot be opened as it is is set aside whole.
    Preferences::Shared() = {};
    Files::WriteAtomically(Assets::DataFolder() / "first" / "preferences.db", std::string(5000, '?'));
    Start();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], (Assets::DataFolder() / "first" / "preferences.db.damaged").string());

    // An empty record is no saved game either.
    StartWith("");
    ASSERT_EQ(told.size(), 3u);
    // The number is 1 again because the store that replaced the damaged one had no backup yet.
    EXPECT_EQ(told[2],
              fmt::format("{} (PlayerSave_Backup1)", (Assets::DataFolder() / "first" / "preferences.db").string()));

    WinLevelAndSave(1);
    Start();
    EXPECT_EQ(told.size(), 3u) << "a sound store tells nothing";
    SaveUtils::UnreadableSaveKept.Clear();
}

TEST_F(LocalSave, DocumentsThatCannotBeUsedAsTheyAreOutliveTheNextSave)
{
    const std::string whole = SaveUtils::SerializeObject(PlayerSave());
    // The halved text, the garbled one and the unknown offer give a fresh record with 5 lives,
    // even where a 2 could be read. A count below zero becomes 0. The last document is read with
    // its 2 lives but must be kept as well.
    const std::vector<std::pair<std::string, int>> documentsAndLives = {
        {whole.substr(0, whole.size() / 2), 5},
        {"\xFF\xFE garbled", 5},
        {PlayerDocument("<Lives>2</Lives><CurrentOffer>Yacht</CurrentOffer>"), 5},
        {PlayerDocument("<Lives>-7</Lives>"), 0},
        {PlayerDocument("<Lives>2</Lives><SaveFileVersionNumber>104</SaveFileVersionNumber><Pets>1</Pets>"), 2},
    };
    for (int backup = 1; const auto& [document, lives] : documentsAndLives) {
        StartWith(document);
        // A second load must not make another backup, or the numbers 1 to 5 would no longer match
        // the documents.
        SaveUtils::Load();
        EXPECT_EQ(playerSave->Lives, lives) << backup;
        WinLevelAndSave(1);
        Start();
        EXPECT_EQ(Preferences::Shared().GetString(fmt::format("PlayerSave_Backup{}", backup++)), document);
    }
}

TEST_F(LocalSave, HostileValuesAreRepaired)
{
    // Holds a real number far above the int range, values that are not finite, a file number that
    // cannot be raised, a day with no attempts listed and a month 13.
    StartWith(PlayerDocument(R"(<_dcounter>1e300</_dcounter><VIPCooldown>NaN</VIPCooldown>
        <Stat_SecondsPlayed>INF</Stat_SecondsPlayed><SaveFileNumber>2147483647</SaveFileNumber>
        <DailyChallengeProgress>
          <item><key><string>2024_02</string></key><value><PlayerSave_MonthlyChallengeProgress><Results>
            <PlayerSave_DailyChallengeResults><Attempts/><Completed><boolean>true</boolean></Completed>
            </PlayerSave_DailyChallengeResults></Results></PlayerSave_MonthlyChallengeProgress></value></item>
          <item><key><string>2024_13</string></key><value><PlayerSave_MonthlyChallengeProgress/></value></item>
        </DailyChallengeProgress>)"));
    EXPECT_EQ(Utils::Diamonds, INT32_MAX);
    EXPECT_EQ(playerSave->VIPCooldown, 0);
    EXPECT_EQ(playerSave->Stat_SecondsPlayed, 0);
    EXPECT_EQ(playerSave->DailyChallengeProgress.size(), 1u);

    const auto& february = playerSave->GetDailyChallengeMonthlyProgress(2, 2024);
    // February 2024 has 29 days. The one stored day keeps its completed level, and the days
    // missing from the document are filled in.
    EXPECT_EQ(february.Results.size(), 29u);
    EXPECT_EQ(february.GetProgressForDay(1), 1);
    EXPECT_EQ(february.GetTotalAttemptsForCurrentLevel(1), 0);

    SaveUtils::DeleteSave();
    // The file number was the highest int, so counting on from it must not wrap round to a
    // negative number.
    EXPECT_GT(playerSave->SaveFileNumber, 0);
}

// Counts that play only raises from 0, and the points and cargo waiting to be counted, come back at 0 from a record
// that has them below it; so does a mission's progress, which also stays within its goal.
TEST_F(LocalSave, CountsThatPlayNeverTakesBelowZeroAreRepaired)
{
    using Count = int& (*)(PlayerSave&);
    // Each function gives a reference to one count, so it serves both to set -7 and to read the
    // repaired value. An entry added here is covered by both loops.
    const std::pair<const char*, Count> counts[] = {
        {"survivors", [](PlayerSave& save) -> int& { return save.RescuedSurvivorCount; }},
        {"tourists", [](PlayerSave& save) -> int& { return save.RescuedTouristCount; }},
        {"penguins", [](PlayerSave& save) -> int& { return save.RescuedPenguinCount; }},
        {"valuables on board", [](PlayerSave& save) -> int& { return save.ValuableQueue; }},
        {"event points on board", [](PlayerSave& save) -> int& { return save.EventProgressQueue; }},
        {"event points", [](PlayerSave& save) -> int& { return save.ActiveEventProgress; }},
        {"unlimited lives' seconds", [](PlayerSave& save) -> int& { return save.UnlimitedLivesMaxSeconds; }},
        {"holiday offers", [](PlayerSave& save) -> int& { return save.SeasonalOfferCount; }},
        {"levels attempted", [](PlayerSave& save) -> int& { return save.CurrentSession.LevelsAttempted; }},
        {"core levels", [](PlayerSave& save) -> int& { return save.LevelProgress[PlayerSave::kCoreLevelGroup]; }},
    };
    PlayerSave hostile;
    for (const auto& [name, count] : counts)
        count(hostile) = -7;
    hostile.ActiveEventLastRewardTier = -9;
    // Index 3 is the fourth day, which is the day asked for after reading.
    hostile.GetDailyChallengeMonthlyProgress(3, 2026).Results.at(3).Attempts.at(0) = -2;
    Mission mission{.Requirement = 10, .Progress = 14, .PreviousProgress = -3, .LocationIndex = 1};
    mission.SurvivorVariation.SurvivorType = SurvivorDefinitions::SurvivorType::Baker;
    hostile.ActiveMissions = {std::make_shared<Mission>(mission)};

    const auto [record, wasRepaired] = SaveUtils::ReadPlayerDocument(SaveUtils::SerializeObject(hostile));
    EXPECT_TRUE(wasRepaired);
    for (const auto& [name, count] : counts)
        EXPECT_EQ(count(*record), 0) << name;
    // The lowest value for this field is -1, not 0 as for the counts above.
    EXPECT_EQ(record->ActiveEventLastRewardTier, -1);
    EXPECT_EQ(record->GetDailyChallengeMonthlyProgress(3, 2026).GetTotalAttemptsForCurrentLevel(4), 0);
    ASSERT_EQ(record->ActiveMissions.size(), 1u);
    // Progress of 14 is cut to the requirement of 10, and the previous progress of -3 is raised to
    // 0.
    EXPECT_EQ(record->ActiveMissions[0]->Progress, 10);
    EXPECT_EQ(record->ActiveMissions[0]->PreviousProgress, 0);
}

TEST_F(LocalSave, AResetKeepsOnlyBalancesAndWhatWasPaidFor)
{
    Start();
    const Guid formerID = playerSave->UniqueID;
    const auto* bundle = IAPDefinitions::GetIAPDefinition(IAPDefinitions::ProductType::HibiscusHanokBundle);
    playerSave->PurchaseHistory = {{"withdrawn product"}, {bundle->ProductID}};
    playerSave->UnlockIslandTileDetail(TileDetail::LogCabin);
    Utils::Diamonds = 77;
    WinLevelAndSave(200);

    SaveUtils::DeleteSave();
    Start();
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 0);
    EXPECT_EQ(playerSave->SaveFileNumber, 1);
    EXPECT_NE(playerSave->UniqueID, formerID);
    EXPECT_EQ(Utils::Diamonds, 77);
    EXPECT_EQ(playerSave->PurchaseHistory.size(), 2u);
    // The test never unlocks this house itself: it comes from the bundle in the purchase history.
    // The cabin was unlocked without a purchase and is lost.
    EXPECT_TRUE(playerSave->IsIslandTileDetailUnlocked(TileDetail::HanokHouse));
    EXPECT_FALSE(playerSave->IsIslandTileDetailUnlocked(TileDetail::LogCabin));
}

} // namespace
} // namespace Common
