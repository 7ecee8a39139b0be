/*
 * Builds the level editor's scene once and redraws its interface whenever the widget layer asks
 * for its contents. BuildLevelEditor gives the layer a callback to DrawWidgets, which sets the
 * style, draws the bar and then, if they are open, the details over the grid and one panel above
 * them. The widgets edit the LevelEditorForm in place. Clicks call the editor's methods in the
 * middle of drawing, so whatever is drawn later can already show the change. Positions are in
 * units with y upwards, and ToWidgets and PixelsPerUnit turn them into the pixels that ImGui
 * takes.
 */
#include "engine/render/ImGuiLayer.h"
#include "engine/scene/Camera.h"
#include "foundation/Layers.h"
#include "foundation/display/DeviceDisplay.h"
#include "tools/editor/LE_Tile.h"
#include "tools/editor/LevelEditor.h"

#include <imgui.h>
#include <imgui_stdlib.h>

namespace Island {
namespace {

using enum Utils::WinCondition;

// The editor's screen, in units from its centre: a bar of buttons on top, the grid or the details under it, and the
// palette at the bottom.
constexpr Vec2 kScreen{540, 960};
// The upper edge of the screen: half of 960, as y is measured from the centre.
constexpr float kBarTop = 480;
constexpr float kBarHeight = 150;
// 480 - 150 = 330. The details and the grid both hang from this line.
constexpr float kGridTop = kBarTop - kBarHeight;
/// The grid's cells are drawn smaller than on the board, to leave room for the palette.
constexpr float kGridScale = 0.9f;
// Nine rows of 60-unit tiles at 0.9 make 486 units. BuildLevelEditor takes its cells from
// Utils::TileSize, so the 60 here has to agree with it or the grid no longer ends where the
// palette expects.
constexpr float kGridHeight = 9 * 60 * kGridScale;
// 330 - 486 - 6 = -162, which leaves 318 units for the palette down to the lower edge at -480.
constexpr float kPaletteTop = kGridTop - kGridHeight - 6;
constexpr Vec2 kPanelSize{380, 150};
// Where the widget of a row starts, in units from the window's left edge.
constexpr float kLabelColumn = 230;
// Height of the text in units. The layer takes it as its FontSize and RowLabel divides by it, so
// both have to use this one constant.
constexpr float kFontUnits = 15;
/// After the interface's cameras.
constexpr int kEditorCameraOrder = 10;
constexpr Color kBackdrop = Color::Hex(0x0b2c58);

// The look of the game's own panels and buttons.
const ImVec4 kCream{1.0f, 0.965f, 0.875f, 1};
const ImVec4 kLip{0.886f, 0.773f, 0.565f, 1};
const ImVec4 kBrown{0.42f, 0.29f, 0.196f, 1};
const ImVec4 kGreen{0.384f, 0.788f, 0.290f, 1};
const ImVec4 kBlue{0.239f, 0.714f, 0.918f, 1};
const ImVec4 kYellow{1.0f, 0.773f, 0.192f, 1};
const ImVec4 kRed{0.941f, 0.337f, 0.310f, 1};
const ImVec4 kWhite{1, 1, 1, 1};
const ImVec4 kMessageError{1, 0.3f, 0.3f, 1};
const ImVec4 kMessageFine{0.3f, 1, 0.3f, 1};

// Keeps each window where the code puts it and out of ImGui's settings file. Scrolling is left on,
// which the long details window needs; the bar turns off its scrollbar itself.
constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                    ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

ImVec4 Darker(ImVec4 colour, float by)
{
    return {colour.x * by, colour.y * by, colour.z * by, colour.w};
}

// Overwrites ImGui's shared style. Each size is worked out afresh from units, not scaled from its
// present value, so calling this again does not make the sizes grow and a new pixelsPerUnit takes
// effect at once.
void Style(float pixelsPerUnit)
{
    ImGuiStyle& style = ImGui::GetStyle();
    const auto units = [pixelsPerUnit](float x, float y) { return ImVec2(x * pixelsPerUnit, y * pixelsPerUnit); };
    style.WindowPadding = units(8, 6);
    style.FramePadding = units(5, 3);
    style.ItemSpacing = units(4, 4);
    style.WindowRounding = style.FrameRounding = style.GrabRounding = 6 * pixelsPerUnit;
    style.WindowBorderSize = 2 * pixelsPerUnit;
    style.ScrollbarSize = 16 * pixelsPerUnit;
    ImVec4* colours = style.Colors;
    colours[ImGuiCol_WindowBg] = colours[ImGuiCol_PopupBg] = colours[ImGuiCol_ChildBg] = kCream;
    colours[ImGuiCol_Border] = kLip;
    colours[ImGuiCol_Text] = kBrown;
    colours[ImGuiCol_TextDisabled] = Darker(kLip, 0.85f);
    colours[ImGuiCol_FrameBg] = kWhite;
    colours[ImGuiCol_FrameBgHovered] = colours[ImGuiCol_FrameBgActive] = ImVec4(1, 0.98f, 0.93f, 1);
    colours[ImGuiCol_CheckMark] = Darker(kGreen, 0.8f);
    colours[ImGuiCol_Header] = colours[ImGuiCol_HeaderHovered] = colours[ImGuiCol_HeaderActive] = kLip;
    colours[ImGuiCol_ScrollbarBg] = kCream;
    colours[ImGuiCol_ScrollbarGrab] = colours[ImGuiCol_ScrollbarGrabHovered] = kLip;
    colours[ImGuiCol_ScrollbarGrabActive] = Darker(kLip, 0.85f);
    colours[ImGuiCol_Button] = kGreen;
}

/// A button of the game's colours with a white label. True when it was clicked.
bool ColouredButton(const char* label, ImVec4 colour, ImVec2 size)
{
    // The four colours pushed here have to match the count popped below, or they would stay on for
    // the widgets that follow.
    ImGui::PushStyleColor(ImGuiCol_Button, colour);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Darker(colour, 1.06f));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, Darker(colour, 0.85f));
    ImGui::PushStyleColor(ImGuiCol_Text, kWhite);
    const bool clicked = ImGui::Button(label, size);
    ImGui::PopStyleColor(4);
    return clicked;
}

/// A row of buttons that share its width. Each calls its action when clicked.
struct RowButton {
    const char* Label;
    ImVec4 Colour;
    void (LevelEditor::*Action)();
};

// Draws the buttons from left to right and runs an action as soon as its button reports the click,
// before the rest of the row is drawn.
void ButtonRow(LevelEditor& editor, std::initializer_list<RowButton> buttons, float height)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    const float count = static_cast<float>(buttons.size());
    // The gaps are taken off before the width is divided. In the bar, 540 units less 8 of padding
    // on each side leave 524, so six buttons with five gaps of 4 get (524 - 20) / 6 = 84 units
    // each.
    const float width = (ImGui::GetContentRegionAvail().x - style.ItemSpacing.x * (count - 1)) / count;
    bool first = true;
    for (const RowButton& button : buttons) {
        // Only the later buttons join the line of the one before. The last is not followed by
        // SameLine, so the next widget starts a new line.
        if (!std::exchange(first, false))
            ImGui::SameLine();
        if (ColouredButton(button.Label, button.Colour, {width, height}))
            (editor.*button.Action)();
    }
}

// A drop-down over an enum's options. `place` is the position in `options`, not the enum's value,
// and ImGui writes the chosen position straight into it.
template <class E>
bool Options(const char* id, int& place, std::span<const E> options)
{
    // Built on the first call and kept for good, once for each enum type. Two different lists of
    // the same enum would therefore both show the names of whichever came first.
    static const std::vector<std::string> names = [options] {
        std::vector<std::string> made;
        for (const E value : options)
            made.push_back(EnumName(value));
        return made;
    }();
    // ImGui takes a plain function, so the lambda captures nothing and gets the names through
    // `data`. The text it hands out stays valid because the list does not change once it is built.
    const auto name = [](void* data, int index, const char** text) {
        *text = static_cast<const std::vector<std::string>*>(data)->at(index).c_str();
        return true;
    };
    ImGui::SetNextItemWidth(-1);
    // The cast is needed because ImGui's data pointer is not const; the function above only reads
    // through it.
    return ImGui::Combo(id, &place, name, const_cast<std::vector<std::string>*>(&names),
                        static_cast<int>(names.size()));
}

// Writes the label and leaves the cursor on the same line at the widget column. The font is
// kFontUnits units tall, so its size in pixels gives the scale: with a font of 30 pixels the
// column is at 230 * 30 / 15 = 460.
void RowLabel(const char* text)
{
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(text);
    ImGui::SameLine(kLabelColumn * ImGui::GetFontSize() / kFontUnits);
}

// Edits `text` in place and tells whether this frame changed it. The label is drawn apart from the
// field, so the id begins with "##", which ImGui hides but still uses to tell fields apart; "At
// the start" alone labels four of them.
bool TextRow(const char* label, const char* id, std::string& text, bool editable = true)
{
    RowLabel(label);
    ImGui::SetNextItemWidth(-1);
    // Called for editable fields too, with false, so that EndDisabled has its partner in either
    // case.
    ImGui::BeginDisabled(!editable);
    const bool changed = ImGui::InputText(id, &text);
    ImGui::EndDisabled();
    return changed;
}

bool ToggleRow(const char* label, const char* id, bool& value)
{
    RowLabel(label);
    return ImGui::Checkbox(id, &value);
}

// For text that the user cannot edit. It is drawn unformatted, as is the label, so the percent
// sign in "Wins %" is not read as a format.
void ValueRow(const char* label, const std::string& value)
{
    RowLabel(label);
    ImGui::TextUnformatted(value.c_str());
}

void Heading(const char* text)
{
    ImGui::Spacing();
    ImGui::PushStyleColor(ImGuiCol_Text, Darker(kBrown, 0.8f));
    ImGui::TextUnformatted(text);
    ImGui::PopStyleColor();
    ImGui::Separator();
}

// Draws every row on each call and keeps nothing itself: what is typed or chosen is in the form as
// soon as the widget returns. The text is not checked here, so a field for a number can hold
// anything, or nothing.
void DrawDetails(LevelEditor& editor)
{
    using namespace LevelEditorOptions;
    LevelEditorForm& f = editor.Form();
    Heading("Level");
    TextRow("Group", "##LevelGroup", f.LevelGroup);
    TextRow("Number", "##LevelNumber", f.LevelNumber);
    RowLabel("Limit");
    // The form already holds the new position when the editor is told. The next row reads its
    // label after that, so a label changed by the call shows in the same frame.
    if (Options("##GameMode", f.GameMode, GameModeOptions()))
        editor.GameModeChanged();
    TextRow(f.GameModeValueLabel.c_str(), "##GameModeValue", f.GameModeValue);
    RowLabel("Objective");
    if (Options("##WinCondition", f.WinCondition, WinConditionOptions()))
        editor.WinConditionChanged();
    // Asked again on each draw, after the objective's row, so the field follows the objective at
    // once.
    TextRow("Height to reach", "##WinConditionLandValue", f.WinConditionLandValue, f.IsLandValueEditable());
    TextRow("Target", "##WinConditionSurvivorValue", f.WinConditionSurvivorValue);
    RowLabel("New tiles");
    Options("##TileDropInType", f.TileDropInType, TileDropInOptions());
    RowLabel("Growth");
    Options("##GrowthType", f.GrowthType, GrowthTypeOptions());
    TextRow("Highest land", "##MaxTileHeight", f.MaxTileHeight);

    // Several labels differ from the field names: coral is Special_UseDestructibles, and survivors
    // on whales are Special_TrappedSurvivors.
    Heading("Special");
    ToggleRow("Hard level", "##Special_HardMode", f.Special_HardMode);
    ToggleRow("Coral drops in", "##Special_UseDestructibles", f.Special_UseDestructibles);
    ToggleRow("Whirlpools", "##Special_UseWhirlpools", f.Special_UseWhirlpools);
    ToggleRow("Icebergs", "##Special_UseIcebergs", f.Special_UseIcebergs);
    ToggleRow("Survivors on whales", "##Special_TrappedSurvivors", f.Special_TrappedSurvivors);
    ToggleRow("Turtles", "##Special_Turtles", f.Special_Turtles);
    ToggleRow("Penguins", "##Special_Penguins", f.Special_Penguins);
    ToggleRow("Orcas", "##Special_Orcas", f.Special_Orcas);

    Heading("Survivors");
    TextRow("At the start", "##Survivors_NormalStartCount", f.Survivors_NormalStartCount);
    RowLabel("Arrivals");
    Options("##Survivors_SpawnRate", f.Survivors_SpawnRate, SurvivorSpawnRateOptions());
    RowLabel("Tutorial");
    Options("##TutorialType", f.TutorialType, TutorialTypeOptions());
    TextRow("Turns without land", "##Needs_LandTurns", f.Needs_LandTurns);
    TextRow("Turns without fire", "##Needs_FireTurns", f.Needs_FireTurns);
    TextRow("Turns without food", "##Needs_FoodTurns", f.Needs_FoodTurns);
    TextRow("Turns without shelter", "##Needs_ShelterTurns", f.Needs_ShelterTurns);

    // The Iceberg_ fields belong to this section, while icebergs proper are the
    // Special_UseIcebergs toggle further up. Switching the section off greys its rows but leaves
    // their text in the form, unless the editor's handler changes it.
    Heading("Volcanoes");
    if (ToggleRow("Allowed", "##Iceberg_Allow", f.Iceberg_Allow))
        editor.AllowIcebergChanged();
    TextRow("At the start", "##Iceberg_StartCount", f.Iceberg_StartCount, f.Iceberg_Allow);
    TextRow("First turn", "##Iceberg_FirstAppear", f.Iceberg_FirstAppear, f.Iceberg_Allow);
    TextRow("Turns between", "##Iceberg_SpawnRate", f.Iceberg_SpawnRate, f.Iceberg_Allow);

    Heading("Pirates");
    if (ToggleRow("Allowed", "##Pirates_Allow", f.Pirates_Allow))
        editor.AllowPiratesChanged();
    TextRow("At the start", "##Pirates_StartCount", f.Pirates_StartCount, f.Pirates_Allow);
    TextRow("First turn", "##Pirates_FirstAppear", f.Pirates_FirstAppear, f.Pirates_Allow);
    TextRow("In all", "##Pirates_TotalCount", f.Pirates_TotalCount, f.Pirates_Allow);
    TextRow("Turns between", "##Pirates_SpawnRate", f.Pirates_SpawnRate, f.Pirates_Allow);

    Heading("Moving crates");
    if (ToggleRow("Allowed", "##MovingCrates_Allow", f.MovingCrates_Allow))
        editor.AllowMovingCratesChanged();
    TextRow("At the start", "##MovingCrates_StartCount", f.MovingCrates_StartCount, f.MovingCrates_Allow);
    TextRow("First turn", "##MovingCrates_FirstAppear", f.MovingCrates_FirstAppear, f.MovingCrates_Allow);
    TextRow("Turns between", "##MovingCrates_SpawnRate", f.MovingCrates_SpawnRate, f.MovingCrates_Allow);

    // Read only, as automatic play fills these in.
    Heading("Rating");
    ValueRow("Wins %", f.WinPercent);
    ValueRow("Wins % with 1 continue", f.WinPercentPlus1);
    ValueRow("Wins % with 2 continues", f.WinPercentPlus2);
    ValueRow("Wins % with 3 continues", f.WinPercentPlus3);
    ValueRow("Turns to win", f.AvgTurns);
    ValueRow("Distance from goal", f.AvgGoalDistance);
}

// Draws the one panel that is open, in a window of its own. DrawWidgets calls this only when there
// is one.
void DrawPanel(LevelEditor& editor, const ImGuiLayer& widgets)
{
    const float unit = widgets.PixelsPerUnit;
    // The upper left corner: x = -190 centres the 380 units, and y = 330 - 60 = 270 puts the panel
    // just below the bar.
    const Vec2 corner = widgets.ToWidgets({-kPanelSize.x / 2, kGridTop - 60});
    ImGui::SetNextWindowPos({corner.x, corner.y});
    ImGui::SetNextWindowSize({kPanelSize.x * unit, kPanelSize.y * unit});
    // Indexed by the value of LevelEditor::Panel, so the order has to be that of the enum. ImGui
    // knows a window by its name, so each panel is a window apart from the others.
    const char* const names[] = {"##None", "LoadPanel", "SavePanel", "DeletePanel", "UnsavedPanel"};
    ImGui::Begin(names[static_cast<int>(editor.OpenPanel())], nullptr, kFixed);
    const float tall = 40 * unit;
    LevelEditorForm& form = editor.Form();
    // The panel is picked once, before its buttons are drawn, so an action that closes or changes
    // it does not disturb the rest of this frame.
    switch (editor.OpenPanel()) {
    case LevelEditor::Panel::Load:
        Heading("Load a level");
        TextRow("Group", "##LoadLevelGroup", form.LoadLevelGroup);
        TextRow("Number", "##LoadLevelNumber", form.LoadLevelNumber);
        ImGui::PushStyleColor(ImGuiCol_Text, kRed);
        // An empty message still takes up a line, so the buttons do not jump when an error
        // appears.
        ImGui::TextUnformatted(form.LoadErrorMessage.c_str());
        ImGui::PopStyleColor();
        ButtonRow(editor,
                  {{"Load", kGreen, &LevelEditor::LoadOKButtonClicked}, {"Cancel", kRed, &LevelEditor::HideLoadPanel}},
                  tall);
        break;
    case LevelEditor::Panel::Save:
        Heading("This number is taken");
        ImGui::TextWrapped("Overwrite that level, or insert this one before it and move the following levels up?");
        ButtonRow(editor,
                  {{"Overwrite", kYellow, &LevelEditor::OverwriteSaveButtonClicked},
                   {"Insert", kGreen, &LevelEditor::InsertSaveButtonClicked},
                   {"Cancel", kRed, &LevelEditor::HideSavePanel}},
                  tall);
        break;
    case LevelEditor::Panel::Delete:
        Heading(editor.DeleteHeading().c_str());
        ImGui::TextWrapped("Move the following levels down to close the gap?");
        ButtonRow(editor,
                  {{"Close gap", kRed, &LevelEditor::DeleteAndShuffle},
                   {"Leave gap", kRed, &LevelEditor::DeleteAndDontShuffle},
                   {"Cancel", kBlue, &LevelEditor::HideDeletePanel}},
                  tall);
        break;
    case LevelEditor::Panel::Unsaved:
        Heading("This level has changes that are not saved");
        ImGui::TextWrapped("Discard them, or keep working on this level and save it first?");
        ButtonRow(editor, {{"Discard", kRed, &LevelEditor::DiscardWork}, {"Keep", kGreen, &LevelEditor::KeepWork}},
                  tall);
        break;
    case LevelEditor::Panel::None: break;
    }
    // ImGui wants an End for each Begin, so every case breaks to this line instead of returning.
    ImGui::End();
}

} // namespace

namespace LevelEditorOptions {

// The form keeps a position in this list, so the order here is both what the user sees and what
// the number means: Turns is 1.
std::span<const Utils::GameMode> GameModeOptions()
{
    using enum Utils::GameMode;
    // Static because the span only points at the array, which has to outlive the call. The same
    // goes for the lists below.
    static constexpr Utils::GameMode options[] = {Lives, Turns, Time};
    return options;
}

// These names come from the `using enum` at the top, so None is the objective's. In the functions
// below, a `using enum` of their own hides it with the None of another enum.
std::span<const Utils::WinCondition> WinConditionOptions()
{
    static constexpr Utils::WinCondition options[] = {
        None,         RescueSurvivors, GetSurvivorsToLayer, AllFloatingSurvivorsRescued, SurvivePirates,
        CollectClues, DefeatPirates,   EndlessCrates,       GetSurvivorsToMountain};
    return options;
}

std::span<const Utils::TileDropInType> TileDropInOptions()
{
    using enum Utils::TileDropInType;
    static constexpr Utils::TileDropInType options[] = {Tiles_1_4,         Tiles_0_3,         Tiles_0_4,
                                                        Tiles_1_3_Iceberg, Tiles_0_3_Iceberg, Tiles_3_6};
    return options;
}

// PlaceOf finds a value by searching, so Grow_V gives 2 whatever its number in the enum is. A type
// missing from the list would show as None, at 0.
std::span<const LevelDefinitions::GrowthType> GrowthTypeOptions()
{
    using enum LevelDefinitions::GrowthType;
    static constexpr LevelDefinitions::GrowthType options[] = {
        None,     Grow_H,   Grow_V,   Grow_HH,   Grow_VV,    Grow_HV,     Grow_VH,        Grow_HHH,
        Grow_VVV, Grow_HVH, Grow_VHV, Grow_VHVH, Grow_VHVHV, Grow_VHVHVH, Grow_HVHV_Slow, Grow_Tourist};
    return options;
}

// None comes first because position 0 also stands for a value that is not offered.
std::span<const LevelDefinitions::SurvivorSpawnRate> SurvivorSpawnRateOptions()
{
    using enum LevelDefinitions::SurvivorSpawnRate;
    static constexpr LevelDefinitions::SurvivorSpawnRate options[] = {None, Normal, Slow, Tourist};
    return options;
}

std::span<const GameState::TutorialType> TutorialTypeOptions()
{
    using enum GameState::TutorialType;
    // The old rocket tutorial is no longer offered: a level that has it shows the first option.
    static constexpr GameState::TutorialType options[] = {
        None,    Core,  Diamonds,         Food,           FreeShelter,    Search,         VIPs, Mountains, Whales,
        Turtles, Orcas, Special_Dynamite, Special_Magnet, Special_Rocket, Special_Shuffle};
    return options;
}

} // namespace LevelEditorOptions

// Widgets has to be set before this runs; BuildLevelEditor does so before it installs the
// callback. The order of the calls is the layout, since ImGui puts each widget after the one
// before.
void LevelEditor::DrawWidgets()
{
    const ImGuiLayer& widgets = *Widgets;
    const float unit = widgets.PixelsPerUnit;
    Style(unit);

    const Vec2 corner = widgets.ToWidgets({-kScreen.x / 2, kBarTop});
    ImGui::SetNextWindowPos({corner.x, corner.y});
    ImGui::SetNextWindowSize({kScreen.x * unit, kBarHeight * unit});
    ImGui::Begin("##Bar", nullptr, kFixed | ImGuiWindowFlags_NoScrollbar);
    // Height of the plain rows. With the 40-unit row and the message the bar needs 6 + 26 + 4 + 40
    // + 4 + 26 + 4 + 26 + 6 = 142 of its 150 units, so another row would not fit.
    const float row = 26 * unit;
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(quickLoadTitle.c_str());
    ImGui::SameLine(150 * unit);
    const float small = 50 * unit;
    const std::pair<const char*, void (LevelEditor::*)()> quickLoads[] = {{"<<", &LevelEditor::QuickLoadPrevGroup},
                                                                          {"<", &LevelEditor::QuickLoadPrevLevel},
                                                                          {">", &LevelEditor::QuickLoadNextLevel},
                                                                          {">>", &LevelEditor::QuickLoadNextGroup}};
    for (const auto& [label, action] : quickLoads) {
        if (ColouredButton(label, kBlue, {small, row}))
            (this->*action)();
        // Also after the last arrow, so that the Close button stays on this line.
        ImGui::SameLine();
    }
    // Measured from the right: the button starts at 540 - 90 = 450 and is 82 wide, which leaves
    // the 8 units of the window's padding.
    ImGui::SetCursorPosX(ImGui::GetWindowWidth() - 90 * unit);
    if (ColouredButton("Close", kRed, {82 * unit, row}))
        CloseEditor();

    ButtonRow(*this,
              {{"New", kGreen, &LevelEditor::NewButtonClicked},
               {"Clear", kYellow, &LevelEditor::ClearButtonClicked},
               {"Load", kBlue, &LevelEditor::ShowLoadPanel},
               {"Save", kGreen, &LevelEditor::SaveButtonClicked},
               {"Delete", kRed, &LevelEditor::ShowDeletePanel},
               {detailsButtonLabel.c_str(), kBlue, &LevelEditor::DetailsButtonClicked}},
              40 * unit);
    ButtonRow(*this,
              {{"Play", kYellow, &LevelEditor::PlayTest},
               {"Auto", kYellow, &LevelEditor::AutoTest},
               {"< Move", kBlue, &LevelEditor::MoveLevelBack},
               {"Move >", kBlue, &LevelEditor::MoveLevelForward},
               {"Import", kGreen, &LevelEditor::ImportButtonClicked},
               {"Export", kGreen, &LevelEditor::ExportButtonClicked},
               {"Levels", kBlue, &LevelEditor::OutputLevelList},
               {"Daily", kBlue, &LevelEditor::OutputDCLevelList}},
              row);
    // Comes after the buttons, so a message set by a click above appears in the same frame.
    if (messageShown) {
        const ImVec4 MessagePanelBackground = messageIsError ? kMessageError : kMessageFine;
        ImGui::PushStyleColor(ImGuiCol_ChildBg, MessagePanelBackground);
        ImGui::PushStyleColor(ImGuiCol_Text, Darker(kBrown, 0.6f));
        ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, 4 * unit);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {6 * unit, 4 * unit});
        // A width of 0 fills the line. A child window without a border ignores the padding pushed
        // above unless AlwaysUseWindowPadding is given.
        ImGui::BeginChild("MessagePanel", {0, row}, false,
                          ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_AlwaysUseWindowPadding);
        ImGui::TextUnformatted(messageText.c_str());
        ImGui::EndChild();
        ImGui::PopStyleVar(2);
        ImGui::PopStyleColor(2);
    }
    ImGui::End();

    // The window runs from the bar to the palette, 330 + 162 = 492 units, and so hides the grid.
    // Its rows need more than that and scroll.
    if (detailsShown) {
        const Vec2 top = widgets.ToWidgets({-kScreen.x / 2, kGridTop});
        ImGui::SetNextWindowPos({top.x, top.y});
        ImGui::SetNextWindowSize({kScreen.x * unit, (kGridTop - kPaletteTop) * unit});
        ImGui::Begin("DetailsPanel", nullptr, kFixed);
        DrawDetails(*this);
        ImGui::End();
    }
    // Tested after the bar is drawn, so a panel opened by a click there shows without waiting a
    // frame.
    if (openPanel != Panel::None)
        DrawPanel(*this, widgets);
}

// Makes the editor's nodes and fills in the members that its methods rely on. The whole is left
// switched off.
Ref<LevelEditor> BuildLevelEditor(Node& parent)
{
    Node& root = parent.AddChild("LevelEditor");
    root.SetLayer(Layers::LevelEditor);
    const auto editor = root.Add<LevelEditor>();

    // Sees only the editor's layer, from z = -100 in front of it, and paints its own background.
    Node& camera = root.AddChild("LevelEditorCamera", {0, 0, -100});
    editor->LevelEditorCamera = camera.Add<Camera>(kEditorCameraOrder, MaskOf(Layers::LevelEditor));
    editor->LevelEditorCamera->Background = kBackdrop;
    // Switched off on its own besides the root, so waking the root is not enough to make the
    // editor's camera draw.
    camera.SetActive(false);

    const float cell = Utils::TileSize * kGridScale;
    // The centre of the lower left cell. With tiles of 60 a cell is 54, so this is x = -216 and y
    // = 330 - 486 + 27 = -129; nine cells from there run evenly to both sides and end at the bar.
    editor->MapEditorParent = root.AddChild("MapEditorParent", {-4 * cell, kGridTop - kGridHeight + cell / 2, 0});
    editor->MapEditorParent->SetLocalScale(kGridScale);
    editor->TileTemplate = BuildEditorTile;
    editor->PaletteParent = root.AddChild("Palette", {0, kPaletteTop - 32, 0});
    // Needs PaletteParent from the line above, as the buttons are built under it.
    editor->PaletteButtons = BuildPalette(*editor->PaletteParent);

    // Nearer to the camera than the grid at z = 0, so that the widgets cover it.
    editor->Widgets = root.AddChild("LevelEditorCanvas", {0, 0, -10}).Add<ImGuiLayer>();
    editor->Widgets->FontSize = kFontUnits;
    editor->Widgets->Contents = [editor] { editor->DrawWidgets(); };

    root.SetActive(false);
    // The rest of the game reaches the editor through this pointer, which is set once everything
    // above is in place.
    Utils::levelEditor = editor;
    return editor;
}

} // namespace Island
