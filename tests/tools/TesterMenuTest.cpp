/*
 * Builds the whole game scene under chosen switches and checks which test dialogs exist, how they
 * open and close, and what each button name makes the hub do. Load writes the static switches and
 * then builds the scene, so it must run before Hub, Save or Assets, which dereference pointers to
 * that scene's objects. Buttons that are in the scene are pressed through their own event, and
 * time then moves on. Names that no layout has go straight to the hub's handler on a temporary
 * node, and no time passes.
 */
#include "app/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/input/Button.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/widgets/Dialogs.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Game_UI.h"
#include "support/Testing.h"
#include "tools/editor/LevelEditor.h"
#include "tools/testing/TestModeAssets.h"

namespace Island {
namespace {

using Testing::StepFrames;
using Testing::StepSeconds;

// Everything is on by default, so a plain Load() gives a scene with both dialogs. The order of the
// fields matters, because the Gates rows fill them by position.
struct Switches {
    bool TestMode = true;
    bool AllowTestActions = true;
    bool TesterAccess = true;
};

/// The whole game scene with the developers' switches as given.
class TesterMenu : public testing::Test {
protected:
    // The switches are static and outlive a test, so all three are written each time and nothing
    // carries over from the test before. They must be set before Scene::Load, since what the scene
    // contains depends on them.
    static void Load(Switches switches = {})
    {
        // The hidden button counts by the clock.
        Clock::MakeManual();
        Utils::TestMode = switches.TestMode;
        Utils::Config_AllowTestActions = switches.AllowTestActions;
        Utils::TestMode_TesterAccess = switches.TesterAccess;
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
    }

    static Game_UI& Hub() { return *Utils::gameUI; }
    static PlayerSave& Save() { return *Utils::playerSave; }
    static TestModeAssets& Assets() { return *Hub().testModeAssets; }

    /// As the player's finger would: through the button's own event, after the hub's pause between presses.
    static void Press(NodeArg within, std::string_view name)
    {
        // The node passed in may itself be the button, as with TestMenu_TesterAccessButton, so its
        // own name is compared before Find is asked.
        const Ref<Node> node = within->Name() == name ? Ref<Node>(*within) : within->Find(name);
        // A fatal assertion in a helper leaves only the helper. The calling test goes on with its
        // next line, and the name in the message tells which press failed.
        ASSERT_TRUE(node) << name;
        const Ref<Button> button = node->Get<Button>();
        ASSERT_TRUE(button) << name;
        button->Clicked.Raise(*button);
        // This step also sets the rhythm of repeated taps: presses made in a loop are 0.15 s
        // apart.
        StepSeconds(0.15f);
    }

    /// A button of a name that no layout has.
    static void PressNamed(std::string name)
    {
        // The handler is given a real Button on a node with the wanted name, since the name is
        // what selects the action. The node is removed straight after, so a later call with the
        // same name starts afresh.
        Node& node = Hub().Owner().AddChild(std::move(name));
        Hub().HandleTestMenuButtonPressed(*node.Add<Button>());
        node.Destroy();
    }
};

// One row: the switches to load with, then whether the actions dialog and the tester access dialog
// are expected to exist.
struct Gates {
    Switches On;
    bool Actions;
    bool Access;
};

class TesterMenuGates : public TesterMenu, public testing::WithParamInterface<Gates> {};

// The level editor shares the gate of the actions dialog, and the hub's access button shares that
// of the access dialog. Whatever the switches, no menu is open after loading.
TEST_P(TesterMenuGates, EachDialogExistsOnlyWithItsSwitches)
{
    Load(GetParam().On);
    EXPECT_EQ(static_cast<bool>(Assets().TestActionsDialog), GetParam().Actions);
    EXPECT_EQ(static_cast<bool>(Utils::levelEditor), GetParam().Actions);
    EXPECT_EQ(static_cast<bool>(Assets().TesterAccessDialog), GetParam().Access);
    EXPECT_EQ(static_cast<bool>(Hub().TestMenu_TesterAccessButton), GetParam().Access);
    EXPECT_FALSE(Hub().IsTestMenuActive());
}

// The first row shows that TestMode overrules the other two, and the second that TestMode alone
// creates nothing. The last two show that each dialog depends on its own switch and not on the
// other's.
INSTANTIATE_TEST_SUITE_P(Switches, TesterMenuGates,
                         testing::Values(Gates{{false, true, true}, false, false},
                                         Gates{{true, false, false}, false, false},
                                         Gates{{true, true, false}, true, false},
                                         Gates{{true, false, true}, false, true}));

TEST_F(TesterMenu, TheDialogsButtonsReachTheHubAndCloseTheMenus)
{
    Load();
    // A starting amount other than zero tells setting from adding: a grant added on top would give
    // 10123, not 10000.
    Utils::Diamonds = 123;
    Assets().TestActionsDialog->Open(false);
    ASSERT_TRUE(Hub().IsTestMenuActive());
    Press(Assets().TestActionsDialog, "Test_GiveDiamonds");
    EXPECT_EQ(Utils::Diamonds, 10000);
    EXPECT_FALSE(Hub().IsTestMenuActive());

    Press(Hub().TestMenu_TesterAccessButton, "TestMenu_TesterAccessButton");
    EXPECT_TRUE(Assets().TesterAccessDialog->IsActive());
    Press(Assets().TesterAccessDialog, "TestMenuLevelSelectCloseButton");
    EXPECT_FALSE(Hub().IsTestMenuActive());
}

TEST_F(TesterMenu, FiveQuickTapsOnTheVersionOpenTheActionsInPlaceOfTheSettings)
{
    Load();
    Hub().SettingsScreen->Show(false, false);
    StepSeconds(1);
    const Ref<Node> settings = Hub().SettingsScreen->Owner();
    for (int tap = 0; tap < 4; ++tap)
        Press(settings, "TestMenuHiddenButton");
    // With the 0.15 s that ended the last press, the gap before the next tap is 0.75 s, long
    // enough to drop the four taps counted so far.
    StepSeconds(0.6f);
    Press(settings, "TestMenuHiddenButton");
    EXPECT_FALSE(Hub().IsTestMenuActive()) << "a pause starts the count again";

    // The tap after the pause already counted as the first of a new run, so four more make five.
    for (int tap = 0; tap < 4; ++tap)
        Press(settings, "TestMenuHiddenButton");
    EXPECT_TRUE(Assets().TestActionsDialog->IsActive());
    // The dialog is active right after the fifth tap, but the settings screen is only checked once
    // another second has passed.
    StepSeconds(1);
    EXPECT_FALSE(Hub().SettingsScreen->IsActive());
}

TEST_F(TesterMenu, AnyOtherButtonBetweenTheTapsStartsTheCountAgain)
{
    Load();
    Hub().SettingsScreen->Show(false, false);
    StepSeconds(1);
    const Ref<Node> settings = Hub().SettingsScreen->Owner();
    for (int tap = 0; tap < 4; ++tap)
        Press(settings, "TestMenuHiddenButton");
    // The hidden taps on either side of this press are 0.3 s apart, well under the 0.75 s gap used
    // in the pause test. The tap that follows is number one again, and the four after it complete
    // the five.
    Press(settings, "Settings_MusicButton");
    Press(settings, "TestMenuHiddenButton");
    EXPECT_FALSE(Hub().IsTestMenuActive());
    for (int tap = 0; tap < 4; ++tap)
        Press(settings, "TestMenuHiddenButton");
    EXPECT_TRUE(Hub().IsTestMenuActive());
}

TEST_F(TesterMenu, NamesWithoutAnActionOnlyCloseTheMenus)
{
    Load();
    const IAPDefinitions::ProductType offer = Save().CurrentOffer;
    const GameState::EndGameReason reason = GameState::GameOverReason;
    const int diamonds = Utils::Diamonds;
    // Near the names of real actions: a forced offer that is not a product, an unload, a save, a player reset.
    for (const char* name : {"Test_ForceOffer_TraderSpecial", "Test_1SurvivorOffload", "TestSaveGame2", "TestButton2",
                             "TestButton3", "TestButton4", "Test_Unknown"}) {
        // The previous name closed the menu, so it is opened again for each one. Otherwise the
        // check that it closes would pass without the press doing anything.
        Assets().TestActionsDialog->Open(false);
        // A marker value that a reset of the player's progress would wipe out. It is written anew
        // for each name, so one name's effect cannot show up under the next.
        Save().LevelProgress[0] = 7;
        PressNamed(name);
        EXPECT_FALSE(Hub().IsTestMenuActive()) << name;
        EXPECT_EQ(Save().CurrentOffer, offer) << name;
        EXPECT_EQ(GameState::GameOverReason, reason) << name;
        EXPECT_EQ(Utils::Diamonds, diamonds) << name;
        EXPECT_EQ(Save().LevelProgress[0], 7) << name;
        EXPECT_FALSE(Hub().IsLoadingLevel()) << name;
    }
}

TEST_F(TesterMenu, TheEditorOpensInPlaceOfTheGame)
{
    Load();
    // The editor exists from loading on but is inactive, so the later check shows that the press
    // woke it.
    ASSERT_FALSE(Utils::levelEditor->Owner().ActiveInHierarchy());
    PressNamed("Test_LevelEditor");
    EXPECT_TRUE(Utils::levelEditor->Owner().ActiveInHierarchy());
    EXPECT_FALSE(Utils::Device->UICamera->IsActiveAndEnabled());
}

// The back key is used up by the open test menu: the same press must not also bring up the quit
// screen.
TEST_F(TesterMenu, TheBackKeyClosesTheTestMenuAndNothingElse)
{
    Load();
    Assets().TestActionsDialog->Open(false);
    Hub().HandleBackButton();
    EXPECT_FALSE(Hub().IsTestMenuActive());
    EXPECT_FALSE(Hub().QuitAppScreen->IsActive());
}

TEST_F(TesterMenu, AJumpWithAVIPPlaysATestCopyWithAnAstronautNext)
{
    Load();
    // Both values start as the opposite of what the jump should leave, so the checks below cannot
    // pass on the loaded defaults.
    Save().VIPCooldown = 3;
    Save().SeenVIPs = false;
    PressNamed("TestLevel_12_VIP");
    EXPECT_EQ(Save().VIPCooldown, 0);
    EXPECT_TRUE(Save().SeenVIPs);
    ASSERT_TRUE(Hub().IsLoadingLevel());
    // Loading takes many frames. The limit of 900 keeps a load that never finishes from hanging
    // the run.
    for (int frame = 0; frame < 900 && Hub().IsLoadingLevel(); ++frame)
        StepFrames(1);

    EXPECT_EQ(GameRules::Rules->LevelNumber, 12);
    EXPECT_TRUE(GameRules::Rules->IsTestLevel);
    EXPECT_FALSE(LevelDefinitions::GetRules(0, 12)->IsTestLevel) << "the catalogue's record stays as it was";
    EXPECT_EQ(GameState::NextVIP, SurvivorDefinitions::SurvivorType::Astronaut);
}

TEST_F(TesterMenu, AJumpBringsBackTheTutorialsOfItsLevel)
{
    Load();
    // So that no level starts loading, and each jump finds the game as it was.
    Save().Lives = 0;
    // The pointer to member lets one loop set and check a different flag of the save for each
    // button.
    struct Case {
        const char* Button;
        bool PlayerSave::*Flag;
    };
    // The two rows for level 1 show that one jump clears more than one flag. Level 5 comes again
    // at the end to show that its flag is cleared a second time, after a jump to another level.
    const Case cases[] = {
        {"TestLevel_1", &PlayerSave::SeenSpecial_Dynamite}, {"TestLevel_1", &PlayerSave::SeenSpecial_Rocket},
        {"TestLevel_5", &PlayerSave::SeenDiamondCrates},    {"TestLevel_22", &PlayerSave::SeenLevelType_Whirlpool},
        {"TestLevel_5", &PlayerSave::SeenDiamondCrates},
    };
    for (const Case& test : cases) {
        // Set just before the press, so a cleared flag can only come from this jump.
        Save().*test.Flag = true;
        PressNamed(test.Button);
        EXPECT_FALSE(Save().*test.Flag) << test.Button;
    }
    // The jump to level 1 cleared this same flag in the loop above, while the jump to level 5 must
    // leave it alone.
    Save().SeenSpecial_Dynamite = true;
    PressNamed("TestLevel_5");
    EXPECT_TRUE(Save().SeenSpecial_Dynamite) << "only the first row that holds the level applies";
}

TEST_F(TesterMenu, ANumberThatIsNoneOrALevelThatIsMissingStartsNothing)
{
    Load();
    // Here are a word, an empty number, a level that does not exist and a doubled suffix. With one
    // _VIP taken off the last name, 12_VIP is left, which is still not a number. Lives are not set
    // to zero here, so they are not what holds the load back.
    for (const char* name : {"TestLevel_twelve", "TestLevel_", "TestLevel_99999", "TestLevel_12_VIP_VIP"}) {
        PressNamed(name);
        EXPECT_FALSE(Hub().IsLoadingLevel()) << name;
    }
}

TEST_F(TesterMenu, OffersAreForcedAndTakenBack)
{
    Load();
    PressNamed("Test_ForceOffer_MansionBundle");
    EXPECT_EQ(Save().CurrentOffer, IAPDefinitions::ProductType::MansionBundle);
    PressNamed("Test_ClearCurrentOffer");
    EXPECT_EQ(Save().CurrentOffer, IAPDefinitions::ProductType::None);

    // Stands in for a player who has bought things: the boat is active and the limit of lives is
    // raised to 8. Removing the purchases must undo both, bringing the limit down to 5.
    Save().LuxuryBoatIsActive = true;
    Utils::MAX_LIVES = 8;
    PressNamed("Test_RemovePurchases");
    EXPECT_FALSE(Save().LuxuryBoatIsActive);
    EXPECT_EQ(Utils::MAX_LIVES, 5);
}

} // namespace
} // namespace Island
