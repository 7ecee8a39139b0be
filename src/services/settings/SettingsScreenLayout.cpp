/*
 * Builds the settings screen's node tree in code and hands the nodes that change later to
 * SettingsScreen's fields. BuildSettingsScreen runs the builders in turn: the scrolling page
 * first, then the language, credits and reset pop-ups, and last a blocker. Positions are offsets
 * from the parent node with y growing upwards, so rows further down have smaller numbers.
 * CreditsFitScreen is the one part that goes on working after the build: it fits the credits to
 * the display when they are enabled.
 */
#include "engine/render/ClipArea.h"
#include "foundation/Utils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/PageScroll.h"
#include "services/settings/SettingsScreen.h"

namespace Island {
namespace {

using Point = CameraAnchor::Point;

constexpr const char* kArt = "SC_Settings";
constexpr float kPanelWidth = 492;
constexpr Vec2 kRowButton{436, 70};
constexpr Vec2 kPairButton{212, 66};
// Two pair buttons fill the width of one row button: centred at -112 and 112 and 212 wide, they
// reach from -218 to 218, the 436 of kRowButton, with 12 between them. Change the three values
// together.
constexpr float kPairX = 112;
/// The rows of the terms and the privacy policy.
constexpr Vec2 kSmallPrintButton = kRowButton;

// The page

SettingsScreen::OptionButton AddOption(NodeArg panel, std::string name, Vec2 at, std::string_view icon,
                                       const char* term, ui::SameSize& captions)
{
    // Of the 76 units down to the caption's centre, 46 are half the button and 23 half the
    // caption's box, which leaves 7 between the two.
    constexpr Vec2 kSize{108, 92};
    // Far enough below the button that a caption of two lines keeps clear of its rim.
    constexpr float kCaptionDrop = 76;
    const auto face = ui::Sliced(panel, at, kSize, SettingsScreen::BUTTON_SPRITE_NAME_ON);
    ui::Pressable(face, std::move(name), kSize);
    ui::Picture(face, {0, 5}, kArt, icon);
    const auto off = ui::Picture(face, {0, 5}, "icon_off_lg", 76);
    captions.Add(ui::Label(panel, at - Vec2(0, kCaptionDrop), ui::kBody.Size(190).Box(146, 46), Term(term)));
    return {face, off->Owner()};
}

void BuildOptions(SettingsScreen& screen, Node& content)
{
    const auto panel = ui::Panel(content, {0, 24}, {kPanelWidth, 610});
    ui::Title(panel, Term("Settings/Options"));
    // Sits on the panel's node and collects the six captions as AddOption makes them, so that one
    // long translation doesn't end up smaller than its neighbours. It has to exist before the
    // first option.
    ui::SameSize& captions = *panel->Owner().Add<ui::SameSize>();
    screen.SoundButton =
        AddOption(panel, "Settings_SoundButton", {-152, 204}, "option_sound", "Settings/Sound", captions);
    screen.MusicButton = AddOption(panel, "Settings_MusicButton", {0, 204}, "option_music", "Settings/Music", captions);
    screen.NotificationsButton =
        AddOption(panel, "Settings_NotificationsButton", {152, 204}, "option_bell", "Settings/Notifications", captions);
    screen.ShowHintsButton =
        AddOption(panel, "Settings_ShowHintsButton", {-152, 50}, "option_bulb", "Settings/Hints", captions);
    screen.AccessibilityModeButton =
        AddOption(panel, "Settings_AccessibilityModeButton", {0, 50}, "option_eye", "Settings/Accessibility", captions);
    screen.BatterySaverButton =
        AddOption(panel, "Settings_BatterySaverButton", {152, 50}, "option_battery", "Settings/BatterySaver", captions);

    ui::Divider(panel, {0, -68}, kRowButton.x);
    ui::BlueButton(panel, "Settings_LanguagesButton", {0, -134}, ui::Icon("icon_globe", Term("Settings/Language")),
                   kRowButton);
    const auto achievements = ui::TonedButton(panel, "Settings_ShowAchievements", {-kPairX, -226}, ui::Tone::Purple,
                                              ui::Icon("icon_trophy", Term("Settings/Achievements")), kPairButton);
    const auto leaderboard = ui::TonedButton(panel, "Settings_ShowLeaderboards", {kPairX, -226}, ui::Tone::Purple,
                                             ui::Icon("icon_podium", Term("Settings/Leaderboard")), kPairButton);
    ui::Twins(panel, {achievements, leaderboard}, 2 * kPairX - ui::kButtonGap);
}

// Builds both forms of the panel, the description with its button and the connected sign. They
// take up the same room, so the screen gets a node for each and can show one with the other
// hidden.
void BuildSignIn(SettingsScreen& screen, Node& content)
{
    const auto panel = ui::Panel(content, {0, -364}, {kPanelWidth, 138});
    screen.SocialLoginPanel = panel->Owner();
    ui::Bob(ui::Picture(panel, {-178, 2}, kArt, "setting_cloud", 84), 3);
    screen.SocialLoginDescLabel =
        ui::Label(panel, {48, 40}, ui::kBody.Size(200).Box(350, 42), Term("Settings/SignInDescription"));

    const auto button =
        ui::GreenButton(panel, "Settings_SocialLoginButton", {48, -17}, Term("Settings/SignIn"), {280, 62});
    screen.SocialLoginButton = button->Owner();
    screen.SocialLoginLabel = button->Text;
    // Without the line above it, in the middle of the panel.
    const auto connected = ui::Inset(panel, {48, 0}, {280, 58});
    screen.SocialLoginConnectedPanel = connected->Owner();
    ui::Amount(connected, {0, 0}, "icon_tickgreencircle_sm", ui::kHeading.Width(210), Term("Settings/Connected"));
}

void BuildHelp(Node& info)
{
    const auto panel = ui::Panel(info, {0, -236}, {kPanelWidth, 400});
    ui::Title(panel, Term("Settings/Help"));
    // Rows are 70 high and 82 apart, which leaves 12 between them: row 0 lies at 116 and row 3 at
    // -130.
    const auto addRow = [&](int row, const char* name, const char* icon, const char* term) {
        ui::BlueButton(panel, name, {0, 116 - 82 * row}, ui::Icon(icon, Term(term)), kRowButton);
    };
    addRow(0, "Settings_FAQButton", "icon_question", "Settings/FAQ");
    addRow(1, "Settings_ReportBugButton", "icon_letter", "Settings/ReportBug");
    addRow(2, "Settings_WebsiteButton", "icon_home", "Settings/Website");
    addRow(3, "Settings_CreditsButton", "icon_heart", "Settings/Credits");
}

void BuildFollowUs(Node& info)
{
    const auto panel = ui::Panel(info, {0, -598}, {kPanelWidth, 228});
    ui::Title(panel, Term("Settings/FollowUs"));
    ui::SharedSize(
        panel,
        {
            ui::BlueButton(panel, "Settings_FacebookButton", {-kPairX, 32}, Term("Settings/Facebook"), kPairButton)
                ->Text,
            ui::BlueButton(panel, "Settings_TwitterButton", {kPairX, 32}, Term("Settings/Twitter"), kPairButton)->Text,
            ui::BlueButton(panel, "Settings_InstagramButton", {-kPairX, -46}, Term("Settings/Instagram"), kPairButton)
                ->Text,
            ui::BlueButton(panel, "Settings_TiktokButton", {kPairX, -46}, Term("Settings/Tiktok"), kPairButton)->Text,
        });
}

void BuildSmallPrint(SettingsScreen& screen, Node& info)
{
    // Hangs from InfoPanel itself, while what lies beneath it hangs from InfoPanel_Lower. The
    // lower group can therefore be moved as one when this button is shown or hidden.
    screen.ManageConsentButton =
        ui::BlueButton(info, "Settings_ManageConsentButton", {0, -768}, Term("Settings/ManageConsent"), kRowButton)
            ->Owner();
    Node& lower = ui::Group(info, "InfoPanel_Lower");
    screen.InfoPanel_Lower = lower;
    // The terms and the privacy policy each have a row of their own, as the privacy options above them do: side by
    // side, a long name such as the Japanese privacy policy's shrank both to a size too small to read well.
    const auto terms =
        ui::BlueButton(lower, "Settings_TOSButton", {0, -852}, Term("Settings/Terms"), kSmallPrintButton);
    // The privacy policy's row pushes down what follows by one step, so each position from here on
    // subtracts kSmallPrintStep as well. Something new below this row must do the same.
    const auto privacy = ui::BlueButton(lower, "Settings_PrivacyButton", {0, -852 - SettingsScreen::kSmallPrintStep},
                                        Term("Settings/Privacy"), kSmallPrintButton);
    ui::SharedSize(lower, {terms->Text, privacy->Text});

    Node& island = ui::Group(lower, "Island", {0, -1040 - SettingsScreen::kSmallPrintStep});
    ui::Picture(island, {0, 0}, "SC_Title", "logo_tile");
    ui::Picture(island, {-6, 0}, "SC_Title", "logo_character");
    island.SetLocalScale(0.75f);
    ui::Bob(island);
    screen.VersionLabel = ui::Label(lower, {0, -1138 - SettingsScreen::kSmallPrintStep}, ui::kOutlined.Size(200));
    // The two labels lie at -1138 and -1168 before the step. The tap area is centred between them
    // at -1153 and, being 64 high, covers both.
    screen.InstallIDLabel = ui::Label(lower, {0, -1168 - SettingsScreen::kSmallPrintStep}, ui::kOutlined.Size(200));
    // Quick taps on the version open the makers' test menu.
    if (Utils::Config_AllowTestActions)
        ui::Pressable(ui::Group(lower, "VersionTaps", {0, -1153 - SettingsScreen::kSmallPrintStep}),
                      "TestMenuHiddenButton", {320, 64});
    screen.ResetProgressButton =
        ui::RedButton(lower, "Settings_ResetProgressButton", {0, -1236 - SettingsScreen::kSmallPrintStep},
                      Term("Settings/ResetProgress"), {280, 62})
            ->Owner();
}

void BuildPage(SettingsScreen& screen, const Ref<CloudBackgroundScreen>& clouds)
{
    Node& page = ui::Group(screen, "Page");
    screen.Page = page;
    Node& view = AddCloudPage(page, "Settings_CloseButton", clouds);
    Node& panels = ui::Group(view, "Panels");
    screen.SettingsPanels = panels;
    Node& content = ui::Group(panels, "SettingsScroll");
    screen.SettingsScroll = content.Add<PageScroll>();
    BuildOptions(screen, content);
    BuildSignIn(screen, content);

    // The positions in the next three builders count from this node, not from the page: Help spans
    // -36 to -436 within it. Moving InfoPanel moves all of them.
    Node& info = ui::Group(content, "InfoPanel");
    screen.InfoPanel = info;
    BuildHelp(info);
    BuildFollowUs(info);
    BuildSmallPrint(screen, info);
}

// What opens over the page

struct SubScreen {
    Ref<DialogPopup> Dialog;
    // A plain reference that keeps nothing alive, so it is for use while building. What lasts is
    // the Dialog, which the screen stores.
    Node& Window;
    Ref<OutlinedText> Title;
};

/// A pop-up over the page, which opens and closes as every other does: its dim fades as its window grows or shrinks.
SubScreen AddSubScreen(SettingsScreen& screen, std::string name, Vec2 size, const char* title)
{
    auto [root, dialog, window] = ui::Popup(screen, std::move(name), size);
    const auto heading = ui::Title(window, Term(title));
    return {dialog, window, heading};
}

// The first name of a pair is a key and the second the text shown. The key follows
// kLanguageButtonPrefix in the button's name, and ChangeLanguage strips the prefix and looks up
// the rest, so a key must match the name that Localisation uses. A button whose key isn't found
// bounces and shows a message instead.
void BuildLanguages(SettingsScreen& screen)
{
    // Each is called what its own speakers call it, in every language.
    constexpr std::pair<const char*, const char*> kLanguages[] = {
        {"English", "English"},      {"French", "Français"},      {"German", "Deutsch"},        {"Spanish", "Español"},
        {"Portuguese", "Português"}, {"Italian", "Italiano"},     {"Russian", "Русский"},       {"Korean", "한국어"},
        {"Japanese", "日本語"},      {"Indonesian", "Indonesia"}, {"Vietnamese", "Tiếng Việt"},
    };
    auto [dialog, window, title] = AddSubScreen(screen, "LanguageScreen", {kPanelWidth, 570}, "Settings/Language");
    screen.LanguageScreen = dialog;
    ui::CloseButton(window, "Settings_CloseLanguages");
    ui::SameSize& names = *window.Add<ui::SameSize>();
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        const auto [language, ownName] = kLanguages[i];
        // Odd indices go right and even ones left, but a last button without a partner goes in the
        // middle. With eleven languages, index 10 gets x 0 and, five rows down, y -214.
        const float x = i % 2 == 1 ? kPairX : i + 1 < std::size(kLanguages) ? -kPairX : 0;
        const auto face = ui::Sliced(window, {x, 196 - 82 * static_cast<int>(i / 2)}, kPairButton,
                                     SettingsScreen::BUTTON_SPRITE_NAME_OFF);
        ui::Pressable(face, fmt::format("{}{}", SettingsScreen::kLanguageButtonPrefix, language), kPairButton);
        names.Add(ui::Label(face, {0, 4}, ui::kOutlined.Size(260), ownName));
        screen.LanguageButtons.push_back(face);
    }
}

/// Lengthens the credits on a taller screen, so that more of them shows at once: the window, its view and the
/// view's clip grow, and the title and the close button stay on the window's top edge.
class CreditsFitScreen : public Component {
public:
    static constexpr float kHalfView = 290;
    /// The share of a taller screen's extra height that the credits take.
    static constexpr float kShareOfExtra = 0.8f;

    Ref<SlicedSprite> Window;
    Ref<SlicedSprite> View;
    Ref<ClipArea> Clip;
    Ref<Node> Top;
    std::vector<Ref<Node>> OnTopEdge;
    Ref<PageScroll> Scroll;
    // Height of the credits from the view's top edge as built down to the end of the last section,
    // whatever part of it the view shows.
    float Length = 0;

protected:
    void OnEnable() override
    {
        // The extra height counts for both the top and the bottom, hence the 2. With an
        // ExtraDisplayHeight of 100, grow is 160: the window goes from 690 to 850 and the clip
        // reaches from -370 to 370. A shorter screen counts as 0, so nothing shrinks below its
        // built size.
        const float grow = 2 * kShareOfExtra * std::max(0.0f, Utils::Device->ExtraDisplayHeight);
        // The nodes in OnTopEdge are moved from where they are now, so they get just the change
        // since last time. With a grow of 160 they rise 80 at the first enabling and 0 at the
        // next, instead of creeping up at each opening.
        const float rise = grow / 2 - _applied;
        _applied = grow / 2;
        Window->SetSize({Window->Size().x, _windowHeight + grow});
        View->SetSize({View->Size().x, _viewHeight + grow});
        Clip->Area.Min.y = -kHalfView - grow / 2;
        Clip->Area.Max.y = kHalfView + grow / 2;
        // Moves the parent of the scrolled node rather than that node, so the scroll position
        // still counts from 0 at the top.
        Utils::SetLocalY(Top, grow / 2);
        for (const Ref<Node>& node : OnTopEdge)
            Utils::SetLocalY(node, node->LocalPosition().y + rise);
        Scroll->MaxYPosition = std::max(0.0f, Length - 2 * kHalfView - grow);
    }

    void Awake() override
    {
        // OnEnable adds to these heights, so they must be read before it first runs, while the
        // sprites have their built size. Window and View must be set by then.
        _windowHeight = Window->Size().y;
        _viewHeight = View->Size().y;
    }

private:
    float _windowHeight = 0;
    float _viewHeight = 0;
    float _applied = 0;
};

void BuildCredits(SettingsScreen& screen)
{
    constexpr std::pair<const char*, const char*> kSections[] = {
        {"Settings/CreditsEngine", "SDL, SDL_image, OpenGL ES\nFreeType, HarfBuzz, ICU\nSQLite, libsodium\n"
                                   "pugixml, JSON for Modern C++\nGLM, fmt, CLI11, Dear ImGui"},
        {"Settings/CreditsFonts", "M PLUS 1\nNoto Sans CJK"},
        {"Settings/CreditsSound", "OpenAL Soft, Ogg Vorbis\nFluid R3 Mono sound font"},
        {"Settings/CreditsTools", "librsvg, abcMIDI\nFluidSynth, SoX, GoogleTest"},
    };
    constexpr float kHalfView = CreditsFitScreen::kHalfView;
    auto [dialog, window, title] = AddSubScreen(screen, "CreditsScreen", {kPanelWidth, 690}, "Settings/Credits");
    screen.CreditsScreen = dialog;
    const auto fit = dialog->Owner().Add<CreditsFitScreen>();
    fit->Window = window.Get<SlicedSprite>();
    // The heading's parent is listed, not the heading, so that what the text hangs from rises with
    // it.
    fit->OnTopEdge = {ui::CloseButton(window, "Settings_CloseCredits")->Owner(), *title->Owner().Parent()};

    fit->View = ui::Inset(window, {0, -12}, {kRowButton.x + 8, 2 * kHalfView + 8});
    Node& clipped = ui::Group(fit->View, "View");
    fit->Clip = clipped.Add<ClipArea>(Rect{{-kRowButton.x / 2, -kHalfView}, {kRowButton.x / 2, kHalfView}});
    fit->Top = ui::Group(clipped, "Top");
    Node& content = ui::Group(fit->Top, "CreditsScroll");
    ui::Picture(content, {0, 214}, "SC_Title", "logo_title", 360);
    ui::Label(content, {0, 126}, ui::kHeading.Width(400), Term("Settings/CreditsThanks"));
    // Runs down the page as the centre of the next ribbon. A section takes 40 to the top of its
    // names, their measured height and 48 more. Names 100 high bring y from 64 to -124, and after
    // the last section the 48 remain as a margin at the end.
    float y = 64;
    for (const auto& [heading, names] : kSections) {
        ui::Ribbon(content, {0, y}, 400, Term(heading), ui::Tone::Orange);
        y -= ui::Label(content, {0, y - 40}, ui::kBody.Top().Width(400), names)->GetTextHeight() + 88;
    }
    screen.CreditsScroll = content.Add<PageScroll>();
    // How far the end lies below the view's lower edge. Were y to end at -700, this would be 410
    // and Length 990; OnEnable then takes off whatever the view has grown.
    screen.CreditsScroll->MaxYPosition = -y - kHalfView;
    fit->Scroll = screen.CreditsScroll;
    fit->Length = kHalfView - y;
}

void BuildResetQuestion(SettingsScreen& screen)
{
    auto [dialog, window, title] = AddSubScreen(screen, "ResetScreen", {460, 470}, "Settings/ResetTitle");
    screen.ResetScreen = dialog;
    ui::Bob(ui::Picture(window, {0, 122}, "icon_warning_lg"));
    ui::Label(window, {0, -20}, ui::kBody.Box(400, 160), Term("Settings/ResetDescription"));
    constexpr float kAnswerX = 102;
    const auto yes =
        ui::RedButton(window, "Reset_YesButton", {-kAnswerX, -164}, Term("Settings/ResetYes"), ui::kHalfButton);
    const auto no =
        ui::GreenButton(window, "Reset_CancelButton", {kAnswerX, -164}, Term("Settings/ResetCancel"), ui::kHalfButton);
    ui::Twins(window, {yes, no}, 2 * kAnswerX - ui::kButtonGap);
}

} // namespace

// Returns the screen switched off, so the caller has to activate it. The blocker is switched off
// on its own as well, or it would come up together with the screen.
Ref<SettingsScreen> BuildSettingsScreen(Node& parent, const Ref<CloudBackgroundScreen>& clouds)
{
    const auto screen = ui::Page(parent, "SettingsScreen").Add<SettingsScreen>();
    BuildPage(*screen, clouds);
    BuildLanguages(*screen);
    BuildCredits(*screen);
    BuildResetQuestion(*screen);
    screen->LeavingBlocker = ui::Blocker(*screen);
    screen->LeavingBlocker->SetActive(false);
    screen->SetActive(false);
    return screen;
}

} // namespace Island
