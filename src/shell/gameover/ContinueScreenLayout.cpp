#include "engine/render/SlicedSprite.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/LanguageToggle.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/gameover/Person_LargeUI.h"
#include "survivors/VIPTextEffect.h"

namespace Island {
namespace {

/// The well holds what a continue gives, or a VIP at risk with its tags rising over it.
constexpr Vec2 kWellSize{400, 204};
constexpr float kVIPWellHeight = 270;
/// Around the well, with the title on top.
constexpr Vec2 kPanelBorder{50, 86};
constexpr float kPanelFootY = -101;
constexpr float kWellY = -12;
/// The title's plate sits this far under the panel's top.
constexpr float kTitleDrop = 4;
constexpr float kFigureScale = 0.88f;
/// The room right of the figure, from just past its hand to the well's right side, over the well's foot.
constexpr Vec2 kWordsCentre{82, 100};
constexpr float kWordsWidth = 220;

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
    Node& spot = ui::Group(warning, "Spot", {-110, 52});
    // Small enough to leave the words beside it their room.
    spot.SetLocalScale({kFigureScale, kFigureScale, 1});
    ui::Rays(spot, {0, 40}, 200);
    screen.VIP = BuildPerson_LargeUI(spot);
    screen.VIPTextEffects = BuildVIPTextEffects(spot.AddChild("Above", {0, 128, -0.1f}), 56);

    // One block of two centred lines beside the figure, halfway up it: the warning and, in the tags' yellow, whom it
    // is about. The language places the two lines within it.
    Node& words = ui::Group(warning, "Words", kWordsCentre);
    languageToggle.ContinueScreen_VIPLabel1 =
        ui::Label(words, {0, 0}, ui::kHeading.Size(240).Width(kWordsWidth), Term("GameOver/DontLose"))->Owner();
    languageToggle.ContinueScreen_VIPLabel2 =
        ui::Label(words, {0, 0}, ui::kOutlined.Size(280).Coloured(ui::kYellow).Width(kWordsWidth),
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
    // Sized and placed by what is at stake as the screen shows.
    screen->Panel = ui::Panel(screen->ContinuePanel, {0, 0}, kWellSize + kPanelBorder);
    Node& panel = screen->Panel->Owner();
    screen->GameOverReasonLabel = ui::Title(panel, {}, ui::Tone::Red);
    screen->Well = ui::Inset(panel, {0, kWellY}, kWellSize);
    Node& well = screen->Well->Owner();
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

void ContinueScreen::FitPanel(bool vipAtRisk)
{
    const Vec2 well{kWellSize.x, vipAtRisk ? kVIPWellHeight : kWellSize.y};
    const Vec2 panel = well + kPanelBorder;
    Panel->SetSize(panel);
    Utils::SetLocalY(Panel, kPanelFootY + panel.y / 2);
    GameOverReasonLabel->Owner().Parent()->SetLocalPosition({0, panel.y / 2 - kTitleDrop, 0});
    Well->SetSize(well);
    // The figure and its words stand on the well's foot.
    Utils::SetLocalY(VIPWarning, -well.y / 2);
}

} // namespace Island
