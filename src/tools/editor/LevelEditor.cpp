/*
 * Runs the level editor: painting the grid, loading and storing levels, and playing a test of the
 * one on the form. The work in progress is the form and the cells, and CopyToLevelRules has to
 * bring it into `rules` before it is stored, moved or tested. What would throw work away goes
 * through ReplaceWork, which compares it with the snapshot from KeepAsStored and asks first if
 * they differ. One panel at a time lies over the grid, which is hidden meanwhile. A test play sets
 * the player's record aside until EndTestPlay.
 */
#include "tools/editor/LevelEditor.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/scene/Camera.h"
#include "foundation/display/DeviceDisplay.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "tools/DailyPlan.h"
#include "tools/LevelStore.h"
#include "tools/editor/LE_Tile.h"

namespace Island {
namespace {

using namespace LevelDefinitions;

constexpr float kMessageSeconds = 5;
/// How long the grid ignores presses after a panel over it closes, so that the second tap of a double tap on the
/// panel's button does not paint the cell under it.
constexpr double kSecondTapSeconds = 0.4;

/// What kind of level it is, for the quick loads.
std::string Summary(const LevelDefinition& level)
{
    // Starts with the win condition and adds the features that are present, such as " | Whales |
    // Turtles".
    std::string summary = EnumName(level.WinCondition);
    const std::pair<bool, const char*> features[] = {{level.MovingCrates_Allow, " | Moving Crates"},
                                                     {level.TrappedSurvivors, " | Whales"},
                                                     {level.Turtles, " | Turtles"},
                                                     {level.Orcas, " | Orcas"},
                                                     {level.Volcano_Allow, " | Volcanoes"}};
    for (const auto& [present, text] : features)
        if (present)
            summary += text;
    return summary;
}

} // namespace

// Show may have run Setup already, in which case this does nothing.
void LevelEditor::Start()
{
    Setup();
}

void LevelEditor::Setup()
{
    // A second run would build the grid again and subscribe the palette's presses twice.
    if (isSetup)
        return;
    isSetup = true;

    AllTileTypeButtons = PaletteButtons;
    // The lambda holds its own reference to the entry, as `entry` in the loop is gone by the time
    // of a press.
    for (const auto& entry : AllTileTypeButtons)
        entry->ButtonScript->Clicked.Subscribe(this, [this, entry](Button&) { TileTypePressed(*entry); });

    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x) {
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y) {
            const Ref<LE_Tile> tile = TileTemplate(*MapEditorParent);
            tile->Owner().SetName(fmt::format("LE_Tile_{}_{}", x, y));
            // Cell 0,0 is at the parent's origin, with x to the right and y upwards. The small z
            // puts each row at its own depth.
            tile->Owner().SetLocalPosition({Utils::TileSize * x, Utils::TileSize * y, 0.0001f * y});
            tile->ButtonScript->Clicked.Subscribe(this, [this, tile](Button&) {
                if (Time::RealNow() >= gridTakesPressesFrom)
                    TilePressed(*tile);
            });
            tile->Setup(x, y);
            AllTiles[x][y] = tile;
        }
    }

    HideMessage();
    openPanel = Panel::None;
    // An entry has to be selected from the start, because TilePressed uses the selection without a
    // check.
    SelectTileType(AllTileTypeButtons.front());
    detailsShown = false;
    detailsButtonLabel = "Show\nConfig";
    ShowGrid(true);
    // Comes last, when the cells exist, so that the empty editor counts as stored and the first
    // load asks nothing.
    KeepAsStored();
}

void LevelEditor::Show()
{
    Owner().SetActive(true);
    Setup();
    // The first core level is loaded only when nothing has been loaded yet, so reopening the
    // editor brings back the work that was on it.
    if (!rules)
        if (const LevelPtr first = GetRules(kCoreGroup, 1))
            LoadRules(first);
    ShowMessage("Loaded Levels: Prod Only", false);
}

bool IsLevelEditorOpen()
{
    // False before the editor exists, and while it or a node above it is switched off.
    return Utils::levelEditor && Utils::levelEditor->Owner().ActiveInHierarchy();
}

void LevelEditor::CloseEditor()
{
    // The work stays on the form while the editor is closed, but only what is stored reaches an export.
    ReplaceWork([] { Utils::gameUI->ShowLevelEditor(false); });
}

void LevelEditor::Update()
{
    // The editor is drawn at the interface's scale.
    const float zoom = Utils::Device->UICamera->ZoomFactor();
    LevelEditorCamera->SetZoomFactor(zoom);
    Widgets->PixelsPerUnit = zoom;

    if (messageShown) {
        errorDisplayTime -= Time::Delta();
        if (errorDisplayTime <= 0)
            HideMessage();
    }
    // While a field is being typed in, the arrow keys belong to its text cursor.
    if (!Utils::TestMode || IsTyping())
        return;
    if (Input::KeyPressed(Key::Left))
        QuickLoadPrevLevel();
    else if (Input::KeyPressed(Key::Right))
        QuickLoadNextLevel();
}

bool LevelEditor::IsTyping() const
{
    return Widgets && Widgets->IsTyping();
}

// The grid and the palette

void LevelEditor::SelectTileType(const Ref<LE_TileTypeButton>& button)
{
    for (const auto& entry : AllTileTypeButtons)
        entry->SetSelected(entry == button);
    SelectedTileType = button;
}

void LevelEditor::TileTypePressed(LE_TileTypeButton& button)
{
    // Looks up the shared reference that belongs to the pressed button, since SelectTileType takes
    // that and compares by it.
    const auto found = std::ranges::find_if(AllTileTypeButtons, [&](const auto& entry) { return &*entry == &button; });
    if (found != AllTileTypeButtons.end())
        SelectTileType(*found);
}

void LevelEditor::TilePressed(LE_Tile& tile)
{
    const LE_TileTypeButton& entry = *SelectedTileType;
    if (entry.IsTileExtra)
        tile.SetTileExtra(entry.Type);
    else
        tile.SetType(entry.Type, entry.Health, entry.Variation, false);
}

void LevelEditor::ShowGrid(bool show)
{
    MapEditorParent->SetActive(show);
}

void LevelEditor::NewButtonClicked()
{
    ReplaceWork([this] { LoadRules(std::make_shared<LevelDefinition>()); });
}

// Empties the cells and leaves the form and `rules` as they are.
void LevelEditor::ClearButtonClicked()
{
    for (const auto& column : AllTiles)
        for (const auto& tile : column)
            tile->SetType("", 0, 0, true);
}

void LevelEditor::DetailsButtonClicked()
{
    // Config and grid take turns: showing one hides the other.
    detailsShown = !detailsShown;
    detailsButtonLabel = detailsShown ? "Hide\nConfig" : "Show\nConfig";
    ShowGrid(!detailsShown);
}

// The load panel

void LevelEditor::ShowLoadPanel()
{
    detailsShown = false;
    detailsButtonLabel = "Show\nConfig";
    ShowGrid(false);
    form.LoadLevelGroup = "0";
    form.LoadLevelNumber = "1";
    form.LoadErrorMessage.clear();
    ShowPanel(Panel::Load);
}

void LevelEditor::LoadOKButtonClicked()
{
    const auto group = Strings::ParseInt(form.LoadLevelGroup);
    const auto number = Strings::ParseInt(form.LoadLevelNumber);
    // Text that is not a number leaves the panel open and changes nothing.
    if (!group || !number)
        return;
    // Looked up before ReplaceWork, so that a level that does not exist is reported on the load
    // panel and nobody is asked to give up work for it.
    const LevelPtr level = GetRules(*group, *number);
    if (!level) {
        form.LoadErrorMessage = "Level does not exist";
        return;
    }
    // This may run later, after the question about unsaved work, so it holds the level itself. By
    // then the question has taken the load panel's place, and HideLoadPanel just brings the grid
    // back.
    ReplaceWork([this, level] {
        LoadAndSummarise(level);
        HideLoadPanel();
    });
}

void LevelEditor::HideLoadPanel()
{
    detailsShown = false;
    detailsButtonLabel = "Show\nConfig";
    HidePanel(Panel::Load);
    ShowGrid(true);
}

// Storing

void LevelEditor::StoreRules(void (*store)(LevelPtr))
{
    store(rules);
    KeepAsStored();
    ShowMessage("Save Successful!", false);
}

void LevelEditor::SaveButtonClicked()
{
    if (!CopyToLevelRules())
        return;
    // A free number is stored at once. A taken one opens the panel, whose buttons either overwrite
    // the level or insert this one before it.
    if (RulesExist(rules->LevelGroup, rules->LevelNumber))
        ShowPanel(Panel::Save);
    else
        StoreRules(AddLevelToDefinitionList);
}

void LevelEditor::OverwriteSaveButtonClicked()
{
    if (!CopyToLevelRules())
        return;
    StoreRules(AddLevelToDefinitionList);
    HideSavePanel();
}

void LevelEditor::InsertSaveButtonClicked()
{
    if (!CopyToLevelRules())
        return;
    // With levels 5, 6 and 7 stored and 8 free, inserting at 5 moves them to 6, 7 and 8.
    StoreRules(InsertLevelToDefinitionList);
    HideSavePanel();
}

void LevelEditor::ShowPanel(Panel panel)
{
    openPanel = panel;
    // The grid would take the presses meant for the panel over it.
    ShowGrid(false);
}

void LevelEditor::HidePanel(Panel panel)
{
    // Closing a panel that is not open does nothing, so it neither uncovers the grid under another
    // panel nor restarts the pause.
    if (openPanel != panel)
        return;
    openPanel = Panel::None;
    // The grid stays hidden while the config is shown in its place.
    ShowGrid(!detailsShown);
    gridTakesPressesFrom = Time::RealNow() + kSecondTapSeconds;
}

void LevelEditor::HideSavePanel()
{
    HidePanel(Panel::Save);
}

void LevelEditor::HideDeletePanel()
{
    HidePanel(Panel::Delete);
}

void LevelEditor::ShowDeletePanel()
{
    // The numbers come from the form and not from `rules`, so the heading names the level that the
    // delete buttons will remove.
    const auto level = FormGroupAndNumber();
    if (!level)
        return;
    deleteHeading = fmt::format("DELETE LEVEL {}-{}", level->first, level->second);
    ShowPanel(Panel::Delete);
}

void LevelEditor::DeleteAndShuffle()
{
    if (const auto level = FormGroupAndNumber()) {
        RemoveLevelFromDefinitionList(level->first, level->second, true);
        // Looked up after the removal: if core level 1 was the one deleted, the level that moved
        // down into its number is loaded.
        if (const LevelPtr first = GetRules(kCoreGroup, 1))
            LoadRules(first);
    }
    HideDeletePanel();
}

void LevelEditor::DeleteAndDontShuffle()
{
    if (const auto level = FormGroupAndNumber()) {
        RemoveLevelFromDefinitionList(level->first, level->second, false);
        if (const LevelPtr first = GetRules(kCoreGroup, 1))
            LoadRules(first);
    }
    HideDeletePanel();
}

// Swaps the level with its neighbour, or moves it to the free number. Level 7 moved back with a
// level 6 present: 6 is stored as 7, then this one as 6. The form's other edits are stored along
// with it.
void LevelEditor::MoveLevel(int step)
{
    const auto number = Strings::ParseInt(form.LevelNumber);
    // CopyToLevelRules is tested last because it writes to `rules`; a move below number 1 is
    // turned away before that.
    if (!rules || (step < 0 && number && *number <= 1) || !CopyToLevelRules())
        return;
    const int group = rules->LevelGroup;
    const int from = rules->LevelNumber;
    const int to = from + step;
    if (const LevelPtr neighbour = GetRules(group, to)) {
        // The neighbour takes over the old number, which replaces this level there.
        neighbour->LevelNumber = from;
        AddLevelToDefinitionList(neighbour);
    } else {
        // A move moves: the level is not left behind under its old number as well.
        DeleteLevel(group, from);
    }
    rules->LevelNumber = to;
    // The form has to have the new number before StoreRules takes its snapshot, or the move itself
    // would count as unsaved work.
    form.LevelNumber = std::to_string(to);
    StoreRules(AddLevelToDefinitionList);
    LoadRules(rules);
}

void LevelEditor::MoveLevelBack()
{
    MoveLevel(-1);
}

void LevelEditor::MoveLevelForward()
{
    MoveLevel(1);
}

void LevelEditor::ImportButtonClicked()
{
    // The level on the form is not loaded again; it stays until the next load.
    if (LoadLevels()) {
        SetLevelNumberPowersUnlock();
        ShowMessage("Level Import Successful: Prod", false);
    } else {
        ShowMessage("Import Failed", true);
    }
}

void LevelEditor::ExportButtonClicked()
{
    std::string failure;
    if (SaveLevelsToJsonFile(failure))
        ShowMessage(fmt::format("Export Successful: {}", GetExportLocation().string()), false);
    else
        ShowMessage(failure, true);
}

void LevelEditor::OutputLevelList()
{
    // The qualified name is needed: without it the method would call itself. The rows it returns
    // are not used, since the log is the output.
    LevelDefinitions::OutputLevelList();
    SayWhereTheReportWent("The level list");
}

void LevelEditor::OutputDCLevelList()
{
    ExportListOfDailyChallenegeLevels();
    SayWhereTheReportWent("The daily challenge plan");
}

// Quick loads

void LevelEditor::QuickLoad(int group, int number, std::string_view missing)
{
    const LevelPtr level = GetRules(group, number);
    if (!level) {
        // CurrentWork leaves this message out, so a quick load that finds nothing does not make
        // the work look unsaved.
        form.LoadErrorMessage = missing;
        return;
    }
    ReplaceWork([this, level] { LoadAndSummarise(level); });
}

void LevelEditor::LoadAndSummarise(const LevelPtr& level)
{
    LoadRules(level);
    // A hard level is announced in the style of an error message, to make it stand out.
    ShowMessage(Summary(*level), level->HardLevel);
}

void LevelEditor::QuickLoadPrevLevel()
{
    if (rules)
        QuickLoad(rules->LevelGroup, rules->LevelNumber - 1, "No Previous Level");
}

void LevelEditor::QuickLoadNextLevel()
{
    if (rules)
        QuickLoad(rules->LevelGroup, rules->LevelNumber + 1, "No Next Level");
}

void LevelEditor::QuickLoadPrevGroup()
{
    // Another group is always entered at its level 1.
    if (rules)
        QuickLoad(rules->LevelGroup - 1, 1, "No Previous Level Group");
}

void LevelEditor::QuickLoadNextGroup()
{
    if (rules)
        QuickLoad(rules->LevelGroup + 1, 1, "No Next Level Group");
}

// Testing

void LevelEditor::StartTest(bool automatic)
{
    // A form that is refused would play some other level than the one on it.
    if (!CopyToLevelRules())
        return;
    Utils::gameUI->ShowLevelEditor(false);
    // The game gets a copy, so that playing cannot change the level being edited.
    if (!LoadEditorLevel(std::make_shared<LevelDefinition>(*rules)))
        return;
    if (automatic)
        GameState::TurnOnAutoPlay();
    // The record is held before the game starts, so that whatever starting one costs is undone as
    // well. A game that does not start gives the record back at once.
    HoldRecord();
    if (!Utils::gameUI->NewGame())
        EndTestPlay();
}

void LevelEditor::HoldRecord()
{
    // A test earns, spends and records nothing: the player's record goes on from where it was.
    if (!heldRecord) {
        heldRecord = std::make_shared<PlayerSave>(*Utils::playerSave);
        heldRecord->GetSavableVersion();
    }
    SaveUtils::SavesHeld = true;
}

void LevelEditor::EndTestPlay()
{
    // With no test under way there is nothing to give back, so a call then is harmless.
    if (!heldRecord)
        return;
    Utils::playerSave = std::exchange(heldRecord, nullptr);
    Utils::playerSave->RunAfterLoad();
    // Saving is let go only after the real record is back, so the test's record cannot be written.
    SaveUtils::SavesHeld = false;
    // Raised after the swap, so that listeners read the restored balance and lives.
    Utils::DiamondBalanceChanged.Raise(0);
    Utils::LifeCountChanged.Raise();
}

void LevelEditor::PlayTest()
{
    StartTest(false);
}

void LevelEditor::AutoTest()
{
    StartTest(true);
}

// Unsaved work

LevelEditor::Work LevelEditor::CurrentWork() const
{
    // Form and cells are copied by value, the cells as their tokens. An extra toggled on and off
    // again therefore leaves the work equal to the stored one.
    Work work{.Form = form};
    // The load panel's fields are not part of the level.
    work.Form.LoadLevelGroup.clear();
    work.Form.LoadLevelNumber.clear();
    work.Form.LoadErrorMessage.clear();
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
            work.Cells[x][y] = AllTiles[x][y] ? AllTiles[x][y]->SavableType() : "";
    return work;
}

void LevelEditor::KeepAsStored()
{
    storedWork = CurrentWork();
}

bool LevelEditor::HasUnsavedWork() const
{
    return CurrentWork() != storedWork;
}

void LevelEditor::ReplaceWork(std::function<void()> replace)
{
    if (!HasUnsavedWork()) {
        replace();
        return;
    }
    // One action waits at a time, and it runs later than this call, so it must own whatever it
    // captures.
    pendingReplace = std::move(replace);
    ShowPanel(Panel::Unsaved);
}

void LevelEditor::DiscardWork()
{
    // Taken out before it runs, so that `replace` may itself set a new pending action without
    // losing it.
    const std::function<void()> replace = std::exchange(pendingReplace, nullptr);
    // The question closes first, because `replace` may go on to change panels or hide the editor.
    HidePanel(Panel::Unsaved);
    if (replace)
        replace();
}

void LevelEditor::KeepWork()
{
    // Dropped without running, so the form and the cells stay as they are.
    pendingReplace = nullptr;
    HidePanel(Panel::Unsaved);
}

// The message

void LevelEditor::SayWhereTheReportWent(std::string_view report)
{
    // The report itself has already been made; this only tells whether the log could show it.
    if (Utils::Config_AllowLog)
        ShowMessage(fmt::format("{} went to the log", report), false);
    else
        ShowMessage(fmt::format("{} needs the log: start with --set Config_AllowLog=true", report), true);
}

void LevelEditor::ShowMessage(std::string text, bool isError)
{
    messageText = std::move(text);
    // Starts the full time again, so a new message does not inherit what was left of the last one.
    errorDisplayTime = kMessageSeconds;
    messageShown = true;
    messageIsError = isError;
}

void LevelEditor::HideMessage()
{
    errorDisplayTime = 0;
    messageShown = false;
}

} // namespace Island
