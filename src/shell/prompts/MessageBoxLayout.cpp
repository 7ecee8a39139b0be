/*
 * Builds the shared message dialog with all its panels in one window, laid over each other at its
 * centre. Heights are worked out from the room the text needs plus a fixed frame, and positions
 * are measured from the panel's centre, so the top edge is at height / 2 and the foot at -height /
 * 2. BuildMessageBox creates the popup and component, then the messages, questions and purchases
 * are added in turn, each storing in the component the panels and widgets that its Show methods
 * need. Which panel is seen is settled later by MessageBox::Open.
 */
#include "shell/prompts/MessageBox.h"
#include "shell/prompts/PromptLayout.h"

namespace Island {
namespace {

using Prompt::kPairX;
using Prompt::kTextWidth;
using Prompt::kWidth;

/// From a panel's foot to the middle of its buttons.
constexpr float kButtonRise = 68;
/// Of a titled note: from the panel's top edge to the foot of its picture, and that with the room for its button.
constexpr float kAboveText = 160;
// Comes to 274: 160 above the text and 114 below it. As the button's middle is 68 above the foot,
// 46 remain between that middle and the text.
constexpr float kNoteFrame = kAboveText + 114;

Node& AddPanel(Node& window, float height)
{
    return ui::Panel(window, {0, 0}, {kWidth, height})->Owner();
}

void AddOK(Node& panel, float height)
{
    // Keeps the button at the same distance from the foot whatever the height: a panel of 348 puts
    // it at 68 - 174 = -106.
    ui::GreenButton(panel, "MessageBoxOKButton", {0, kButtonRise - height / 2}, Term("Label/Ok"));
}

// Places the red cancel button and the green choice side by side, and returns the green one so
// that the caller can put its own content on it.
Ref<ui::ButtonView> AddChoice(Node& panel, float height, std::string name, const ui::Caption& caption)
{
    const float y = kButtonRise - height / 2;
    const auto cancel =
        ui::RedButton(panel, "MessageBoxCancelButton", {-kPairX, y}, Term("Label/Cancel"), ui::kHalfButton);
    const auto choice = ui::GreenButton(panel, std::move(name), {kPairX, y}, caption, ui::kHalfButton);
    // The captions can share a size only if the choice has a text. Otherwise the cancel button
    // keeps its own.
    if (choice->Text)
        ui::SharedSize(panel, {cancel->Text, choice->Text});
    return choice;
}

/// A panel with a title, a picture under it and a text below that.
std::pair<Ref<Node>, Ref<OutlinedText>> AddTitledNote(Node& window, float height, std::string_view picture, Term title)
{
    constexpr float kHeroDrop = 100;
    Node& panel = AddPanel(window, height);
    ui::Title(panel, std::move(title));
    Prompt::Hero(panel, {0, height / 2 - kHeroDrop}, picture);
    // The height must be more than kNoteFrame, or no room is left for the text.
    const float textHeight = height - kNoteFrame;
    // For a height of 348 the text is 74 high and centred at 174 - 160 - 37 = -23, so it reaches
    // from 14 down to -60, clear of the button's middle at -106.
    const float textY = height / 2 - kAboveText - textHeight / 2;
    return {panel, ui::Label(panel, {0, textY}, ui::kBody.Size(240).Box(kTextWidth, textHeight))};
}

void BuildMessages(MessageBox& box, Node& window)
{
    // Callers give the text's height. The frame is added here and taken off again in
    // AddTitledNote, so a 74 text gives a panel of 348, 114 gives 388 and 204 gives 478.
    const auto addMessage = [&](float textHeight) {
        const float height = textHeight + kNoteFrame;
        const auto note = AddTitledNote(window, height, "hero_bottle", Term("Message/Title"));
        AddOK(*note.first, height);
        return note;
    };
    std::tie(box.Parent_Message_VerySmall, box.MessageLabel_VerySmall) = addMessage(74);
    std::tie(box.Parent_Message_Small, box.MessageLabel_Small) = addMessage(114);
    std::tie(box.Parent_Message_Medium, box.MessageLabel_Medium) = addMessage(204);
}

void BuildQuestions(MessageBox& box, Node& window)
{
    const auto addReplacement = [&](float textHeight, std::string button, const ui::Words& words) {
        const float height = textHeight + kNoteFrame;
        const auto note = AddTitledNote(window, height, "hero_tools", Term("Message/ReplaceTitle"));
        // The building questions have fixed words set here. The decoration question passes none,
        // since ShowReplaceDecoration fills in the item's name each time.
        words.ShowOn(*note.second->ParentText);
        AddChoice(*note.first, height, std::move(button), Term("Label/Replace"));
        return note;
    };
    // Both building questions give their green button the same name. Only the panel is kept, as
    // the text does not change afterwards.
    box.Parent_ReplaceBuilding =
        addReplacement(144, "Message_ReplaceBuildingReplaceButton", Term("Message/ReplaceBuilding")).first;
    box.Parent_ReplaceBuildingSmall =
        addReplacement(84, "Message_ReplaceBuildingReplaceButton", Term("Message/ReplaceBuildingShort")).first;
    std::tie(box.Parent_ReplaceDecoration, box.MessageLabel_ReplaceDecoration) =
        addReplacement(104, "Message_ReplaceDecorationReplaceButton", {});

    constexpr float kUnlockHeight = 104 + kNoteFrame;
    const auto unlock = AddTitledNote(window, kUnlockHeight, "hero_tools", Term("Message/UnlockTitle"));
    unlock.second->SetLocalisationTerm("Message/UnlockBuilding");
    box.Parent_UnlockBuilding = unlock.first;
    // The caption is empty because the cost and the diamond are laid on the button separately
    // below.
    const auto buy = AddChoice(*box.Parent_UnlockBuilding, kUnlockHeight, "Message_UnlockBuildingBuyButton", {});
    box.UnlockBuildingCostLabel = ui::Label(buy, {-16, 4}, ui::kNumber.Width(110));
    // 40 is the place for costs under 1000; ShowUnlockBuilding sets it anew for each cost.
    box.UnlockBuildingDiamondSprite = ui::Picture(buy, {40, 4}, "icon_diamond_sm");
}

/// Returns the panel, and the place in it for the product's picture.
std::pair<Node&, Node&> AddPurchase(Node& window, float height)
{
    Node& panel = AddPanel(window, height);
    ui::Title(panel, Term("Message/ThankYou"), ui::Tone::Green);
    // The well is 184 high with its middle 142 below the top edge, so it covers 50 to 234 from the
    // top in a panel of any height. Captions go below that: in a panel of 440 the well ends at -14
    // and the caption sits at -62.
    const auto well = ui::Inset(panel, {0, height / 2 - 142}, {412, 184});
    ui::Rays(well, {0, 0}, 180);
    AddOK(panel, height);
    return {panel, ui::Group(well, "Product")};
}

void BuildBundle(MessageBox& box, Node& window)
{
    auto [panel, product] = AddPurchase(window, 530);
    // Must be set before addPowerUp is called, because the cards are added through this field.
    box.Parent_BundleIAP = panel;
    box.DiamondBundleSprite = ui::Picture(product, {0, 0}, "icon_diamonds_lg");
    box.DiamondsCountBundleLabel = ui::Amount(panel, {0, -4}, "icon_diamond");

    const auto addPowerUp = [&](float x, const char* icon) {
        // Cards 92 wide with their middles 102 apart leave gaps of 10, and the row of four is
        // centred on the panel.
        const auto card = ui::Card(box.Parent_BundleIAP, {x, -90}, {92, 100});
        ui::Picture(card, {0, 16}, icon);
        return ui::Label(card, {0, -26}, ui::kOutlined);
    };
    box.BundleDynamiteLabel = addPowerUp(-153, "powerup_icon_dynamite_sm");
    box.BundleShuffleLabel = addPowerUp(-51, "powerup_icon_tornado_sm");
    box.BundleRocketLabel = addPowerUp(51, "powerup_icon_rocketblast_sm");
    box.BundleMagnetLabel = addPowerUp(153, "powerup_icon_magnet_sm");
}

void BuildPurchases(MessageBox& box, Node& window)
{
    constexpr float kHeight = 440;
    constexpr Vec2 kCaptionAt{0, -62};

    auto [diamonds, pile] = AddPurchase(window, kHeight);
    box.Parent_DiamondsIAP = diamonds;
    // A starting picture only: ShowProductPicture replaces it once it finds the product's own.
    box.DiamondIAPSprite = ui::Picture(pile, {0, 0}, "icon_diamonds_lg");
    box.DiamondCountIAPLabel = ui::Amount(diamonds, kCaptionAt, "icon_diamond", ui::kLargeNumber);

    auto [building, plot] = AddPurchase(window, kHeight);
    box.Parent_BuildingIAP = building;
    box.BuildingSprite = ui::Picture(plot, {0, 0}, "icon_gift_lg");
    box.BuildingNameLabel = ui::Label(building, kCaptionAt, ui::kHeading.Box(kTextWidth, 72));

    auto [trader, cargo] = AddPurchase(window, kHeight);
    box.Parent_TraderIAP = trader;
    // Nothing but the panel is kept for the trader, since picture and words are the same for every
    // such purchase.
    ui::Bob(ui::Picture(cargo, {0, 0}, "icon_diamonds_lg", 140));
    ui::Label(trader, kCaptionAt, ui::kBody.Box(kTextWidth, 72), Term("Message/TraderHired"));

    BuildBundle(box, window);
}

} // namespace

Ref<MessageBox> BuildMessageBox(Node& parent)
{
    auto [root, dialog, window] = ui::BarePopup(parent, "MessageBox");
    const auto box = root.Add<MessageBox>();
    // The box's own methods all work through this field, so it has to be set before any message is
    // shown.
    box->dialog = dialog;
    BuildMessages(*box, window);
    BuildQuestions(*box, window);
    BuildPurchases(*box, window);
    return box;
}

} // namespace Island
