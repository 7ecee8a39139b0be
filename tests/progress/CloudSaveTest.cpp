/*
 * Moves one account between phones and checks which record is in play afterwards. Each name given
 * to Start is a phone with a local record of its own, while all of them share the one cloud file.
 * Overrides switch the sign-in and make requests fail, and AwaitTheCloud lets pending answers
 * arrive before a test looks at the outcome. Installations and LoadsWithoutChange tell whether a
 * load put a record into play or left the current one.
 */
#include "engine/core/Overrides.h"
#include "engine/storage/Documents.h"
#include "platform/GamesService.h"
#include "platform/SavedGames.h"
#include "progress/SaveTest.h"
#include "progress/save/CloudPlayerSave.h"
#include "progress/save/SaveCipher.h"
#include "services/SocialUtils.h"

namespace Common {
namespace {

using SaveUtils::CipherKey;
using Utils::playerSave;

/// All the phones are signed in to one account.
class CloudSave : public SaveTest {
protected:
    // The override outlives the fixture object, so the destructor has to take it back for the
    // tests that follow.
    CloudSave() { SetSignedIn(true); }
    ~CloudSave() override { SetSignedIn(false); }

    static void SetSignedIn(bool signedIn) { Overrides::Set("Games.SignedIn", signedIn ? "true" : "false"); }

    static void PutInTheCloud(const std::string& bytes)
    {
        Platform::Games().GetSavedGames().Commit({SaveUtils::saveKey}, {}, bytes, [](auto) {});
    }

    static std::string Envelope(int version, const std::string& payload)
    {
        // Only the envelope is encrypted here and the payload goes in as given, so a test can
        // spoil either layer separately.
        const CloudPlayerSave envelope{.SaveFileVersion = version, .PlayerSaveData = {payload}};
        return SaveUtils::Encrypt(ToXml(envelope), CipherKey::Envelope).value();
    }

    const std::filesystem::path CloudFile = Assets::DataFolder() / "cloud/PlayerSave.json";
};

TEST(NewerSave, ResetsCountFirstThenTheProgressKey)
{
    const auto record = [](int resets, int level, int survivors, int games) {
        PlayerSave save;
        save.SaveFileNumber = resets;
        save.LevelProgress[0] = level;
        save.RescuedSurvivorCount = survivors;
        save.Stat_TotalEventGamesPlayed = games;
        return save;
    };
    // One reset beats 20,000 levels without any. At equal levels 12 survivors beat 10 despite
    // fewer games, and the games decide only when the survivors are equal too.
    const std::pair<PlayerSave, PlayerSave> newerAndOlder[] = {
        {record(1, 3, 0, 0), record(0, 20'000, 0, 0)},
        {record(0, 40, 12, 50), record(0, 40, 10, 55)},
        {record(0, 40, 10, 55), record(0, 40, 10, 50)},
        {record(0, 300'000, 0, 0), record(0, 1, 0, 0)},
    };
    for (const auto& [newer, older] : newerAndOlder) {
        EXPECT_TRUE(SaveUtils::IsNewerThanCurrentPlayerSave(&newer, &older));
        EXPECT_FALSE(SaveUtils::IsNewerThanCurrentPlayerSave(&older, &newer));
        // A record is not newer than itself, so an equal copy gives no reason to replace the one
        // in play.
        EXPECT_FALSE(SaveUtils::IsNewerThanCurrentPlayerSave(&newer, &newer));
    }
}

TEST_F(CloudSave, FurtherProgressTravelsBetweenPhones)
{
    Start("first");
    Utils::Diamonds = 321;
    WinLevelAndSave(5);

    Start("second");
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 5);
    EXPECT_EQ(Utils::Diamonds, 321);
    WinLevelAndSave(6);

    Start("first");
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 6);
    EXPECT_EQ(Installations, 1);

    // Coming back from the background must not undo what has been played since.
    playerSave->LevelProgress[0] = 7;
    SaveUtils::LoadFromCloud();
    AwaitTheCloud();
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 7);
    EXPECT_EQ(LoadsWithoutChange, 1);
}

TEST_F(CloudSave, OverwritingFurtherProgressLeavesACopy)
{
    const auto copy = CloudFile.string() + ".replaced";
    Start("first");
    WinLevelAndSave(49);
    WinLevelAndSave(50);
    EXPECT_FALSE(std::filesystem::exists(copy));
    const auto further = Files::Read(CloudFile);

    // The second phone starts signed out, so it knows nothing of level 50 when its own level 1 is
    // sent.
    SetSignedIn(false);
    Start("second");
    SetSignedIn(true);
    WinLevelAndSave(1);
    // Compared inside EXPECT_TRUE, so that a failure does not print the encrypted bytes.
    EXPECT_TRUE(Files::Read(copy).value() == further);
    Start("third");
    EXPECT_EQ(playerSave->GetCoreLevelProgress(), 1);
}

TEST_F(CloudSave, AnUnusableCloudLeavesTheLocalRecordInPlay)
{
    Start();
    WinLevelAndSave(9);
    const auto expectLocalRecord = [this](const char* trouble) {
        Start();
        EXPECT_EQ(Installations, 1) << trouble;
        EXPECT_EQ(playerSave->GetCoreLevelProgress(), 9) << trouble;
    };

    // Another phone takes the cloud to level 10, so a 9 on the first phone shows that its own
    // record was used.
    Start("second");
    WinLevelAndSave(10);
    for (const char* request : {"SavedGames.Open", "SavedGames.Read"}) {
        Overrides::Set(request, "fail");
        expectLocalRecord(request);
        Overrides::Set(request, "");
    }

    // The cases go inwards layer by layer, from no bytes at all to a sound envelope around a
    // record that decrypts but does not parse.
    const std::pair<const char*, std::string> contents[] = {
        {"no bytes", ""},
        {"foreign bytes", "\xFF garbled"},
        {"broken envelope", SaveUtils::Encrypt("<Cloud", CipherKey::Envelope).value()},
        {"foreign payload", Envelope(103, "garbled")},
        {"broken payload", Envelope(103, SaveUtils::Encrypt("<Player", CipherKey::PlayerRecord).value())},
    };
    for (const auto& [trouble, bytes] : contents) {
        PutInTheCloud(bytes);
        expectLocalRecord(trouble);
    }
    Files::WriteAtomically(CloudFile, "{");
    expectLocalRecord("broken file");
}

TEST_F(CloudSave, ACopyFromANewerGameStopsTheStart)
{
    PutInTheCloud(Envelope(Utils::SaveFileVersion + 1, ""));
    Start();
    // Neither counter may move: the start installs no record, not even the local one.
    EXPECT_EQ(Installations + LoadsWithoutChange, 0);
}

TEST_F(CloudSave, NothingIsSentWhileTheCipherIsNotSetUp)
{
    const auto assets = Assets::Source("");
    Assets::SetSourceFolder(Assets::DataFolder());
    Start();
    WinLevelAndSave(1);
    EXPECT_FALSE(std::filesystem::exists(CloudFile));
    Assets::SetSourceFolder(assets);
}

TEST_F(CloudSave, ALateAnswerCarriesTheRecordAsItIsByThen)
{
    // An answer after 9 seconds still sends the 5 lives of the moment of saving; after 11 the
    // record is taken afresh and carries the 1 set since.
    for (const auto& [delay, expectedLives] : {std::pair{9, 5}, {11, 1}}) {
        Start("first");
        // Each round needs further progress, or its record would not be newer than the one sent
        // before.
        ++playerSave->LevelProgress[0];
        SaveUtils::Save("Level was completed");
        playerSave->Lives = 1;
        Clock::Advance(delay);
        AwaitTheCloud();
        Start("second");
        EXPECT_EQ(playerSave->Lives, expectedLives);
    }
}

TEST_F(CloudSave, SigningInSavesOnceAfterTheNextLoad)
{
    SetSignedIn(false);
    Start();
    WinLevelAndSave(4);
    SetSignedIn(true);
    SocialUtils::LoginComplete.Raise(true, true);

    for (const bool saves : {true, false}) {
        SaveUtils::Load();
        AwaitTheCloud();
        // Removing the file both tells whether the load saved and clears it, so the second round
        // can show that no further save follows.
        EXPECT_EQ(std::filesystem::remove(CloudFile), saves);
    }
}

} // namespace
} // namespace Common
