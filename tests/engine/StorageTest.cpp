/*
 * Checks that saved values survive what can go wrong with them: a full disk, a writer killed
 * midway, damaged or altered files and two games in one folder. The storage tests write through
 * one Preferences object and read through a fresh one on the same folder, so they see what was
 * flushed and not what the writer holds in memory. The last two tests cover the cipher for text
 * and the values that are kept disguised in memory.
 */
#include "engine/core/Assets.h"
#include "engine/core/Dispatcher.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Obscured.h"
#include "engine/storage/Preferences.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace Engine {
namespace {

class Storage : public testing::Test {
protected:
    // Opens the store, writes one value and closes it again, so that a test can begin with a file
    // from an earlier session.
    void Store(const std::string& name, std::string value)
    {
        Preferences store(Folder);
        store.SetString(name, std::move(value));
        store.Flush();
    }

    const std::filesystem::path Folder = Assets::DataFolder() / "store";
    const std::filesystem::path StoreFile = Folder / "preferences.db";
    const std::string Large = std::string(200'000, 'x');
};

TEST_F(Storage, PreferencesLastOnceFlushedAndAreNotReadableOnDisk)
{
    Store("gone", "1");
    Preferences store(Folder);
    store.DeleteAll();
    store.SetString("'; DROP TABLE entries", "treasure");
    store.SetString("empty", "");
    store.Flush();
    // Set after the flush while this store is still open, so the reopened one must not see it.
    store.SetString("unflushed", "1");

    const Preferences reopened(Folder);
    EXPECT_EQ(reopened.GetString("'; DROP TABLE entries"), "treasure");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_FALSE(reopened.HasKey("gone") || reopened.HasKey("unflushed") || reopened.SetAsideAs());
    EXPECT_EQ(Files::Read(StoreFile).value().find("treasure"), std::string::npos);
}

TEST_F(Storage, AFullDiskLeavesTheOldValues)
{
    Store("save", "old");
    Files::WriteAtomically(Folder / "file", "old");
    Preferences store(Folder);
    store.SetString("save", Large);
    {
        // The disk counts as full until the end of this block; the retry below needs it to be
        // over.
        const Testing::FullDisk full(50'000);
        EXPECT_THROW(store.Flush(), StorageError);
        EXPECT_THROW(Files::WriteAtomically(Folder / "file", Large), StorageError);
    }
    EXPECT_EQ(Files::Read(Folder / "file"), "old");
    EXPECT_EQ(Preferences(Folder).GetString("save"), "old");

    // Nothing is set again: the failed flush has kept its change, and this one writes it.
    store.Flush();
    EXPECT_EQ(Preferences(Folder).GetString("save"), Large);
}

TEST_F(Storage, AFlushInTheBackgroundIsToldOnTheMainThreadAndOneThatFailedGoesAgain)
{
    Store("save", "old");
    Preferences store(Folder);
    std::vector<std::optional<std::string>> told;
    const auto tell = [&](const std::optional<std::string>& failure) { told.push_back(failure); };
    store.SetString("save", Large);
    {
        const Testing::FullDisk full(50'000);
        store.FlushInBackground(tell);
        Preferences::WaitForWrites();
    }
    // The write is over, but its outcome waits in the dispatcher until RunDue calls tell on this
    // thread.
    EXPECT_TRUE(told.empty());
    Dispatcher::RunDue();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_TRUE(told[0]);
    EXPECT_EQ(Preferences(Folder).GetString("save"), "old");

    // Only the language is set here, yet the flush must also carry the large save that failed
    // before.
    store.SetString("language", "fr");
    store.FlushInBackground(tell);
    // No wait comes before this: opening the folder has to see the background flush, whether or
    // not it had finished.
    const Preferences reopened(Folder);
    EXPECT_EQ(reopened.GetString("save"), Large);
    EXPECT_EQ(reopened.GetString("language"), "fr");
    Dispatcher::RunDue();
    EXPECT_EQ(told.back(), std::nullopt);

    store.SetString("language", "de");
    store.FlushInBackground();
    store.SetString("language", "it");
    store.Flush();
    EXPECT_EQ(Preferences(Folder).GetString("language"), "it") << "flushes reach the disk in order";
}

TEST_F(Storage, AKilledWriterLeavesAllOfAFlushOrNoneOfIt)
{
    // The writer is forked from a process that has written already.
    Store("a", "");
    bool anyWritten = false;
    // Ten lifetimes from 5 to 59 milliseconds, so that the kill falls at different points of the
    // writer's work.
    for (int lifetime = 5; lifetime < 60; lifetime += 6) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences store(Folder);
            // The child must not fall back into the test runner, so it loops until it is killed.
            // Both keys get the same text and the round number changes it, so half a flush would
            // leave them unequal.
            for (int round = 0;; ++round) {
                store.SetString("a", Large + std::to_string(round));
                store.SetString("b", store.GetString("a"));
                store.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lifetime));
        kill(writer, SIGKILL);
        // Waits until the writer is gone, so that nobody writes to the folder while it is read.
        waitpid(writer, nullptr, 0);

        const Preferences store(Folder);
        EXPECT_FALSE(store.SetAsideAs());
        EXPECT_TRUE(store.GetString("a") == store.GetString("b"));
        anyWritten |= !store.GetString("a").empty();
    }
    // Without this the test would pass even if the writers all died before their first flush.
    EXPECT_TRUE(anyWritten);
}

TEST_F(Storage, ADamagedStoreIsSetAsideEachTime)
{
    Store("save", Large);
    const std::string truncated = Files::Read(StoreFile).value().substr(0, 20'000);
    std::set<std::filesystem::path> kept;
    // A file of no bytes beside its key has lost all that it held.
    for (const std::string& damaged : {truncated, std::string(5000, '?'), std::string()}) {
        Files::WriteAtomically(StoreFile, damaged);
        const Preferences store(Folder);
        EXPECT_FALSE(store.HasKey("save"));
        EXPECT_TRUE(Files::Read(store.SetAsideAs().value()) == damaged);
        kept.insert(*store.SetAsideAs());
    }
    // A set drops equal names, so three entries prove that no damaged file took the place of an
    // earlier one.
    EXPECT_EQ(kept.size(), 3u);
}

TEST_F(Storage, TamperingCostsOnlyTheEntryThatWasTouched)
{
    Store("language", "fr");
    Store("save", Large);
    std::string bytes = Files::Read(StoreFile).value();
    // Flips one bit at a place that has to fall within the long value and not in the short
    // language entry.
    bytes[100'000] ^= 1;
    Files::WriteAtomically(StoreFile, bytes);

    // The first opening sets the damaged file aside and leaves a store of the readable entries in
    // its place, which the second opening finds whole.
    EXPECT_TRUE(Preferences(Folder).SetAsideAs());
    const Preferences store(Folder);
    EXPECT_FALSE(store.HasKey("save") || store.SetAsideAs());
    EXPECT_EQ(store.GetString("language"), "fr");
}

TEST_F(Storage, AFolderAdmitsOneGameAtATime)
{
    {
        const FolderLock first(Folder);
        EXPECT_THROW(FolderLock{Folder}, StorageError);
    }
    EXPECT_NO_THROW(FolderLock{Folder});
}

TEST(Cipher, OnlyTheSameKeyDeciphersUnalteredText)
{
    const std::string enciphered = EncipherText("île 島", "key");
    EXPECT_EQ(DecipherText(enciphered, "key"), "île 島");
    EXPECT_FALSE(DecipherText(enciphered, "other"));
    EXPECT_FALSE(DecipherText(enciphered.substr(4), "key"));
    EXPECT_FALSE(DecipherText("", "key"));
}

TEST(Obscured, ReadsLikeAPlainValueButIsNotStoredAsOne)
{
    ObscuredLong balance = 1000;
    balance += 235;
    // The postfix form gives back 1235 and leaves 1234, which the checks below look for.
    EXPECT_EQ(balance--, 1235);
    EXPECT_EQ(fmt::format("{:05}", balance), "01234");
    // The cast compiles only while the object is trivially copyable and exactly 16 bytes, so a new
    // field would need a change here.
    for (const auto word : std::bit_cast<std::array<std::int64_t, 2>>(balance))
        EXPECT_NE(word, 1234);

    const ObscuredString name = "PlayerSave";
    EXPECT_EQ(name.Get(), "PlayerSave");
}

} // namespace
} // namespace Engine
