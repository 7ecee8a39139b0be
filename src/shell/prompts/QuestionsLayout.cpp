// The screens that ask the player something.

#include "shell/prompts/NotificationScreen.h"
#include "shell/prompts/PromptLayout.h"
#include "shell/prompts/QuitScreen.h"
#include "shell/prompts/RateMeScreen.h"

namespace Island {

using Prompt::kPairX;
using Prompt::kTextWidth;
using Prompt::kWidth;

namespace {
/// Two answers side by side, at -kPairX and kPairX, keep this far apart.
constexpr float kAnswersGap = 8;
// 2 * 104 - 8 = 200. Two buttons of that width, centred on -104 and 104, span -204 to -4 and 4 to
// 204, which leaves the gap of 8 in the middle.
constexpr float kWidestAnswer = 2 * kPairX - kAnswersGap;
} // namespace

// Puts the three bells on the same spot of one scene and leaves them all as built, so the screen
// has to pick the one that suits its prompt type.
Ref<NotificationScreen> BuildNotificationScreen(Node& parent)
{
    auto [root, dialog, window] = ui::Popup(parent, "NotificationScreen", {kWidth, 540});
    const auto screen = root.Add<NotificationScreen>();
    screen->Popup = dialog;

    ui::Title(window, Term("Prompt/NotificationsTitle"));
    const auto scene = Prompt::Scene(window, {0, 133}, "scene_day");
    screen->Icons_Lives = Prompt::Hero(scene, {0, 0}, "hero_bell_lives")->Owner();
    screen->Icons_Missions = Prompt::Hero(scene, {0, 0}, "hero_bell_missions")->Owner();
    screen->Icons_Trader = Prompt::Hero(scene, {0, 0}, "hero_bell_trader")->Owner();

    // Made without a term, unlike the question and the note below it, so its words have to be set
    // when the screen is shown.
    screen->TitleLabel = ui::Label(window, {0, -8}, ui::kHeading.Size(250).Box(kTextWidth, 76));
    screen->PromptLabel =
        ui::Label(window, {0, -76}, ui::kBody.Box(kTextWidth, 52), Term("Prompt/NotificationsQuestion"));
    const auto no =
        ui::RedButton(window, "Notifications_NoButton", {-kPairX, -152}, Term("Prompt/NoThanks"), ui::kHalfButton);
    const auto yes =
        ui::GreenButton(window, "Notifications_YesButton", {kPairX, -152}, Term("Prompt/YesPlease"), ui::kHalfButton);
    // Long answers widen both buttons alike, keeping a gap between them, before their words shrink.
    ui::Twins(window, {no, yes}, kWidestAnswer);
    screen->OptionsLabel =
        ui::Label(window, {0, -220}, ui::kNote.Box(kTextWidth, 46), Term("Notifications/SettingsOption"));
    return screen;
}

// Lays the parts out as for a repeated asking, with the later button at -174 below the never
// button at -96. RateMeScreen::Show rearranges them for a first asking.
Ref<RateMeScreen> BuildRateMeScreen(Node& parent)
{
    auto [root, dialog, window] = ui::BarePopup(parent, "RateMeScreen");
    const auto screen = root.Add<RateMeScreen>();
    screen->Popup = dialog;
    Node& content = ui::Group(window, "Content");
    screen->Parent = content;

    // Stands with its top edge at 261 and reaches down to -261. Because the pivot is at the top,
    // the new height that Show sets moves the bottom edge only, and the title and the stars keep
    // their places against the frame.
    screen->Background = ui::Panel(content, {0, 261}, {kWidth, 522});
    screen->Background->SetPivot({0.5f, 1});
    ui::Title(screen->Background, Term("Prompt/RateTitle"));
    ui::CloseButton(screen->Background, "Rate_CloseButton");
    ui::Glow(content, {0, 150}, 260, ui::kYellow.WithAlpha(0.5f));
    Prompt::Hero(content, {0, 152}, "hero_stars");
    Prompt::Twinkles(content, {{-178, 190}, {172, 196}, {190, 110}});
    ui::Label(content, {0, 46}, ui::kBody.Size(210).Box(kTextWidth, 60), Term("Prompt/RateText"));

    constexpr Vec2 kLesserButton{260, 56};
    Node& answers = ui::Group(content, "Answers", {0, -34});
    ui::GreenButton(answers, "Rate_OKButton", {0, 2}, ui::Icon("icon_star", Term("Prompt/Rate")), ui::kWideButton);
    const auto never = ui::RedButton(answers, "Rate_NeverButton", {0, -96}, Term("Prompt/NoThanks"), kLesserButton);
    const auto later = ui::BlueButton(answers, "Rate_LaterButton", {0, -174}, Term("Prompt/MaybeLater"), kLesserButton);
    ui::SharedSize(answers, {never->Text, later->Text});
    // The nodes are kept rather than the button views, since Show just switches one and moves the
    // other.
    screen->NeverButton = never->Owner();
    screen->MaybeLaterButton = later->Owner();
    return screen;
}

// A page of its own instead of a pop-up, so it has no DialogPopup to open and close it: QuitScreen
// does the fading itself, and needs the five parts and the lock set here.
Ref<QuitScreen> BuildQuitScreen(Node& parent)
{
    Node& root = ui::Page(parent, "QuitScreen");
    const auto screen = root.Add<QuitScreen>();
    screen->Lock = root.Add<ButtonLock>();
    ui::Blocker(root);

    screen->Title = ui::Label(root, {0, 236}, ui::kHeadline.Width(480), Term("Prompt/QuitLevelTitle"));
    screen->Picture = Prompt::Hero(root, {0, 84}, "hero_castaways");
    screen->Question = ui::Label(root, {0, -72}, ui::kOutlined.Box(440, 84), Term("Prompt/QuitLevelText"));
    // The question is whether to give up, so "no" is the green button that keeps playing and "yes"
    // the red one.
    screen->NoButton = ui::GreenButton(root, "Quit_NoButton", {0, -170}, Term("Prompt/KeepPlaying"), ui::kWideButton);
    screen->YesButton = ui::RedButton(root, "Quit_YesButton", {0, -258}, Term("Prompt/GiveUp"), {240, 64});
    // QuitScreen::IsActive reads this flag. Left on, the screen would count as open before its
    // first Show.
    root.SetActive(false);
    return screen;
}

} // namespace Island
