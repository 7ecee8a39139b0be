#include "shell/Game_UI.h"
#include "shell/prompts/PromptLayout.h"
#include "shell/prompts/SimpleDialogs.h"

namespace Island {
namespace {

constexpr float kHeight = 510;
constexpr float kButtonY = 68 - kHeight / 2;

struct SimpleDialog {
    Ref<DialogPopup> Dialog;
    Node& Window;
    Ref<OutlinedText> Text;
};

SimpleDialog Build(Node& parent, std::string name, Term title, std::string_view scene, std::string_view hero)
{
    auto [root, dialog, window] = ui::Popup(parent, std::move(name), {Prompt::kWidth, kHeight});
    ui::Title(window, std::move(title));
    Prompt::Hero(Prompt::Scene(window, {0, kHeight / 2 - 130}, scene), {0, -4}, hero);
    // Between the scene and the buttons, with a margin from each for a text of four lines.
    return {dialog, window, ui::Label(window, {0, -56}, ui::kBody.Box(Prompt::kTextWidth, 140))};
}

} // namespace

void BuildLeaderboardScoreScreen(Game_UI& hub, Node& parent)
{
    auto [dialog, window, text] =
        Build(parent, "LeaderboardScoreScreen", Term("Prompt/Leaderboard"), "scene_day", "hero_podium");
    hub.LeaderboardScoreScreen = dialog;
    hub.LeaderboardScoreScreen_PointsLabel = text;
    ui::CloseButton(window, "LeaderboardScoreScreen_CloseButton");
    const auto ranking = ui::BlueButton(window, "LeaderboardScoreScreen_LeaderboardButton", {0, kButtonY},
                                        ui::Icon("icon_trophy", Term("Prompt/SeeRanking")), ui::kWideButton);
    // Long words widen the button, up to the text's width, before they shrink.
    ui::Twins(window, {ranking}, Prompt::kTextWidth);
}

void BuildNotEnoughDiamondsDialog(Game_UI& hub, Node& parent)
{
    auto [dialog, window, text] =
        Build(parent, "NotEnoughDiamondsDialog", Term("Prompt/MoreDiamonds"), "scene_dawn", "hero_chest");
    hub.NotEnoughDiamondsDialog = dialog;
    hub.NotEnoughDiamondsLabel = text;
    ui::CloseButton(window, "NotEnoughDiamondsDialog_CloseButton");
    const auto buyMore = ui::YellowButton(window, "NotEnoughDiamondsDialog_BuyMoreButton", {0, kButtonY},
                                          ui::Icon("icon_diamonds", Term("Prompt/GetDiamonds")), ui::kWideButton);
    // Long words widen the button, up to the text's width, before they shrink.
    ui::Twins(window, {buyMore}, Prompt::kTextWidth);
}

void BuildUpdateRequiredScreen(Game_UI& hub, Node& parent)
{
    auto [dialog, window, text] =
        Build(parent, "UpdateRequiredScreen", Term("Prompt/UpdateTitle"), "scene_day", "hero_delivery");
    hub.UpdateRequiredScreen = dialog;
    hub.UpdateRequiredDescriptionLabel = text;
    ui::GreenButton(window, "UpdateRequiredDialog_UpdateButton", {0, kButtonY}, Term("Prompt/Update"));
}

void BuildQuitAppScreen(Game_UI& hub, Node& parent)
{
    auto [dialog, window, text] =
        Build(parent, "QuitAppScreen", Term("Prompt/QuitAppTitle"), "scene_dusk", "hero_home");
    hub.QuitAppScreen = dialog;
    text->SetLocalisationTerm("Prompt/QuitAppText");
    const auto quit =
        ui::RedButton(window, "QuitApp_QuitButton", {-Prompt::kPairX, kButtonY}, Term("Prompt/Quit"), ui::kHalfButton);
    const auto stay = ui::GreenButton(window, "QuitApp_CancelButton", {Prompt::kPairX, kButtonY}, Term("Prompt/Stay"),
                                      ui::kHalfButton);
    // Words too long for the pair widen both alike, towards each other, before they shrink.
    ui::Twins(window, {quit, stay}, 2 * Prompt::kPairX - ui::kButtonGap);
}

} // namespace Island
