/*
 * Plays the settings screen in headless sessions by short scripts of presses and waits, then
 * checks the language events it reported, the parts it shows and their alphas. Each test launches
 * its own session first, because the scripts and the screens reached through Utils::gameUI belong
 * to the running game. Three tests open the settings from the menu after setting some level
 * progress, two work on the title that a new player reaches, and the last launches twice on one
 * data folder to come back as a returning player.
 */
#include "services/settings/SettingsScreen.h"

#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"
#include "foundation/widgets/OutlinedText.h"
#include "services/title/TitleScreen.h"
#include "shell/Game_UI.h"
#include "support/AnalyticsLog.h"

#include <algorithm>

namespace Island {
namespace {

using Testing::Lines;
using Testing::TakeEvents;

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "settings"), Dev::Execute);
}

/// The settings opened from the menu and closed again, with these presses between; what it reported of the language.
Lines Visit(const std::vector<std::string_view>& languages)
{
    Play("press Menu_SettingsButton");
    for (const std::string_view language : languages)
        Play(fmt::format("press Settings_LanguagesButton\npress LanguageButton_{}\nwait 0.5", language));
    // The events are read only after the close, since a change is reported on closing and not at
    // each pick.
    Play("press Settings_CloseButton\nwait 1");
    return TakeEvents("Language_");
}

TEST(SettingsScreen, ReportsALanguageThatDiffersOnClosingAndTheFirstLaunchsChoiceOnlyOnce)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("begin\nset save.LevelProgress.0 1\nwait 1");
    // Drops what the launch reported, so that the first visit sees only its own events.
    TakeEvents();

    EXPECT_EQ(Visit({}), Lines{});
    // The visit opens in English and ends in English, so passing through French leaves nothing to
    // report.
    EXPECT_EQ(Visit({"French", "English"}), Lines{}) << "only the language at opening counts";
    EXPECT_EQ(Visit({"French"}), (Lines{"Language_Changed Selected_Language=French",
                                        "Language_Default_Changed Original_Language=English"}));
    // This visit opens in French, so German counts as a change, but the event that names the
    // original language was already spent on the visit before.
    EXPECT_EQ(Visit({"German"}), (Lines{"Language_Changed Selected_Language=German"}));
}

TEST(SettingsScreen, OnceSignedInNoLongerAsksThePlayerToSignIn)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("begin\nset save.LevelProgress.0 1\nwait 1\npress Menu_SettingsButton");
    const SettingsScreen& settings = *Utils::gameUI->SettingsScreen;
    // Checked before signing in as well, so that the label's absence afterwards proves a change.
    EXPECT_TRUE(settings.SocialLoginDescLabel->Owner().ActiveSelf());

    Play("press Settings_SocialLoginButton\npress SignIn_NewProfile\nwait 3");
    EXPECT_TRUE(settings.SocialLoginConnectedPanel->ActiveSelf());
    EXPECT_FALSE(settings.SocialLoginDescLabel->Owner().ActiveSelf());
}

// Alphas come in the order of the page's children, so comparing two lists also fails if a part was
// added or lost between them.
std::vector<float> PageAlphas(const SettingsScreen& settings)
{
    std::vector<float> alphas;
    for (const Ref<Drawable>& drawable : settings.Page->GetAllInChildren<Drawable>())
        alphas.push_back(drawable->Alpha());
    return alphas;
}

TEST(SettingsScreen, ClosedOrOpenedAgainWhileItFadesLeavesEveryPartAtItsOwnAlpha)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("begin\nset save.LevelProgress.0 1\nwait 1\npress Menu_SettingsButton\nwait 1");
    SettingsScreen& settings = *Utils::gameUI->SettingsScreen;
    const std::vector<float> resting = PageAlphas(settings);
    ASSERT_TRUE(std::ranges::any_of(resting, [](float alpha) { return alpha > 0 && alpha < 1; }))
        << "some part rests see-through, so that a fade that forgets it shows";

    // The second close comes 0.35 s after opening, with the panels part-way in; the next full
    // opening must not take those half-faded alphas for the resting ones.
    Play(
        "press Settings_CloseButton\nwait 1\npress Menu_SettingsButton\nwait 0.35\npress Settings_CloseButton\nwait 1");
    Play("press Menu_SettingsButton\nwait 1");
    EXPECT_EQ(PageAlphas(settings), resting) << "closed as its panels fade in";

    Play("press Settings_CloseButton\nwait 0.1");
    // Reopens the page 0.1 s into its closing fade, so the wait that follows would show a close
    // that still ran on and hid it.
    settings.Show(false, false);
    Play("wait 1");
    EXPECT_EQ(PageAlphas(settings), resting) << "opened again as its page fades away";

    Play("press Settings_CloseButton\nwait 1\npress Menu_SettingsButton\nwait 0.1\nkey back\nwait 0.02");
    // A maximum of 0 means that no part shows at all. The range must not be empty, which the
    // assertion on the resting alphas has already ruled out.
    EXPECT_EQ(std::ranges::max(PageAlphas(settings)), 0) << "left before the sky covered, it never shows";
    Play("wait 1\npress Menu_SettingsButton\nwait 1");
    EXPECT_EQ(PageAlphas(settings), resting);
}

/// A new player's title, with its Play button shown.
const TitleScreen& WaitForTheTitle()
{
    Play("until buttons ~Consent_RefuseButton 30\npress Consent_RefuseButton\nuntil buttons ~Title_PlayButton 30\nwait "
         "3");
    return *Utils::gameUI->TitleScreen;
}

TEST(SettingsScreen, OverTheTitleTheLogoLeavesAndComesBackWholeNeverSeeThrough)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const TitleScreen& title = WaitForTheTitle();
    // Read before the settings open, as the place to which the logo must return exactly.
    const float restY = title.Logo_Parent->LocalPosition().y;
    // Overlapping parts that faded one by one would show each other through.
    const auto seenWhole = [&title](const char* when) {
        if (!title.Logo_Parent->ActiveInHierarchy())
            return;
        for (const Ref<Sprite>& part : {title.Logo_Tile, title.Logo_Title, title.LoadingIcon})
            EXPECT_EQ(part->Alpha(), 1) << when;
    };
    Play("press Title_SettingsButton");
    for (int frame = 0; frame < 20; ++frame) {
        Play("wait 0.03");
        seenWhole("opening");
    }
    EXPECT_FALSE(title.Logo_Parent->ActiveInHierarchy()) << "gone under the settings";
    Play("press Settings_CloseButton");
    // 40 steps of 0.03 s watch the logo for 1.2 s, twice as long as the 0.6 s given to the
    // opening.
    for (int frame = 0; frame < 40; ++frame) {
        Play("wait 0.03");
        seenWhole("closing");
    }
    EXPECT_TRUE(title.Logo_Parent->ActiveInHierarchy());
    EXPECT_EQ(title.Logo_Parent->LocalPosition().y, restY) << "back in its place";
}

TEST(SettingsScreen, LeavingForTheFirstLevelTheLogoSlidesAwayWholeNeverSeeThrough)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const TitleScreen& title = WaitForTheTitle();
    Play("press Title_PlayButton");
    // Alphas are checked before each wait, so the first look comes straight after the press; the
    // loop ends once the logo is gone, or after 1.2 s.
    for (int frame = 0; frame < 40 && title.Logo_Parent->ActiveInHierarchy(); ++frame) {
        for (const Ref<Sprite>& part : {title.Logo_Tile, title.Logo_Title, title.LoadingIcon})
            EXPECT_EQ(part->Alpha(), 1) << "after " << frame << " frames";
        Play("wait 0.03");
    }
    EXPECT_FALSE(title.Logo_Parent->ActiveInHierarchy()) << "gone as the level loads";
}

// Opened from the island as soon as the title hands it over to a returning player, and closed at once, the settings
// leave the island as it was: the title, which lingers unseen a little longer, keeps its logo away.
TEST(SettingsScreen, ClosedOverTheIslandJustAfterLaunchBringsNoLogoBack)
{
    const Engine::TemporaryFolder folder;
    App::Options options;
    options.DataFolder = folder.Path();
    {
        // The inner scope ends this session before the next one starts on the same folder, where
        // it finds the progress left behind.
        Dev::HeadlessSession earlier(options);
        earlier.Launch();
        Play("home 10\nwait 2");
    }
    Dev::HeadlessSession session(options);
    session.Launch();
    Play("until buttons ~Menu_SettingsButton 30\npress Menu_SettingsButton\nwait 0.3\nkey back");
    const Ref<TitleScreen> title = Utils::gameUI->TitleScreen;
    ASSERT_TRUE(title) << "the title lingers as the settings close";
    // The reference turns false once the title is destroyed, which ends the loop before a title
    // that has gone is read.
    for (int step = 0; step < 40 && title; ++step) {
        EXPECT_FALSE(title->Logo_Parent->ActiveInHierarchy()) << "at step " << step;
        Play("wait 0.05");
    }
}

} // namespace
} // namespace Island
