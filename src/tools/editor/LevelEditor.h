#pragma once

#include "foundation/Prelude.h"
#include "level/rules/LevelDefinition.h"
#include "tools/editor/LevelEditorForm.h"

#include <functional>

namespace Engine {
class Camera;
class ImGuiLayer;
} // namespace Engine

namespace Island {

class LE_Tile;
class LE_TileTypeButton;

/// The makers' level editor: a form with the fields of one level, a 9 by 9 grid of cells and a palette of cell kinds.
/// It loads, stores, renumbers and exports the catalogue's levels, and play-tests or rates the level on the form.
/// It exists only in test mode, with test actions allowed; Game_UI::ShowLevelEditor opens and closes it.
class LevelEditor : public Component {
public:
    // The panels, one of which the form's area shows at a time besides the grid or the details.
    enum class Panel { None, Load, Save, Delete, Unsaved };

    /// Sets itself up on first use, shows itself, and loads level 0-1 when no level is on the form yet.
    void Show();
    void CloseEditor();

    void NewButtonClicked();
    void ClearButtonClicked();
    void DetailsButtonClicked();
    void ShowLoadPanel();
    void LoadOKButtonClicked();
    void HideLoadPanel();
    void SaveButtonClicked();
    void OverwriteSaveButtonClicked();
    void InsertSaveButtonClicked();
    void HideSavePanel();
    void ShowDeletePanel();
    void HideDeletePanel();
    void DeleteAndShuffle();
    void DeleteAndDontShuffle();
    void ImportButtonClicked();
    void ExportButtonClicked();
    void OutputLevelList();
    void OutputDCLevelList();
    void PlayTest();
    void AutoTest();
    void QuickLoadPrevLevel();
    void QuickLoadNextLevel();
    void QuickLoadPrevGroup();
    void QuickLoadNextGroup();
    void MoveLevelBack();
    void MoveLevelForward();

    // What the form does when one of its widgets is changed by hand.
    void GameModeChanged();
    void WinConditionChanged();
    void AllowIcebergChanged();
    void AllowPiratesChanged();
    void AllowMovingCratesChanged();

    /// From the match controller, at the end of an automatic test run of the level in play.
    void UpdateDifficultyRating(int winRating, int winPlus1Rating, int winPlus2Rating, int winPlus3Rating,
                                double averageTurns, double averageDistanceFromGoal);

    /// Fills the form and the grid from a level, which becomes `rules`.
    void LoadRules(LevelPtr level);
    /// Builds a new level from the form and the grid, which becomes `rules`. False, with the reason shown, when a
    /// field does not read as a number.
    bool CopyToLevelRules();

    void ShowMessage(std::string text, bool isError);
    void HideMessage();

    /// Whether the form or the grid holds changes that no save has stored. What would throw them away (a load, New,
    /// Close) asks first: Discard goes on with it, Keep stays with the work.
    bool HasUnsavedWork() const;
    void DiscardWork();
    void KeepWork();

    /// From the shell as it leaves a level for the island: after a play-test or an automatic run, the player's record
    /// goes back to what it was before the test, and saving starts again.
    void EndTestPlay();
    bool IsTestPlaying() const { return heldRecord != nullptr; }

    /// A press on a cell, and on a palette entry.
    void TilePressed(LE_Tile& tile);
    void TileTypePressed(LE_TileTypeButton& button);
    /// A field of the form is being typed in, and takes the keys.
    bool IsTyping() const;
    /// Makes this frame's widgets: the bar of buttons, the message, the details and the open panel.
    void DrawWidgets();

    // What the form shows, for the widgets and for tests.
    LevelPtr Rules() const { return rules; }
    LevelEditorForm& Form() { return form; }
    Panel OpenPanel() const { return openPanel; }
    bool IsDetailsPanelShown() const { return detailsShown; }
    const std::string& MessageText() const { return messageText; }
    bool IsMessageShown() const { return messageShown; }
    bool IsMessageError() const { return messageIsError; }
    const std::string& QuickLoadTitle() const { return quickLoadTitle; }
    const std::string& DeleteHeading() const { return deleteHeading; }
    const std::string& DetailsButtonLabel() const { return detailsButtonLabel; }
    LE_Tile& TileAt(int x, int y) const { return *AllTiles[x][y]; }
    const std::vector<Ref<LE_TileTypeButton>>& TileTypeButtons() const { return AllTileTypeButtons; }
    Ref<LE_TileTypeButton> SelectedTileType;

    // Set by the layout.
    Ref<Camera> LevelEditorCamera;
    Ref<Node> MapEditorParent;
    Ref<Node> PaletteParent;
    Ref<ImGuiLayer> Widgets;
    /// Makes one cell under MapEditorParent.
    Ref<LE_Tile> (*TileTemplate)(Node& parent) = nullptr;
    /// The palette's entries, in its order.
    std::vector<Ref<LE_TileTypeButton>> PaletteButtons;

protected:
    void Start() override;
    void Update() override;

private:
    void Setup();
    void SelectTileType(const Ref<LE_TileTypeButton>& button);
    void ShowGrid(bool show);
    void ShowPanel(Panel panel);
    void HidePanel(Panel panel);
    /// Stores `rules` at its number, and says so.
    void StoreRules(void (*store)(LevelPtr));
    void QuickLoad(int group, int number, std::string_view missing);
    /// Loads a level from the store and says what kind of level it is.
    void LoadAndSummarise(const LevelPtr& level);
    /// Runs `replace` at once when nothing is unsaved, and otherwise after the designer's Discard.
    void ReplaceWork(std::function<void()> replace);
    void MoveLevel(int step);
    void StartTest(bool automatic);
    void HoldRecord();
    void SayWhereTheReportWent(std::string_view report);
    std::optional<std::pair<int, int>> FormGroupAndNumber() const;

    /// What the form and the grid hold, to tell whether it has changed since the last load or save.
    struct Work {
        LevelEditorForm Form;
        Grid<std::string> Cells;
        bool operator==(const Work&) const = default;
    };
    Work CurrentWork() const;
    void KeepAsStored();

    LevelPtr rules;
    LevelEditorForm form;
    float errorDisplayTime = 0;
    bool isSetup = false;
    Grid<Ref<LE_Tile>> AllTiles;
    std::vector<Ref<LE_TileTypeButton>> AllTileTypeButtons;

    Panel openPanel = Panel::None;
    bool detailsShown = false;
    std::string detailsButtonLabel;
    std::string messageText;
    bool messageShown = false;
    bool messageIsError = false;
    std::string quickLoadTitle;
    std::string deleteHeading;
    Work storedWork;
    double gridTakesPressesFrom = 0;
    std::function<void()> pendingReplace;
    /// The player's record as it was when the test play began.
    std::shared_ptr<PlayerSave> heldRecord;
};

/// Whether the editor is on screen. It covers the island and the board, and its fields take what is typed, so the
/// shell's test keys stay off and its back key closes the editor instead of acting on what is behind it.
bool IsLevelEditorOpen();

/// The editor's template: hidden, with a camera of its own that is off until Game_UI::ShowLevelEditor turns it on.
/// Also records the editor in Utils::levelEditor.
Ref<LevelEditor> BuildLevelEditor(Node& parent);

} // namespace Island
