/*
 * Drives the level editor the way its buttons do and checks the form, the grid of cells and the
 * stored catalogue against each other. Cells are read from and written to short tokens, the form
 * holds its numbers as text, and CopyToLevelRules turns both into a level. Saving, moving and
 * deleting then change the catalogue, which the tests read back through Stored. Setting a form
 * field does not run its change handler, so tests that need the handler call it themselves.
 */
#include "tools/editor/LevelEditor.h"

#include "engine/storage/Documents.h"
#include "level/rules/GameRules.h"
#include "level/rules/LevelDefinitions.h"
#include "support/StageFixture.h"
#include "support/StandInAssets.h"
#include "tools/LevelStore.h"
#include "tools/editor/LE_Tile.h"

namespace Island {
namespace {

using namespace LevelDefinitions;
using enum Utils::WinCondition;

/// The editor in an otherwise empty scene, over an empty catalogue.
class Editor : public Testing::OnStage {
protected:
    // Declared before the editor, so the source folder is already swapped when the editor is
    // built, and is put back only after the editor reference is gone.
    Testing::StandInAssets assets;
    Ref<LevelEditor> editor = Engine::Scene::Build([] { return BuildLevelEditor(Engine::Scene::Root()); });

    Editor()
    {
        editor->Show();
        // One frame lets the editor that was just shown start up before a test touches it.
        Testing::StepFrames(1);
    }

    LevelEditorForm& Form() { return editor->Form(); }
    LE_Tile& Cell(int x, int y) { return editor->TileAt(x, y); }

    // Looks the button up by its object name. An entry that the palette does not have fails the
    // test by name.
    void Select(std::string_view entry)
    {
        for (const auto& button : editor->TileTypeButtons())
            if (button->Owner().Name() == "TileTypeButton_" + std::string(entry))
                return editor->TileTypePressed(*button);
        FAIL() << "no palette entry " << entry;
    }

    // Takes two steps, as with a pointer: pick the entry, then press the cell. Some entries
    // toggle, so painting the same one twice can undo it.
    void Paint(std::string_view entry, int x, int y)
    {
        Select(entry);
        editor->TilePressed(Cell(x, y));
    }

    /// A new level on the form, with that number, in place of whatever was there.
    void NewLevel(int number, std::string target = "1")
    {
        // Has to come before the fields are filled, because it replaces the form. With unsaved
        // work it only opens the question, and the discard then carries it out.
        editor->NewButtonClicked();
        if (editor->OpenPanel() == LevelEditor::Panel::Unsaved)
            editor->DiscardWork();
        Form().LevelNumber = std::to_string(number);
        Form().WinConditionSurvivorValue = std::move(target);
    }

    // Gives null for a number that is free, which the tests use to show that nothing was saved.
    static LevelPtr Stored(int number) { return GetRules(kCoreGroup, number); }
};

TEST_F(Editor, EveryTokenThatItWritesReadsBackToTheSameCell)
{
    // These tokens are already in the order in which the editor writes. One cell reads them all in
    // turn, so anything left over from the token before would show: the survivor and shelter of
    // 4S1Y must be gone when -2H3 is written.
    for (const std::string_view token : {"", "X", "5", "4S1Y", "-2H3", "-3H2V1", "13H7", "6M2", "-2H4C1", "-1", "12",
                                         "14", "16", "10", "XS1", "-2S1"}) {
        Cell(0, 0).ReadToken(token);
        EXPECT_EQ(Cell(0, 0).SavableType(), token);
    }
}

TEST_F(Editor, ReadsTokensAsTheGameDoes)
{
    // The token as read, the state that the cell should then have, and the token that it writes
    // back.
    struct Case {
        std::string_view Token;
        std::string_view Type;
        int Health, Mines, Cover, Variation;
        bool Survivor, Shelter;
        std::string_view Written;
    };
    // Debris without a health gets a default, 4 for -2 and 2 for -3, but -2S1 stays at 0. Letters
    // may be small and extras in any order, so 4s3y and 4YS1 both become 4S1Y. An unknown type
    // turns into X and keeps its survivor, as in -4S1.
    const Case cases[] = {
        {"-2H3M1", "-2", 3, 1, 0, 0, false, false, "-2H3M1"}, {"-2", "-2", 4, 0, 0, 0, false, false, "-2H4"},
        {"-3", "-3", 2, 0, 0, 0, false, false, "-3H2"},       {"-2S1", "-2", 0, 0, 0, 0, true, false, "-2S1"},
        {"4YS1", "4", 0, 0, 0, 0, true, true, "4S1Y"},        {"4s3y", "4", 0, 0, 0, 0, true, true, "4S1Y"},
        {"p", "12", 0, 0, 0, 0, false, false, "12"},          {"11", "11", 0, 0, 0, 0, false, false, "11"},
        {"Q7", "X", 0, 0, 0, 0, false, false, "X"},           {"17", "X", 0, 0, 0, 0, false, false, "X"},
        {"-4S1", "X", 0, 0, 0, 0, true, false, "XS1"},
    };
    for (const Case& c : cases) {
        LE_Tile& cell = Cell(2, 3);
        cell.ReadToken(c.Token);
        EXPECT_EQ(cell.Type, c.Type) << c.Token;
        // Compared as one array, so a failure shows the four numbers together.
        EXPECT_EQ((std::array{cell.Health, cell.MineCount(), cell.CoverHealth(), cell.Variation()}),
                  (std::array{c.Health, c.Mines, c.Cover, c.Variation}))
            << c.Token;
        EXPECT_EQ(std::pair(cell.HasSurvivor(), cell.HasShelter()), std::pair(c.Survivor, c.Shelter)) << c.Token;
        EXPECT_EQ(cell.SavableType(), c.Written) << c.Token;
    }
}

TEST_F(Editor, PressesKeepTheExtrasUntilTheCellIsEmptied)
{
    Paint("5", 1, 1);
    Paint("Survivor", 1, 1);
    Paint("Mine2", 1, 1);
    // Pressing the type that the cell already has changes nothing: survivor and mines stay.
    Paint("5", 1, 1);
    EXPECT_EQ(Cell(1, 1).SavableType(), "5S1M2");
    // Only the type and its health change, from 5 to -2 with health 3; the extras move over to the
    // debris.
    Paint("Debris3", 1, 1);
    EXPECT_EQ(Cell(1, 1).SavableType(), "-2S1H3M2");
    // The same mine entry a second time takes the mines away.
    Paint("Mine2", 1, 1);
    EXPECT_EQ(Cell(1, 1).SavableType(), "-2S1H3");

    Paint("None", 1, 1);
    EXPECT_EQ(Cell(1, 1).SavableType(), "");
    // The flag itself must be cleared, not just left out of the token, or the survivor would
    // return with the next type painted here.
    EXPECT_FALSE(Cell(1, 1).HasSurvivor());

    // An empty cell is saved as nothing, so it takes no extra that the save would drop.
    for (const std::string_view extra : {"Survivor", "Shelter", "Cover2", "Mine1"})
        Paint(extra, 1, 1);
    EXPECT_FALSE(Cell(1, 1).HasSurvivor() || Cell(1, 1).HasShelter());
    EXPECT_EQ(std::pair(Cell(1, 1).CoverHealth(), Cell(1, 1).MineCount()), std::pair(0, 0));
}

TEST_F(Editor, ALevelGoesThroughTheFormUnchanged)
{
    // Sets many fields to values that stand out, so one that the form loses or mixes up shows in
    // the comparison.
    LevelDefinition level{.LevelGroup = 2,
                          .LevelNumber = 7,
                          .HardLevel = true,
                          .WinPercentage = 41,
                          .AverageTurns = 17.5,
                          .GameMode = Utils::GameMode::Time,
                          .GameModeValue = 90,
                          .WinCondition = RescueSurvivors,
                          .WinConditionLandValue = 5,
                          .WinConditionSurvivorValue = 6,
                          .GrowthType = GrowthType::Grow_VHV,
                          .TileDropInType = Utils::TileDropInType::Tiles_0_3_Iceberg,
                          .Fire_Turns = 9,
                          .Volcano_StartCount = 3,
                          .Pirates_Allow = true,
                          .Pirates_Cooldown = 2.5,
                          .Pirates_TotalCount = 4,
                          .Orcas = true,
                          .IsWhirlpoolLevel = true,
                          .Whirlpool_CoolDown = 5,
                          .TutorialType = GameState::TutorialType::Orcas};
    Grid<std::string> cells;
    // Opposite edges and the middle of the grid, so swapped or shifted coordinates would be
    // noticed.
    cells[0][0] = "X";
    cells[4][8] = "16";
    cells[8][2] = "-3H3V2";
    level.SetLayout(cells);
    editor->LoadRules(std::make_shared<LevelDefinition>(level));

    // Neither the objective, which names no height, nor the volcanoes being off clears the values that go with them.
    EXPECT_EQ(Form().WinConditionLandValue, "5");
    // The form calls this field Iceberg, but it carries the level's Volcano_StartCount.
    EXPECT_EQ(Form().Iceberg_StartCount, "3");
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 2-7");
    ASSERT_TRUE(editor->CopyToLevelRules());
    // Comparing the written text covers whatever a level saves, without naming each field here.
    EXPECT_EQ(ToJson(*editor->Rules()), ToJson(level));
}

TEST_F(Editor, TheFormDecidesSomeFieldsOnSave)
{
    NewLevel(3);
    // The form holds the place in the list of options and not the objective itself, so the value
    // has to be looked up.
    Form().WinCondition =
        LevelEditorOptions::PlaceOf(LevelEditorOptions::WinConditionOptions(), GetSurvivorsToMountain);
    Form().Needs_ShelterTurns = "12";
    Form().Special_UseWhirlpools = true;
    ASSERT_TRUE(editor->CopyToLevelRules());
    // With this objective the 12 typed above is overruled by 999, and the form is updated to show
    // what is saved.
    EXPECT_EQ(editor->Rules()->Shelter_Turns, 999);
    EXPECT_EQ(Form().Needs_ShelterTurns, "999");
    // Nobody typed a cooldown; switching whirlpools on supplies the 5.
    EXPECT_EQ(editor->Rules()->Whirlpool_CoolDown, 5);

    // Whirlpools without a cooldown are off, and are saved so.
    editor->LoadRules(std::make_shared<LevelDefinition>(
        LevelDefinition{.LevelNumber = 4, .IsWhirlpoolLevel = true, .Whirlpool_CoolDown = 0}));
    EXPECT_FALSE(Form().Special_UseWhirlpools);
    ASSERT_TRUE(editor->CopyToLevelRules());
    EXPECT_FALSE(editor->Rules()->IsWhirlpoolLevel);
}

// Follows one level through the three ways to save: directly into a free number, by inserting and
// by overwriting.
TEST_F(Editor, SavesAFreeNumberAtOnceAndAsksAboutATakenOne)
{
    NewLevel(1);
    Paint("5", 4, 4);
    editor->SaveButtonClicked();
    ASSERT_NE(Stored(1), nullptr);
    EXPECT_EQ(Stored(1)->Layout[4][4], "5");
    EXPECT_EQ(editor->MessageText(), "Save Successful!");
    EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::None);

    Paint("6", 4, 4);
    editor->SaveButtonClicked();
    EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::Save);
    // While the panel is open nothing has been written, so the catalogue still has the first
    // layout.
    EXPECT_EQ(Stored(1)->Layout[4][4], "5");
    // The panel's buttons read the form again.
    Form().WinConditionSurvivorValue = "4";
    // Inserting puts the form at number 1 and pushes the level that was there on to 2, which is
    // why 2 now has the old layout with the 5.
    editor->InsertSaveButtonClicked();
    EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::None);
    EXPECT_EQ(Stored(1)->WinConditionSurvivorValue, 4);
    EXPECT_EQ(Stored(2)->Layout[4][4], "5");

    Form().WinConditionSurvivorValue = "9";
    editor->SaveButtonClicked();
    editor->OverwriteSaveButtonClicked();
    EXPECT_EQ(Stored(1)->WinConditionSurvivorValue, 9);
    // Overwriting replaces number 1 alone. The level pushed to 2 keeps its original target of 1.
    EXPECT_EQ(Stored(2)->WinConditionSurvivorValue, 1);
}

TEST_F(Editor, RefusesWhatNoLevelCanUseInTheFormsOwnWords)
{
    struct Fault {
        // A pointer to a member lets one table cover fields that differ only in name.
        std::string LevelEditorForm::*Field;
        std::string_view Text;
        std::string_view Message;
    };
    // Messages use the caption on the form and quote the text as typed, including a leading space.
    // The twenty digits are too many for a 64-bit integer, yet they are reported as too large and
    // not as something other than a number. The lives have a limit at both ends, 1 and 4.
    const Fault faults[] = {
        {&LevelEditorForm::LevelNumber, "0", "Number: 0 is too small, the least is 1"},
        {&LevelEditorForm::LevelGroup, "-1", "Group: -1 is too small, the least is 0"},
        {&LevelEditorForm::GameModeValue, "3,5", "Lives: \"3,5\" is not a whole number"},
        {&LevelEditorForm::GameModeValue, "0", "Lives: 0 is too small, the least is 1"},
        {&LevelEditorForm::GameModeValue, "5", "Lives: 5 is too large, the most is 4"},
        {&LevelEditorForm::Needs_FoodTurns, " 4", "Turns without food: \" 4\" is not a whole number"},
        {&LevelEditorForm::Needs_FoodTurns, "99999999999999999999",
         "Turns without food: \"99999999999999999999\" is too large, the most is 9999"},
        {&LevelEditorForm::Iceberg_SpawnRate, "-2", "Turns between volcanoes: -2 is too small, the least is 0"},
        {&LevelEditorForm::Pirates_SpawnRate, "1.5.", "Turns between pirates: \"1.5.\" is not a number"},
        {&LevelEditorForm::MaxTileHeight, "10", "Highest land: 10 is too large, the most is 9"},
    };
    for (const Fault& fault : faults) {
        // Starts over for each entry, so the previous bad value cannot cause the message that is
        // checked.
        NewLevel(1);
        Form().*fault.Field = fault.Text;
        editor->SaveButtonClicked();
        EXPECT_EQ(editor->MessageText(), fault.Message);
        EXPECT_TRUE(editor->IsMessageError()) << fault.Text;
        // A refused save must leave the whole catalogue empty, not store the level without the bad
        // field.
        EXPECT_TRUE(AllLevelPacks().empty()) << fault.Text;
    }
}

TEST_F(Editor, RefusesALevelThatEndsBeforeTheFirstMove)
{
    using LevelEditorOptions::PlaceOf;
    // Saves, then expects the message and an empty catalogue, so it can only be used before a save
    // succeeds.
    const auto refused = [&](std::string_view message) {
        editor->SaveButtonClicked();
        EXPECT_EQ(editor->MessageText(), message);
        EXPECT_TRUE(AllLevelPacks().empty()) << message;
    };
    NewLevel(1);
    Form().GameMode = PlaceOf(LevelEditorOptions::GameModeOptions(), Utils::GameMode::Turns);
    // The same field counts lives or turns depending on the mode, so the handler has to run for
    // the message to say Turns.
    editor->GameModeChanged();
    Form().GameModeValue = "-5";
    refused("Turns: -5 is too small, the least is 1");

    // The target of 0 is refused for rescuing survivors and accepted below for endless crates.
    NewLevel(1, "0");
    Form().WinCondition = PlaceOf(LevelEditorOptions::WinConditionOptions(), RescueSurvivors);
    refused("Target: 0 is too small, the least is 1");
    // An objective without a count needs none.
    Form().WinCondition = PlaceOf(LevelEditorOptions::WinConditionOptions(), EndlessCrates);
    editor->SaveButtonClicked();
    EXPECT_NE(Stored(1), nullptr);
}

TEST_F(Editor, RefusesASurvivorOnAWhaleOfALevelWithoutThem)
{
    NewLevel(1);
    // The whale goes first, because an empty cell would not take the survivor.
    Paint("TrappedSurvivor", 2, 5);
    Paint("Survivor", 2, 5);
    editor->SaveButtonClicked();
    // The position in the message is the one used for painting and in the layout, so 2,5 is
    // Layout[2][5].
    EXPECT_EQ(editor->MessageText(), "The survivor on the whale at 2,5 needs \"Survivors on whales\"");
    EXPECT_EQ(Stored(1), nullptr);

    Form().Special_TrappedSurvivors = true;
    editor->SaveButtonClicked();
    ASSERT_NE(Stored(1), nullptr);
    EXPECT_EQ(Stored(1)->Layout[2][5], "14S1");
}

TEST_F(Editor, AsksBeforeAnythingThrowsAwayUnsavedWork)
{
    for (const int number : {1, 2}) {
        // Targets of 11 and 12 make the two levels easy to tell apart.
        NewLevel(number, std::to_string(10 + number));
        editor->SaveButtonClicked();
    }
    editor->LoadRules(Stored(1));
    EXPECT_FALSE(editor->HasUnsavedWork());

    // Four ways to leave the current level. Each must stop at the same question and change nothing
    // until it is answered.
    const std::pair<const char*, void (LevelEditor::*)()> replacing[] = {
        {"next level", &LevelEditor::QuickLoadNextLevel},
        {"new", &LevelEditor::NewButtonClicked},
        {"load", &LevelEditor::LoadOKButtonClicked},
        {"close", &LevelEditor::CloseEditor},
    };
    for (const auto& [name, replace] : replacing) {
        // Loading directly asks nothing, so each round begins with a stored level and exactly one
        // change.
        editor->LoadRules(Stored(1));
        Paint("6", 3, 3);
        // Gives the load button a level that exists, so it is the question that stops it and not a
        // wrong number.
        Form().LoadLevelGroup = "0";
        Form().LoadLevelNumber = "2";
        ((*editor).*replace)();
        EXPECT_EQ(Cell(3, 3).SavableType(), "6") << name;
        EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-1") << name;
        EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::Unsaved) << name;
        // Keeping closes the panel only: the painted cell stays and still counts as unsaved.
        editor->KeepWork();
        EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::None) << name;
        EXPECT_TRUE(editor->HasUnsavedWork()) << name;
    }

    // What goes on after a Discard is what was asked for.
    editor->QuickLoadNextLevel();
    // The editor remembers what was asked for, so the discard goes straight on to level 2 with no
    // second press.
    editor->DiscardWork();
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-2");
    EXPECT_EQ(Cell(3, 3).SavableType(), "");
    EXPECT_EQ(editor->MessageText(), "None");

    // Stored work, and a rating that automatic play has written, count as they should.
    Paint("6", 3, 3);
    editor->SaveButtonClicked();
    editor->OverwriteSaveButtonClicked();
    EXPECT_FALSE(editor->HasUnsavedWork());
    // The rating goes to the level in play, and reaches the form only if that is the one being
    // edited, so a copy of it is put in play.
    GameRules::Rules = std::make_shared<LevelDefinition>(*editor->Rules());
    editor->UpdateDifficultyRating(50, 60, 70, 80, 3, 4);
    EXPECT_TRUE(editor->HasUnsavedWork());
}

// Level 1 starts with target 11 and level 2 with 12, so the targets show which level went where.
TEST_F(Editor, MovesSwapWithTheNeighbourOrLeaveTheOldNumberFree)
{
    for (const int number : {1, 2}) {
        NewLevel(number, std::to_string(10 + number));
        editor->SaveButtonClicked();
    }
    editor->LoadRules(Stored(1));
    // There is no number below 1, so the level stays where it is.
    editor->MoveLevelBack();
    EXPECT_EQ(Stored(1)->WinConditionSurvivorValue, 11);

    // Number 2 is taken, so the two trade places, and the editor follows its own level to 0-2.
    editor->MoveLevelForward();
    EXPECT_EQ(Stored(1)->WinConditionSurvivorValue, 12);
    EXPECT_EQ(Stored(2)->WinConditionSurvivorValue, 11);
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-2");

    // Number 3 is free, so the level simply moves there and 2 is left empty.
    editor->MoveLevelForward();
    EXPECT_EQ(Stored(2), nullptr);
    EXPECT_EQ(Stored(3)->WinConditionSurvivorValue, 11);
}

TEST_F(Editor, QuickLoadsStopAtTheEndsAndSayWhatALevelIs)
{
    // Added straight to the catalogue, since this test is about loading and not about saving.
    AddLevelToDefinitionList(std::make_shared<LevelDefinition>(
        LevelDefinition{.LevelNumber = 1, .WinCondition = CollectClues, .Turtles = true}));
    AddLevelToDefinitionList(std::make_shared<LevelDefinition>(
        LevelDefinition{.LevelNumber = 2, .HardLevel = true, .Volcano_Allow = true, .MovingCrates_Allow = true}));
    editor->LoadRules(Stored(1));
    editor->QuickLoadNextLevel();
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-2");
    EXPECT_EQ(editor->MessageText(), "None | Moving Crates | Volcanoes");
    // A hard level shows its summary in the style of an error, although nothing is wrong. The
    // easier one below does not.
    EXPECT_TRUE(editor->IsMessageError());

    editor->QuickLoadNextLevel();
    // At the end the level on the form stays, and only the message changes.
    EXPECT_EQ(Form().LoadErrorMessage, "No Next Level");
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-2");
    editor->QuickLoadNextGroup();
    EXPECT_EQ(Form().LoadErrorMessage, "No Next Level Group");

    editor->QuickLoadPrevLevel();
    EXPECT_EQ(editor->MessageText(), "CollectClues | Turtles");
    EXPECT_FALSE(editor->IsMessageError());
}

TEST_F(Editor, DeletesAtTheFormsNumberAndGoesBackToTheFirstLevel)
{
    for (const int number : {1, 2, 3}) {
        NewLevel(number, std::to_string(10 + number));
        editor->SaveButtonClicked();
    }
    editor->ShowDeletePanel();
    EXPECT_EQ(editor->DeleteHeading(), "DELETE LEVEL 0-3");
    // The number is changed after the panel opened. The deletion goes by the form as it is at the
    // press, so level 2 goes and not 3.
    Form().LevelNumber = "2";
    editor->DeleteAndShuffle();
    EXPECT_EQ(editor->OpenPanel(), LevelEditor::Panel::None);
    // Level 3, with target 13, has moved down to close the gap.
    EXPECT_EQ(Stored(2)->WinConditionSurvivorValue, 13);
    EXPECT_EQ(Stored(3), nullptr);
    EXPECT_EQ(editor->QuickLoadTitle(), "Level 0-1");
}

TEST_F(Editor, AnAutomaticRunRatesTheLevelInPlayAndOnlyItsOwnOnTheForm)
{
    NewLevel(5);
    ASSERT_TRUE(editor->CopyToLevelRules());
    // A separate copy, so the checks can tell a rating written to the level in play from one
    // written to the editor's own rules.
    GameRules::Rules = std::make_shared<LevelDefinition>(*editor->Rules());
    editor->UpdateDifficultyRating(60, 70, 80, 90, 2.25, 2.75);
    // Averages are kept to one decimal. Both values lie exactly halfway and go to the even digit,
    // 2.25 to 2.2 and 2.75 to 2.8.
    EXPECT_EQ((std::array{Form().WinPercent, Form().WinPercentPlus3, Form().AvgTurns, Form().AvgGoalDistance}),
              (std::array<std::string, 4>{"60", "90", "2.2", "2.8"}));
    EXPECT_EQ(GameRules::Rules->AverageTurns, 2.2);
    EXPECT_EQ(editor->Rules()->WinPercentagePlus2, 80);

    // A run of several levels goes on to the next one, whose rating is not this level's.
    GameRules::Rules = std::make_shared<LevelDefinition>(LevelDefinition{.LevelNumber = 6});
    editor->UpdateDifficultyRating(10, 20, 30, 40, 5, 6);
    EXPECT_EQ(GameRules::Rules->WinPercentage, 10);
    EXPECT_EQ(Form().WinPercent, "60");
    EXPECT_EQ(editor->Rules()->WinPercentage, 60);

    // Saved only with the next save, which reads the form.
    editor->SaveButtonClicked();
    EXPECT_EQ(Stored(5)->WinPercentage, 60);
}

TEST_F(Editor, TurningAGroupOffZeroesItsFields)
{
    NewLevel(1);
    Form().Pirates_Allow = true;
    Form().Pirates_StartCount = Form().Pirates_TotalCount = "3";
    Form().Pirates_SpawnRate = "1.5";
    Form().Pirates_Allow = false;
    // Clearing the checkbox is not enough; the handler is what sets the fields of the group to
    // zero.
    editor->AllowPiratesChanged();
    EXPECT_EQ((std::array{Form().Pirates_StartCount, Form().Pirates_FirstAppear, Form().Pirates_TotalCount,
                          Form().Pirates_SpawnRate}),
              (std::array<std::string, 4>{"0", "0", "0", "0"}));

    // The height belongs to GetSurvivorsToLayer and survives the change to it. Changing to an
    // objective without a height sets it to 0, unlike loading such a level, which keeps the value.
    Form().WinConditionLandValue = "6";
    Form().WinCondition = LevelEditorOptions::PlaceOf(LevelEditorOptions::WinConditionOptions(), GetSurvivorsToLayer);
    editor->WinConditionChanged();
    EXPECT_EQ(Form().WinConditionLandValue, "6");
    Form().WinCondition = LevelEditorOptions::PlaceOf(LevelEditorOptions::WinConditionOptions(), RescueSurvivors);
    editor->WinConditionChanged();
    EXPECT_EQ(Form().WinConditionLandValue, "0");
}

} // namespace
} // namespace Island
