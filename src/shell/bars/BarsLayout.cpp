#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/TopBars.h"
#include "foundation/widgets/LanguageToggle.h"
#include "foundation/widgets/OutlinedText.h"
#include "shell/Depth.h"
#include "shell/bars/Bars.h"
#include "shell/bars/NavBar.h"

namespace Island {
namespace {

using Point = CameraAnchor::Point;
using Set = Game_UI::NavBarType;

constexpr float kBalanceY = -46;
constexpr Vec2 kBalanceSize{156, 48};
constexpr Vec2 kPlayAt{0, 72};
constexpr Vec2 kPlaySize{264, 100};

Node& AddBarRoot(Game_UI& hub, std::string name, float offScreenY)
{
    return hub.Owner().AddChild(std::move(name), {0, offScreenY, Depth::kBars});
}

/// The part of a root that shows with that set of bars.
Node& AddNavBar(Game_UI& hub, Node& root, Set set)
{
    Node& bar = root.AddChild(set == Set::Game ? "GameBar" : "MenuBar");
    hub.NavBars.push_back(bar.Add<NavBar>(set));
    bar.SetActive(false);
    return bar;
}

/// The roots keep clear of the safe area themselves, by where they come to rest.
Node& AddPlace(Node& bar, std::string name, Point point)
{
    return AddAnchor(bar, std::move(name), point, Edge::Screen);
}

BalanceButton BuildBalance(NodeArg parent, std::string name, Vec2 at, std::string_view icon)
{
    Node& button = ui::Group(parent, name, at);
    ui::Pressable(button, std::move(name), kBalanceSize);
    ui::Capsule(button, {6, 0}, {140, 40}, "ui_pill");
    return {
        .Button = button,
        .Icon = ui::Picture(button, {-56, 0}, icon),
        .Label = ui::Label(button, {5, 1}, ui::kOutlined.Size(220).Width(72)),
        .Plus = ui::Picture(button, {60, 0}, "icon_plus", 36),
    };
}

void BuildGameBars(Game_UI& hub, Bars& bars)
{
    Node& top = ui::Group(AddNavBar(hub, *hub.UpperUI, Set::Game), "Level");
    bars.GameUpperLeft = AddPlace(top, "UpperLeft", Point::UpperLeft);
    bars.GameUpperCenter = AddPlace(top, "UpperCenter", Point::UpperCenter);
    bars.GameUpperRight = AddPlace(top, "UpperRight", Point::UpperRight);

    hub.DiamondCountParent = ui::Group(bars.GameUpperRight, "DiamondCountParent", {-90, Game_UI::kGameTopY});
    const BalanceButton diamonds = BuildDiamondBalance(hub.DiamondCountParent, "Game_BuyDiamondsButton", {0, 0});
    hub.Game_BuyDiamondsButton = diamonds.Button;
    hub.Game_BuyDiamondsButton_PlusSprite = diamonds.Plus;
    hub.DiamondLabel_Game = diamonds.Label;

    Node& foot = ui::Group(AddNavBar(hub, *hub.LowerUI, Set::Game), "Level");
    bars.GameLowerLeft = AddPlace(foot, "LowerLeft", Point::LowerLeft);
    bars.GameLowerCenter = AddPlace(foot, "LowerCenterUI", Point::LowerCenter);
    hub.SpecialButtonsParent = ui::Group(bars.GameLowerCenter, "SpecialButtonsParent", {0, 76});

    hub.GameScreenTurnOff = {top, foot};
}

void BuildMenuTop(Game_UI& hub, Bars& bars)
{
    Node& bar = AddNavBar(hub, *hub.UpperUI, Set::Menu);
    Node& left = AddPlace(bar, "UpperLeft", Point::UpperLeft);
    bars.MenuUpperRight = AddPlace(bar, "UpperRight", Point::UpperRight);

    bars.Lives = BuildBalance(left, "Menu_BuyLivesButton", {86, kBalanceY}, "icon_heart");
    ui::Reach.MenuTop = -kBalanceY + kBalanceSize.y / 2;
    bars.LifeTimerLabel = bars.Lives.Label;
    bars.Lives.Label = ui::Label(bars.Lives.Button, {-56, 2}, ui::kOutlined.Size(220).Width(36));

    // Midway between the lives and the population, so that a wider screen leaves no gap on one side only.
    Node& centre = AddPlace(bar, "UpperCenter", Point::UpperCenter);
    const BalanceButton diamonds = BuildDiamondBalance(centre, "Menu_BuyDiamondsButton", {-20, kBalanceY});
    hub.Menu_BuyDiamondsButton = diamonds.Button;
    hub.Menu_BuyDiamondsButton_PlusSprite = diamonds.Plus;
    hub.DiamondLabel_Menu = diamonds.Label;
    // Side by side in one row, a balance too long for its pill shrinks the lives' words with it.
    ui::SharedSize(bar, {bars.LifeTimerLabel, diamonds.Label});

    ui::RoundButton(bars.MenuUpperRight, "Menu_SettingsButton", {-42, kBalanceY}, "icon_cog", ui::Tone::Blue, 56);
    // Below where a running event's widget hangs, which spans the screen's width on narrow screens.
    constexpr float kBelowEventWidget = 190;
    hub.TestMenu_TesterAccessButton =
        ui::RoundButton(bars.MenuUpperRight, "TestMenu_TesterAccessButton", {-42, kBalanceY - kBelowEventWidget},
                        "icon_wrench", ui::Tone::Purple, 56)
            ->Owner();

    // The daily challenge's button stands just under a running event's widget, so it rides in and out on the same
    // root rather than on the third, whose later slide would carry the button up under the widget.
    bars.MenuEvent = AddPlace(AddNavBar(hub, *hub.UpperUI_2, Set::Menu), "UpperLeft", Point::UpperLeft);
    bars.MenuDailyChallenge = bars.MenuEvent;
}

void BuildMenuFoot(Game_UI& hub, Bars& bars)
{
    Node& foot = AddPlace(AddNavBar(hub, *hub.LowerUI, Set::Menu), "LowerCenterUI", Point::LowerCenter);
    const auto withCaption = [](const Ref<ui::ButtonView>& button, std::string_view icon, Term term) -> Node& {
        ui::Picture(button, {0, 19}, icon, 52);
        ui::Label(button, {0, -21}, ui::kSmallOutlined.Width(88), std::move(term));
        return button->Owner();
    };
    constexpr Vec2 kSideButton{104, 96};
    bars.ShopButton = withCaption(ui::YellowButton(foot, "Menu_ShopButton", {-202, 70}, {}, kSideButton),
                                  "icon_shop_lg", Term("Menu/Shop"));
    bars.CollectionButton = withCaption(ui::BlueButton(foot, "Menu_CollectionButton", {202, 70}, {}, kSideButton),
                                        "icon_star_lg", Term("Menu/VIPs"));

    const auto play = ui::GreenButton(foot, "MissionButton", kPlayAt, {}, kPlaySize);
    ui::Reach.MenuFoot = kPlayAt.y + kPlaySize.y / 2;
    hub.MissionButton = play->Background;
    Node& caption = ui::Group(play, "Caption", {0, 5});
    // As wide as the button's face inside its rim, so that a longer word for "Level" keeps its number on its line.
    hub.LevelNumberLabel = ui::Label(caption, {0, 0}, ui::kOutlined.Size(380).Box(232, 80));
    hub.languageToggle->MainMenu_PlayButton_Outline = hub.LevelNumberLabel->ParentText;
    hub.HardLevelWarningIcon = ui::Picture(caption, {0, 0}, "icon_warning_sm");
}

} // namespace

BalanceButton BuildDiamondBalance(NodeArg parent, std::string name, Vec2 at)
{
    return BuildBalance(parent, std::move(name), at, "icon_diamond");
}

Bars BuildBars(Game_UI& hub)
{
    hub.UpperUI = AddBarRoot(hub, "UpperUI", Game_UI::UpperUIOffScreenPositionY);
    hub.UpperUI_2 = AddBarRoot(hub, "UpperUI_2", Game_UI::UpperUIOffScreenPositionY);
    hub.UpperUI_3 = AddBarRoot(hub, "UpperUI_3", Game_UI::UpperUIOffScreenPositionY);
    hub.LowerUI = AddBarRoot(hub, "LowerUI", Game_UI::LowerUIOffScreenPositionY);

    Bars bars;
    BuildGameBars(hub, bars);
    BuildMenuTop(hub, bars);
    BuildMenuFoot(hub, bars);
    bars.MapUpperCenter = AddPlace(AddBarRoot(hub, "MapBar", 0), "UpperCenter", Point::UpperCenter);
    return bars;
}

} // namespace Island
