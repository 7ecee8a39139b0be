#include "foundation/ui/Kit.h"
#include "foundation/widgets/LanguageToggle.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/gameover/Person_LargeUI.h"
#include "survivors/VIPTextEffect.h"

namespace Island {
namespace {

/// The well holds what a continue gives, or a VIP at risk with its tags rising over it.
constexpr Vec2 kWellSize{400, 270};
constexpr Vec2 kPanelSize{450, kWellSize.y + 86};
constexpr float kPanelFootY = -101;
constexpr float kFigureScale = 0.88f;

Node& BuildGift(Node& well, std::string name, std::string_view icon, const char* term)
{
    Node& gift = ui::Group(well, std::move(name));
    ui::Rays(gift, {0, 24}, 200);
    ui::Bob(ui::Picture(gift, {0, 24}, icon, 104));
    ui::Label(gift, {0, -66}, ui::kNumber.Width(360), Term(term));
    return gift;
}

void BuildVIPWarning(ContinueScreen& screen, Node& well, LanguageToggle& languageToggle)
{
    Node& warning = ui::Group(well, "VIPWarning");
    screen.VIPWarning = warning;
    // The figure stands near the well's foot, its prop clear of the well's left side, and the tags rise from over
    // its cap to just under the well's top.
    Node& spot = ui::Group(warning, "Spot", {-110, -kWellSize.y / 2 + 52});
    // Small enough to leave the words beside it their room.
    spot.SetLocalScale({kFigureScale, kFigureScale, 1});
    ui::Rays(spot, {0, 40}, 200);
    screen.VIP = BuildPerson_LargeUI(spot);
    screen.VIPTextEffects = BuildVIPTextEffects(spot.AddChild("Above", {0, 128, -0.1f}), 56);

    // The language places these two, beside the figure.
    Node& words = ui::Group(warning, "Words", {0, -kWellSize.y / 2 + 98});
    languageToggle.ContinueScreen_VIPLabel1 =
        ui::Label(words, {0, 0}, ui::kHeading.Size(240).Left().Width(220), Term("GameOver/DontLose"))->Owner();
    languageToggle.ContinueScreen_VIPLabel2 =
        ui::Label(ui::Group(words, "Lower", {-10, -24}), {0, 0}, ui::kNumber.Coloured(ui::kYellow).Width(170),
                  Term("GameOver/YourVIP"))
            ->Owner();
}

} // namespace

Ref<ContinueScreen> BuildContinueScreen(Node& parent, LanguageToggle& languageToggle)
{
    Node& root = ui::Page(parent, "ContinueScreen");
    const auto screen = root.Add<ContinueScreen>();
    ui::Blocker(root);

    screen->ContinuePanel = ui::Group(root, "ContinuePanel");
    // The panel grows upwards from its foot over the buttons to hold the well.
    Node& panel = ui::Panel(screen->ContinuePanel, {0, kPanelFootY + kPanelSize.y / 2}, kPanelSize)->Owner();
    screen->GameOverReasonLabel = ui::Title(panel, {}, ui::Tone::Red);
    Node& well = ui::Inset(panel, {0, -12}, kWellSize)->Owner();
    screen->ExtraTurns = BuildGift(well, "ExtraTurns", "icon_turn", "GameOver/ExtraTurns");
    screen->ExtraTime = BuildGift(well, "ExtraTime", "icon_stopwatch_lg", "GameOver/ExtraTime");
    screen->ExtraLife = BuildGift(well, "ExtraLife", "icon_heart_lg", "GameOver/ExtraLife");
    BuildVIPWarning(*screen, well, languageToggle);

    const auto playOn = ui::GreenButton(root, "ContinueScreen_ContinueButton", {0, 0},
                                        ui::Price(0, Term("GameOver/Continue")), {360, 88});
    screen->ContinueScreen_ContinueButton = playOn->Button;
    screen->ContinueCostLabel = playOn->Price;
    screen->ContinueScreen_EndButton =
        ui::RedButton(root, "ContinueScreen_EndButton", {0, 0}, Term("GameOver/GiveUp"))->Button;
    root.SetActive(false);
    return screen;
}

} // namespace Island
