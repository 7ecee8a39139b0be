/*
 * Builds two test dialogs, one for the makers and one for the testers, out of tables of buttons.
 * AddFrame makes the window, its tabs and an empty page for each, AddLevelPicker fills the top of
 * the first page, and AddGrid lays a table out below it or from the top of another page. Tabs,
 * steps and play buttons are registered with TestMenuDialog, which works them afterwards, while
 * the grid buttons carry a name for the hub to act on. BuildTestModeAssets hands the builders out
 * as templates.
 */
#include "foundation/ui/Kit.h"
#include "tools/editor/LevelEditor.h"
#include "tools/testing/TestMenuDialog.h"
#include "tools/testing/TestModeAssets.h"

namespace Island {
namespace {

using ui::Tone;

constexpr Vec2 kWindow{504, 780};
// Positions are measured from the window's middle, with y upwards: 780 / 2 - 86 puts the tabs at
// 304, and the grid below them starts at 222.
constexpr float kTabY = kWindow.y / 2 - 86;
constexpr Vec2 kTab{112, 54};
// Tabs 112 wide leave 4 between them. Four span 3 * 116 + 112 = 460 of the window's 504; a fifth
// would need 576.
constexpr float kTabPitch = 116;
/// The top row of a page's buttons.
constexpr float kGridTop = kTabY - 82;
// Buttons 62 high leave 10 between rows. From 222, a ninth row would end at -385, just inside the
// window's lower edge at -390.
constexpr float kRowPitch = 72;
constexpr Vec2 kPairButton{226, 62};
constexpr float kPairX = 117;
/// As wide as a pair of buttons and the room between them.
constexpr Vec2 kRowButton{2 * kPairX + kPairButton.x, kPairButton.y};
constexpr Vec2 kTripleButton{152, 62};
constexpr float kTripleX = 158;
/// A name too long for one line of a button takes two.
constexpr float kCaptionHeight = 46;

/// One button of a page: its name is what the hub acts on.
struct Entry {
    const char* Name;
    const char* Term;
    Tone Colour = Tone::Blue;
};

struct PageSpec {
    const char* TabName;
    const char* TabTerm;
};

/// Lays the entries out in rows from `top` down, two or three to a row, their names at one size. A last row of a
/// pair that holds one button gives it the row's whole width.
void AddGrid(Node& page, float top, std::span<const Entry> entries, int columns)
{
    // Anything but 3 is placed as pairs, so columns must be 2 or 3.
    const bool three = columns == 3;
    ui::SameSize& captions = *page.Add<ui::SameSize>();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i % columns);
        // With 9 entries in pairs, i = 8 is in column 0 and the last, so its button is centred and
        // 460 wide. A short last row of three keeps its places from the left.
        const bool alone = !three && column == 0 && i + 1 == entries.size();
        const float x = three ? (column - 1) * kTripleX : (alone ? 0 : (column == 0 ? -kPairX : kPairX));
        const std::size_t row = i / columns;
        const float y = top - kRowPitch * static_cast<float>(row);
        const Vec2 size = three ? kTripleButton : (alone ? kRowButton : kPairButton);
        const auto view =
            ui::TonedButton(page, entries[i].Name, {x, y}, entries[i].Colour, Term(entries[i].Term), size);
        // The style is changed in a copy and has to be set again to take effect. A caption 46 high
        // leaves 8 above and below it in a button 62 high.
        TextStyle caption = view->Text->ParentText->Style();
        caption.Box.y = kCaptionHeight;
        caption.Wrap = true;
        view->Text->ParentText->SetStyle(caption);
        // The wide button has more room for its name, so it does not join the shared size.
        if (!alone)
            captions.Add(view->Text);
    }
}

struct Frame {
    Ref<DialogPopup> Dialog;
    Ref<TestMenuDialog> Menu;
    std::vector<Ref<Node>> Pages;
};

/// The window, its title, its close button and a tab with an empty page for each of `pages`.
Frame AddFrame(Node& parent, std::string name, const char* title, const char* closeButton,
               std::span<const PageSpec> pages)
{
    auto [root, dialog, window] = ui::Popup(parent, std::move(name), kWindow);
    const auto menu = root.Add<TestMenuDialog>();
    ui::Title(window, Term(title), Tone::Purple);
    ui::CloseButton(window, closeButton);

    Frame frame{dialog, menu, {}};
    ui::SameSize& tabNames = *window.Add<ui::SameSize>();
    // Centres the row of tabs: four start at -116 * 3 / 2 = -174, two at -58. There must be at
    // least one page, since the size is unsigned.
    const float firstX = -kTabPitch * static_cast<float>(pages.size() - 1) / 2;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto tab =
            ui::BlueButton(window, fmt::format("{}{}", TestMenuDialog::kTabPrefix, pages[i].TabName),
                           {firstX + kTabPitch * static_cast<float>(i), kTabY}, Term(pages[i].TabTerm), kTab);
        tabNames.Add(tab->Text);
        Node& page = ui::Group(window, fmt::format("Page_{}", pages[i].TabName));
        menu->Tabs.push_back({tab, page});
        frame.Pages.emplace_back(page);
    }
    ui::Divider(window, {0, kTabY - 46}, kWindow.x - 48);
    return frame;
}

/// The level number with its steps, and the two buttons that play it. Gives the y below it.
float AddLevelPicker(TestMenuDialog& menu, Node& page)
{
    constexpr float kPickerY = kTabY - 94;
    ui::Inset(page, {0, kPickerY}, {kWindow.x - 40, 76});
    // The steps pair with kStepX by index. Each number goes into the button's name, as in
    // DevStep_-10, and into Step::By, which is what moves the level.
    constexpr std::pair<int, const char*> kSteps[] = {
        {-10, "Tester/Minus10"}, {-1, "Tester/Minus1"}, {1, "Tester/Plus1"}, {10, "Tester/Plus10"}};
    // Buttons 66 wide stand 8 apart and reach out to 229, inside the inset's half width of 232;
    // the middle stays free for the labels, 140 wide.
    constexpr float kStepX[] = {-196, -122, 122, 196};
    ui::SameSize& stepNames = *page.Add<ui::SameSize>();
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        const auto [by, term] = kSteps[i];
        const auto step = ui::BlueButton(page, fmt::format("{}{}", TestMenuDialog::kStepPrefix, by),
                                         {kStepX[i], kPickerY}, Term(term), {66, 56});
        stepNames.Add(step->Text);
        menu.Steps.push_back({step->Button, by});
    }
    ui::Label(page, {0, kPickerY + 18}, ui::kNote.Width(140), Term("Tester/Level"));
    menu.LevelLabel = ui::Label(page, {0, kPickerY - 10}, ui::kHeading.Size(300).Width(140));

    // From kPickerY = 210 the play buttons lie at 128, the divider at 82 and the grid's first row
    // at 36, which leaves 15 between the line and the buttons on either side.
    constexpr float kPlayY = kPickerY - 82;
    // Named for level 1, the number that TestMenuDialog starts with; SetLevelNumber renames both
    // buttons through the references kept below.
    const auto play = ui::GreenButton(page, "TestLevel_1", {-kPairX, kPlayY},
                                      ui::Icon("icon_play", Term("Tester/PlayLevel")), kPairButton);
    const auto withVIP = ui::YellowButton(page, "TestLevel_1_VIP", {kPairX, kPlayY},
                                          ui::Icon("icon_star", Term("Tester/PlayWithVIP")), kPairButton);
    ui::SharedSize(page, {play->Text, withVIP->Text});
    menu.PlayButton = play->Owner();
    menu.PlayWithVIPButton = withVIP->Owner();
    ui::Divider(page, {0, kPlayY - 46}, kWindow.x - 48);
    return kPlayY - 92;
}

// The makers' dialog

constexpr PageSpec kActionPages[] = {
    {"Levels", "Tester/TabLevels"},
    {"Island", "Tester/TabIsland"},
    {"Player", "Tester/TabPlayer"},
    {"Offers", "Tester/TabOffers"},
};

// The table's order is the order on screen, left to right and then down. Nine entries leave the
// last, the level editor, a full-width row at 36 - 4 * 72 = -252.
constexpr Entry kLevelActions[] = {
    {"TestLevel_1", "Tester/Level1"},
    {"TestLevel_5", "Tester/Level5"},
    {"TestLevel_12_VIP", "Tester/Level12VIP", Tone::Yellow},
    {"TestLevel_22", "Tester/Level22"},
    {"Test_BuyPower", "Tester/BuyPower"},
    {"Test_ChangeNextLevel", "Tester/ChangeNextLevel"},
    {"Test_SetupTouristMode", "Tester/SetupTouristMode"},
    {"Test_NA", "Tester/LogLevels"},
    {"Test_LevelEditor", "Tester/LevelEditor", Tone::Green},
};

constexpr Entry kIslandActions[] = {
    {"Test_UpgradeIsland", "Tester/UpgradeIsland"},
    {"Test_UnlockDecorations", "Tester/UnlockDecorations"},
    {"Test_ToggleUpgradeUI", "Tester/ToggleUpgradeUI"},
    {"Test_MiscAction", "Tester/HidePenguinStatues"},
    {"Test_UnloadSurvivors_1", "Tester/UnloadSurvivors1"},
    {"Test_UnloadSurvivors_5", "Tester/UnloadSurvivors5"},
    {"Test_UnloadSurvivors_3_VIP_1", "Tester/UnloadSurvivorsVIP", Tone::Yellow},
    {"Test_Unload5EventItems", "Tester/Unload12EventItems"},
    {"Test_Unload60EventItems", "Tester/Unload60EventItems"},
    {"Test_NewMission", "Tester/NewMission"},
    {"Test_ClearMissions", "Tester/ClearMissions"},
    {"Test_UnlockSomeThings", "Tester/UnlockSomeThings", Tone::Green},
    {"Test_UnlockEverything", "Tester/UnlockEverything", Tone::Green},
};

// Fourteen entries make seven full pairs, so one more would get a wide row of its own at 222 - 7 *
// 72 = -282.
constexpr Entry kPlayerActions[] = {
    {"Test_ForceVIPOn", "Tester/ForceVIPOn", Tone::Yellow},
    {"Test_ForceVIPOff", "Tester/ForceVIPOff"},
    {"Test_UnlockAllVIPs", "Tester/UnlockAllVIPs", Tone::Green},
    {"Test_UnlockScreenshotVIPs", "Tester/UnlockScreenshotVIPs"},
    {"Test_UnlockPowers", "Tester/UnlockPowers", Tone::Green},
    {"Test_GiveDiamonds", "Tester/GiveDiamonds", Tone::Yellow},
    {"Test_MinusLife", "Tester/MinusLife"},
    {"Test_MinusAllLives", "Tester/MinusAllLives"},
    {"Test_RefillLives", "Tester/RefillLives", Tone::Green},
    {"Test_VideoAd", "Tester/VideoAd"},
    {"Test_ReviewLink", "Tester/ReviewLink"},
    {"Test_SaveGame", "Tester/SaveGame", Tone::Green},
    {"Test_ResetProgress", "Tester/ResetProgress", Tone::Red},
    {"TestButton1", "Tester/NewPlayerRecord", Tone::Red},
};

// Twenty-four entries need three columns: their eighth row lies at 222 - 7 * 72 = -282, whereas
// the twelfth row of pairs would lie at -570, below the window's edge at -390.
constexpr Entry kOfferActions[] = {
    {"Test_ForceOffer_NextOffer", "Tester/NextOffer", Tone::Green},
    {"Test_ClearCurrentOffer", "Tester/ClearCurrentOffer"},
    {"Test_RemovePurchases", "Tester/RemovePurchases", Tone::Red},
    {"Test_ForceOffer_TraderBundle", "Tester/OfferTrader", Tone::Yellow},
    {"Test_ForceOffer_MayorsBundle", "Tester/OfferMayors", Tone::Yellow},
    {"Test_ForceOffer_LargeMayorsBundle", "Tester/OfferLargeMayors", Tone::Yellow},
    {"Test_ForceOffer_MoonflowerBundle", "Tester/OfferMoonflower", Tone::Yellow},
    {"Test_ForceOffer_StarflowerBundle", "Tester/OfferStarflower", Tone::Yellow},
    {"Test_ForceOffer_DaffodilBundle", "Tester/OfferDaffodil", Tone::Yellow},
    {"Test_ForceOffer_LilyBundle", "Tester/OfferLily", Tone::Yellow},
    {"Test_ForceOffer_LavenderBundle", "Tester/OfferLavender", Tone::Yellow},
    {"Test_ForceOffer_TulipBundle", "Tester/OfferTulip", Tone::Yellow},
    {"Test_ForceOffer_MansionBundle", "Tester/OfferMansion", Tone::Yellow},
    {"Test_ForceOffer_PenguinLodge", "Tester/OfferPenguinLodge", Tone::Yellow},
    {"Test_ForceOffer_HolidayBundle", "Tester/OfferHoliday", Tone::Yellow},
    {"Test_ForceOffer_KoreanBundlePair", "Tester/OfferHanokPair", Tone::Yellow},
    {"Test_ForceOffer_KoreanBundle", "Tester/OfferHanok", Tone::Yellow},
    {"Test_ForceOffer_JapaneseBundlePair", "Tester/OfferMinkaPair", Tone::Yellow},
    {"Test_ForceOffer_JapaneseBundle", "Tester/OfferMinka", Tone::Yellow},
    {"Test_ForceOffer_USABundlePair", "Tester/OfferCabinPair", Tone::Yellow},
    {"Test_ForceOffer_USABundle", "Tester/OfferCabin", Tone::Yellow},
    {"Test_ForceOffer_UnlimitedLives_Small", "Tester/OfferUnlimitedLives", Tone::Yellow},
    {"Test_ForceOffer_UnlimitedTickets_Small", "Tester/OfferUnlimitedTickets", Tone::Yellow},
    {"Test_ForceOffer_UnlimitedTickets_Large", "Tester/OfferUnlimitedTicketsLarge", Tone::Yellow},
};

Ref<DialogPopup> BuildTestActionsDialog(Node& parent)
{
    Frame frame =
        AddFrame(parent, "TestActionsDialog", "Tester/ActionsTitle", "TestMenuActionsCloseButton", kActionPages);
    // The picker is built first, as an argument, and the y it returns is the top of the grid under
    // it.
    AddGrid(*frame.Pages[0], AddLevelPicker(*frame.Menu, *frame.Pages[0]), kLevelActions, 2);
    // The page numbers follow kActionPages, so a tab inserted there moves the grids to other tabs
    // unless these numbers change as well.
    AddGrid(*frame.Pages[1], kGridTop, kIslandActions, 2);
    AddGrid(*frame.Pages[2], kGridTop, kPlayerActions, 2);
    AddGrid(*frame.Pages[3], kGridTop, kOfferActions, 3);
    return frame.Dialog;
}

// The testers' dialog

constexpr PageSpec kTesterPages[] = {
    {"Levels", "Tester/TabLevels"},
    {"Player", "Tester/TabPlayer"},
};

// The actions offered to testers are also in the makers' tables, so a name that changes in the hub
// has to change in both places.
constexpr Entry kTesterLevels[] = {
    {"TestLevel_1", "Tester/Level1"},
    {"TestLevel_5", "Tester/Level5"},
    {"TestLevel_12_VIP", "Tester/Level12VIP", Tone::Yellow},
    {"TestLevel_22", "Tester/Level22"},
    {"Test_ChangeNextLevel", "Tester/ChangeNextLevel"},
    {"Test_SetupTouristMode", "Tester/SetupTouristMode"},
};

constexpr Entry kTesterPlayer[] = {
    {"Test_GiveDiamonds", "Tester/GiveDiamonds", Tone::Yellow},
    {"Test_UnlockPowers", "Tester/UnlockPowers", Tone::Green},
    {"Test_RefillLives", "Tester/RefillLives", Tone::Green},
    {"Test_MinusAllLives", "Tester/MinusAllLives"},
    {"Test_ForceVIPOn", "Tester/ForceVIPOn", Tone::Yellow},
    {"Test_ForceVIPOff", "Tester/ForceVIPOff"},
    {"Test_UnlockAllVIPs", "Tester/UnlockAllVIPs", Tone::Green},
    {"Test_UnlockEverything", "Tester/UnlockEverything", Tone::Green},
    {"Test_ForceOffer_NextOffer", "Tester/NextOffer"},
    {"Test_ClearCurrentOffer", "Tester/ClearCurrentOffer"},
    {"Test_SaveGame", "Tester/SaveGame", Tone::Green},
    {"Test_ResetProgress", "Tester/ResetProgress", Tone::Red},
};

// Shares the frame and the picker with the makers' dialog, but has its own close button name and
// just two pages, with tabs at -58 and 58.
Ref<DialogPopup> BuildTesterAccessDialog(Node& parent)
{
    Frame frame =
        AddFrame(parent, "TesterAccessDialog", "Tester/AccessTitle", "TestMenuLevelSelectCloseButton", kTesterPages);
    AddGrid(*frame.Pages[0], AddLevelPicker(*frame.Menu, *frame.Pages[0]), kTesterLevels, 2);
    AddGrid(*frame.Pages[1], kGridTop, kTesterPlayer, 2);
    return frame.Dialog;
}

} // namespace

// Adds the assets component to parent, which is also where the dialogs go. The builders are
// stored, not called, so a dialog is made only when its template is run.
Ref<TestModeAssets> BuildTestModeAssets(Node& parent)
{
    const auto assets = parent.Add<TestModeAssets>();
    assets->DialogParent = parent;
    assets->LevelEditorTemplate = BuildLevelEditor;
    assets->TestActionsDialogTemplate = BuildTestActionsDialog;
    assets->TesterAccessDialogTemplate = BuildTesterAccessDialog;
    return assets;
}

} // namespace Island
