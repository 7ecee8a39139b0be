/*
 * Drives a headless game into saves that fail and messages that pile up, and checks what the
 * player is told. The tests play short scripts through Play and read the one message box that
 * Utils::gameUI holds, so a box left open by one step changes what the next step sees. A save is
 * followed by Preferences::WaitForWrites and a short played wait before its outcome is checked.
 */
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

// Makes one save fail and returns with the disk usable again, since both guards end with the
// function. Each call expects exactly one reported failure, whether or not the player is shown a
// notice for it.
void SaveOnAFullDisk()
{
    Testing::ExpectedFailures failures;
    const Testing::FullDisk full(1000);
    // Raising the level gives every call a value that differs from the one saved before.
    ++Utils::playerSave->LevelProgress[PlayerSave::kCoreLevelGroup];
    SaveUtils::Save("Level was completed");
    // The write has to end first, and then some frames have to run, before the failure is looked
    // for.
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
    // This failure is reported like the first, yet the box that was just dismissed must stay shut.
    SaveOnAFullDisk();
    EXPECT_FALSE(box.IsActive()) << "told once for a run of failures";

    // The disk has room again, and the game writes what it refused without waiting for another save.
    Play("wait 31");
    Preferences::WaitForWrites();
    Play("wait 0.1");
    EXPECT_FALSE(SaveUtils::AreWritesFailing());
    EXPECT_FALSE(box.IsActive());
}

TEST(SaveNotice, NoticesThatArriveWhileAMessageIsOpenAreEachToldInTurn)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 3");
    MessageBox& box = *Utils::gameUI->MessageBox;
    // The first message takes the box and the three notices wait behind it. The two equal ones
    // count as one, so the presses of OK show SaveUnreadable, then CannotSave, then nothing.
    box.ShowSmallMessage("Label/ProgressDeleted");
    box.ShowNotice("Message/SaveUnreadable", {"/a/b"});
    box.ShowNotice("Message/CannotSave");
    box.ShowNotice("Message/CannotSave");

    for (const std::string& told :
         {Localisation::Get("Message/SaveUnreadable", "/a/b"), Localisation::Get("Message/CannotSave")}) {
        Play("press MessageBoxOKButton\nwait 1");
        ASSERT_TRUE(box.IsActive());
        EXPECT_EQ(box.MessageLabel_Medium->GetText(), told);
    }
    Play("press MessageBoxOKButton\nwait 1");
    EXPECT_FALSE(box.IsActive()) << "the same notice, given twice while it waited, is told once";
}

TEST(SaveNotice, TheDamagedCopysPathStartsALineAndBreaksOnlyAfterAFolder)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 3");
    const Label& label = *Utils::gameUI->MessageBox->MessageLabel_Medium->ParentText;
    // With an empty path this leaves only the words before it. Trailing space is cut so that the
    // glyph count ends at the sentence's last visible character.
    std::string sentence = Localisation::Get("Message/SaveUnreadable", "");
    // The cast matters because std::isspace is undefined for a negative char, which a byte of
    // UTF-8 text can be.
    while (!sentence.empty() && std::isspace(static_cast<unsigned char>(sentence.back())))
        sentence.pop_back();
    const std::size_t before = TextLayout::Of(sentence, label.Style()).Glyphs.size();

    for (const char* path :
         {"/home/player/.local/share/vorrabel/preferences.db.damaged", "/srv/preferences.db.damaged"}) {
        Utils::gameUI->MessageBox->ShowSaveUnreadable(path);
        const std::vector<PlacedGlyph>& glyphs = label.Layout().Glyphs;
        ASSERT_GT(glyphs.size(), before + 1);
        // Glyph before - 1 ends the sentence and glyph before is the path's first "/". Heights
        // grow upwards here, so a lower line has the smaller y.
        const float sentenceEnd = glyphs[before - 1].Origin.y, slash = glyphs[before].Origin.y;
        EXPECT_LT(slash, sentenceEnd) << path << ": the path begins on a line of its own";
        EXPECT_EQ(glyphs[before + 1].Origin.y, slash) << path << ": the leading \"/\" stays with its folder";
        Play("press MessageBoxOKButton\nwait 1");
    }
}

} // namespace
} // namespace Island
