/*
 * Checks that signing in brings back the progress saved under that profile and no other. Each game
 * runs in its own process on new data, and they share only the cloud folder, so their order
 * matters: the first stores a 7 that the later two look for.
 */
#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "engine/core/Assets.h"
#include "engine/core/Overrides.h"
#include "progress/PlayerSave.h"
#include "support/Testing.h"

namespace {

using namespace Island;
using Dev::Player::Press;

/// Runs the game on a new data folder, in a process of its own, and gives the core progress that it ends with.
std::optional<std::string> OnANewPhone(const std::function<void()>& play)
{
    // Both are set before the child process starts, so its launch already finds them.
    Overrides::Set("SavedGames.Folder", (Assets::DataFolder() / "cloud").string());
    Overrides::Set("Consent.Answer", "no");
    return Dev::ChildProcess([&] {
               Dev::HeadlessSession session({});
               session.Launch();
               play();
               return std::to_string(Utils::playerSave->GetCoreLevelProgress());
           })
        .Join();
}

void SignInFromTheTitle(const std::string& profileButton)
{
    Press("Title_SettingsButton");
    Press("Settings_SocialLoginButton");
    Press(profileButton);
    Testing::StepSeconds(3);
}

TEST(SignIn, BringsTheFurtherSaveOfThatProfileAndOfNoOther)
{
    OnANewPhone([] {
        Dev::SkipIntro();
        // Set before signing in, so that the new profile has progress to store.
        Utils::playerSave->LevelProgress[0] = 7;
        Press("Menu_SettingsButton");
        Press("Settings_SocialLoginButton");
        Press("SignIn_NewProfile");
        Testing::StepSeconds(3);
    });
    EXPECT_EQ(OnANewPhone([] {
                  SignInFromTheTitle("SignIn_Profile1");
                  Press("Menu_SettingsButton");
              }),
              "7");
    // The 7 is still in the cloud folder, yet another new profile must stay at 0.
    EXPECT_EQ(OnANewPhone([] { SignInFromTheTitle("SignIn_NewProfile"); }), "0");
}

} // namespace
