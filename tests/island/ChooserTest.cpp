#include "app/Options.h"
#include "dev/Driver.h"
#include "dev/Script.h"
#include "engine/input/Input.h"
#include "engine/render/ClipArea.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Kit.h"
#include "foundation/ui/TopBars.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/IslandTest.h"
#include "island/WorldScreen.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/balloon/HotAirBalloon.h"
#include "island/choosers/BuildingSelectCard.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/choosers/DecorationScreen.h"
#include "island/choosers/HorizontalSlider.h"
#include "island/choosers/UnlockBuildingScreen.h"
#include "island/people/Emoji.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialHand.h"
#include "survivors/SurvivorDefinitions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Island {
namespace {

using BalloonOffer = IslandTest;
using HomeIslandDefinitions::TileDetail;

/// Six cards on a row, as in the building chooser.
class Choosers : public IslandTest {
protected:
    Choosers()
    {
        Scene::BuildWhole([this] {
            slider = stage.Interface->AddChild("Slider").Add<HorizontalSlider>();
            for (auto& card : slider->Cards)
                card = BuildBuildingSelectCard(slider->Owner());
        });
    }

    Ref<HorizontalSlider> slider;
};

TEST_F(Choosers, TheSliderStopsAtTheEndsOfItsListHoweverFarItIsThrown)
{
    slider->MoveCards(100);
    EXPECT_FALSE(slider->GetCentredCard());

    ChooserItems items(14, TileDetail::Tree1);
    items.back() = TileDetail::Tree2;
    slider->SetupForUnlocks(items, 0);
    slider->MoveCards(-9000);
    EXPECT_EQ(slider->GetCentredCard()->TileDetail, TileDetail::Tree2);
    EXPECT_FLOAT_EQ(slider->GetCentredCard()->Owner().LocalPosition().x, -25);
    slider->MoveCards(9000);
    EXPECT_EQ(slider->GetCentredCard()->PositionIndex, 0);
    EXPECT_FLOAT_EQ(slider->GetCentredCard()->Owner().LocalPosition().x, 25);
}

TEST_F(Choosers, EachNotchOfTheWheelBringsOnTheNextCardAndQuickNotchesAddUp)
{
    Ref<HorizontalSlider> onPage;
    Scene::BuildWhole([&] {
        Node& page = ui::Page(stage.Interface, "Selector");
        ui::Backdrop(page);
        onPage = ui::Group(page, "Slider").Add<HorizontalSlider>();
        for (auto& card : onPage->Cards)
            card = BuildBuildingSelectCard(onPage->Owner());
    });
    onPage->SetupForUnlocks(ChooserItems(14, TileDetail::Tree1), 0);
    Input::Feed::TouchMove(Input::Feed::kMouse, {270, 480});
    const auto centredAfter = [&](float turns) {
        Input::Feed::Wheel(turns);
        Testing::StepSeconds(1);
        return std::pair(onPage->GetCentredCard()->PositionIndex, onPage->GetCentredCard()->Owner().LocalPosition().x);
    };
    EXPECT_EQ(centredAfter(-1), std::pair(1, 0.0f));
    EXPECT_EQ(centredAfter(1), std::pair(0, 0.0f));
    EXPECT_EQ(centredAfter(1), std::pair(0, 0.0f));
    Input::Feed::Wheel(-1);
    Testing::StepFrames(2);
    EXPECT_EQ(centredAfter(-1), std::pair(2, 0.0f));
}

TEST_F(Choosers, ANewItemStaysNewThroughItsUnlockingAndNotThroughAChooser)
{
    GrowTo(1);
    Utils::playerSave->MarkIslandTileDetailSeenUnseen(TileDetail::Tree2, false);
    slider->SetupForUnlocks({TileDetail::Tree2}, 0);
    slider->HandleClose();
    EXPECT_TRUE(Utils::playerSave->IsTileDetailNew(TileDetail::Tree2));

    slider->Setup(island().GetMapTile(14, 15), {TileDetail::Tree1, TileDetail::Tree2}, 1, TileDetail::None);
    slider->HandleClose();
    EXPECT_FALSE(Utils::playerSave->IsTileDetailNew(TileDetail::Tree2));
}

class BuildingRequirement : public IslandTest {
protected:
    BuildingRequirement()
    {
        Scene::BuildWhole([this] { screen = BuildUnlockBuildingScreen(*stage.Interface); });
    }

    void Show(SurvivorDefinitions::SurvivorType vip)
    {
        screen->Show(SurvivorDefinitions::GetSurvivorDefinition(vip), HomeIslandDefinitions::TileType::SpecialBuilding);
    }

    Ref<UnlockBuildingScreen> screen;
};

TEST_F(BuildingRequirement, NamesTheVIPsBuildingAndWhatItBringsInPlainWords)
{
    Show(SurvivorDefinitions::SurvivorType::PizzaDude);
    EXPECT_EQ(screen->BuildingName->GetText(), HomeIslandDefinitions::GetTileDetail_Name(TileDetail::Pizza));
    const std::string& text = screen->BuildingDescription->GetText();
    EXPECT_NE(text.find("\n25 VIPs\n"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\nTwo golden statues for your island")) << text;
}

TEST_F(BuildingRequirement, EveryVIPWithABuildingIsShownByThatBuildingsTranslatedName)
{
    for (const auto vip : SurvivorDefinitions::AllVIPTypes()) {
        const TileDetail building = HomeIslandDefinitions::GetVIPsBuilding(vip);
        if (building == TileDetail::None)
            continue;
        Show(vip);
        EXPECT_TRUE(Localisation::HasTerm(HomeIslandDefinitions::GetTileDetail_KeyName(building))) << EnumName(vip);
        EXPECT_EQ(screen->BuildingName->GetText(), HomeIslandDefinitions::GetTileDetail_Name(building))
            << EnumName(vip);
        EXPECT_NE(screen->BuildingDescription->GetText().find("25 VIPs"), std::string::npos) << EnumName(vip);
    }
}

// Going back from the chooser to the building's card, the card's dim takes over from the chooser's, so that the lit
// island never shows between the two; the chooser fades away behind the card and its dim, rather than over its words
// and buttons. The card's close button is the only one that shows meanwhile.
TEST(BuildingCard, KeepsTheIslandDimmedGoingBackFromTheChooser)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const auto play = [](const std::string& lines) {
        std::ranges::for_each(Dev::ParseScript(lines, "card"), Dev::Execute);
    };
    play("home 3\nwait 2\ncell 12 14\nwait 1\npress BuildingInfo_ChangeButton\nwait 1\nkey back");
    const BuildingSelectScreen& screen = *Utils::gameUI->BuildingSelectScreen;
    const auto& dim = screen.BuildingInfoDialog->Background_Blocking;
    const auto& chooserDim = screen.DecorationScreen->Background_Blocking;
    const float chooserDimmed = chooserDim->Alpha();
    // The two dims hand over: as dark as the chooser's alone at the least, the card's own at the end.
    for (int frame = 0; frame < 25; ++frame) {
        play("wait 0.02");
        const float chooser = chooserDim->Owner().ActiveInHierarchy() ? chooserDim->Alpha() : 0;
        const float card = dim->Owner().ActiveInHierarchy() ? dim->Alpha() : 0;
        EXPECT_GE(1 - (1 - chooser) * (1 - card), chooserDimmed - 0.01f) << frame;
        EXPECT_FALSE(screen.DecorationScreen->CloseButton->ActiveInHierarchy() &&
                     screen.BuildingInfoCloseButton->ActiveInHierarchy())
            << "two close buttons at " << frame;
        if (screen.DecorationScreen->Owner().ActiveSelf()) {
            EXPECT_GT(screen.DecorationScreen->WindowFrame->Owner().WorldPosition().z, dim->Owner().WorldPosition().z)
                << frame;
        }
    }
    EXPECT_FALSE(screen.DecorationScreen->Owner().ActiveSelf());
    EXPECT_GE(dim->Alpha(), DialogOpener::kBackdropAlpha - 0.01f);
}

// The same from the row of cards that some builds show in place of the list, whether it is left by its close button
// or by the back key: the card's close button is the only one that shows as the row shrinks away over the card.
struct Leaving {
    const char* Name;
    const char* Line;
};

class BackFromTheRow : public testing::TestWithParam<Leaving> {};

TEST_P(BackFromTheRow, ShowsOneCloseButtonAtATime)
{
    App::Options options;
    options.Take("--set", "Config_UseVerticalDecorationScrolling=false");
    Dev::HeadlessSession session(options);
    session.Launch();
    const auto play = [](const std::string& lines) {
        std::ranges::for_each(Dev::ParseScript(lines, "row"), Dev::Execute);
    };
    play("home 3\nwait 2\ncell 12 14\nwait 1\npress BuildingInfo_ChangeButton\nwait 1");
    const BuildingSelectScreen& screen = *Utils::gameUI->BuildingSelectScreen;
    ASSERT_TRUE(screen.IsBuildingSelectorActive());
    play(GetParam().Line);
    for (int frame = 0; frame < 25; ++frame) {
        EXPECT_FALSE(screen.BuildingSelectCloseButton->ActiveInHierarchy() &&
                     screen.BuildingInfoCloseButton->ActiveInHierarchy())
            << "two close buttons at " << frame;
        play("wait 0.02");
    }
    EXPECT_TRUE(screen.IsBuildingInfoActive());
}

INSTANTIATE_TEST_SUITE_P(BuildingCard, BackFromTheRow,
                         testing::Values(Leaving{"ByItsCloseButton", "press BuildingSelect_CloseButton"},
                                         Leaving{"ByTheBackKey", "key back"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// On a short screen the list's window would leave only the rim of the next row at its foot: the rows spread a little
// to put it out of sight.
TEST(BuildingCard, TheListShowsNoSliverOfTheNextRow)
{
    App::Options options;
    options.Take("--size", "720x960");
    Dev::HeadlessSession session(options);
    session.Launch();
    std::ranges::for_each(
        Dev::ParseScript("home 10\nwait 2\ncell 14 19\nwait 1\npress BuildingInfo_ChangeButton\nwait 1.5", "short"),
        Dev::Execute);
    const DecorationScreen& list = *Utils::gameUI->BuildingSelectScreen->DecorationScreen;
    const Node& window = list.ListWindow->Owner();
    const float foot = window.World().Apply(Vec3(list.ListWindow->Area.Min, 0)).y;
    constexpr float kCardHalfHeight = 114;
    constexpr float kRim = 0.2f * 2 * kCardHalfHeight;
    for (const Ref<BuildingSelectCard>& card : list.allCards) {
        if (!card->ActiveSelf())
            continue;
        const float top = card->Owner().WorldPosition().y + kCardHalfHeight;
        EXPECT_FALSE(top > foot && top - foot < kRim) << card->Owner().Name() << " shows " << top - foot;
    }
}

// The decorations' list fades away with its dim as it closes; the island takes a tap at once all the same, and the
// list is closed for the back key from the start.
TEST(BuildingCard, ATapAsTheDecorationsListFadesAwayIsTaken)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const auto play = [](const std::string& lines) {
        std::ranges::for_each(Dev::ParseScript(lines, "card"), Dev::Execute);
    };
    play("home 10\nwait 1\nset save.IslandTileDetailStates.Tree2 Available\ncell 14 15\nwait 1");
    const BuildingSelectScreen& screen = *Utils::gameUI->BuildingSelectScreen;
    ASSERT_TRUE(screen.DecorationScreen->IsActive());
    play("key back\nwait 0.05");
    EXPECT_TRUE(screen.DecorationScreen->Owner().ActiveSelf()) << "it fades away rather than vanish";
    EXPECT_FALSE(screen.DecorationScreen->IsActive());
    play("cell 14 19\nwait 0.5");
    EXPECT_TRUE(screen.IsBuildingInfoActive()) << "the tap on the building was lost";
    EXPECT_FALSE(screen.DecorationScreen->Owner().ActiveSelf());
}

// On a short screen the card's close button rests just above the menu's foot bar, and comes into sight on its way up
// with that same gap, never touching the bar.
TEST(BuildingCard, ItsCloseButtonNeverTouchesTheFootBarAsItFliesIn)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const auto play = [](const std::string& lines) {
        std::ranges::for_each(Dev::ParseScript(lines, "card"), Dev::Execute);
    };
    play("home 3\nwait 2\ncell 12 14");
    const BuildingSelectScreen& card = *Utils::gameUI->BuildingSelectScreen;
    const float barTop = Utils::Device->UICamera->Owner().WorldPosition().y - Utils::Device->GameScreenHeight / 2 +
                         DeviceDisplay::SafeAreaYDistance_Bottom + ui::Reach.MenuFoot;
    constexpr float kRadius = 34;
    constexpr float kGap = 6;
    for (int frame = 0; frame < 25; ++frame) {
        play("wait 0.02");
        const Node& room = card.FlyInRoom->Owner();
        const float shownFrom = std::max(card.BuildingInfoCloseButton->WorldPosition().y - kRadius,
                                         room.World().Apply(Vec3(card.FlyInRoom->Area.Min, 0)).y);
        if (card.BuildingInfoCloseButton->WorldPosition().y + kRadius > shownFrom) {
            EXPECT_GT(shownFrom, barTop + kGap) << frame;
        }
    }
}

// The title over new items is as large in every language: the ribbon is wide enough that even the Russian one need
// not shrink.
TEST(NewItems, TheirTitleShrinksInNoLanguage)
{
    Dev::HeadlessSession session({});
    session.Launch();
    std::ranges::for_each(Dev::ParseScript("home 3", "titles"), Dev::Execute);
    std::vector<Ref<Label>> titles = Utils::gameUI->BuildingSelectScreen->NewUnlocksLabel->GetAllInChildren<Label>();
    std::erase_if(titles, [](const Ref<Label>& label) { return label->TermKey() != "Building/NewUnlocks"; });
    ASSERT_FALSE(titles.empty());
    for (const char* language : {"English", "German", "Russian", "Japanese"}) {
        Localisation::SetLanguage(language);
        for (const Ref<Label>& title : titles)
            EXPECT_EQ(title->Layout().FontSize, title->Style().FontSize) << language;
    }
    Localisation::SetLanguage("English");
}

// The list's close button stands where the menu's foot bar was: it comes only once the bar has slid away, rather than
// out from behind it, bright, while the bar is still there under the dim.
TEST(BuildingCard, TheListsCloseButtonComesOnceTheFootBarHasGone)
{
    Dev::HeadlessSession session({});
    session.Launch();
    const auto play = [](const std::string& lines) {
        std::ranges::for_each(Dev::ParseScript(lines, "list"), Dev::Execute);
    };
    play("home 3\nwait 2\ncell 12 14\nwait 1\npress BuildingInfo_ChangeButton");
    const float foot = -Utils::Device->GameScreenHeight / 2;
    const Node& close = *Utils::gameUI->BuildingSelectScreen->DecorationScreen->CloseButton;
    bool shown = false;
    for (int frame = 0; frame < 60; ++frame) {
        play("wait 0.02");
        const float barTop = Utils::gameUI->LowerUI->LocalPosition().y + foot + ui::Reach.MenuFoot;
        constexpr float kButtonRadius = 34;
        const float buttonTop = close.LocalPosition().y + kButtonRadius;
        if (buttonTop > foot) {
            shown = true;
            EXPECT_LE(barTop, foot) << frame;
        }
    }
    EXPECT_TRUE(shown);
}

// On a tall phone the pizzeria's list of seven is longer than its window: the window still reaches down to the close
// button, and the row that it cuts shows its card's picture whole and nothing of its name, a glimpse of more below. A
// long Russian name lifts the picture on its card.
class TallList : public testing::TestWithParam<const char*> {};

TEST_P(TallList, ReachesItsCloseButtonAndGlimpsesTheNextPictureWhole)
{
    App::Options options;
    options.Take("--size", "1080x2340");
    options.Take("--insets", "119,86");
    options.Take("--set", fmt::format("Culture={}", GetParam()));
    Dev::HeadlessSession session(options);
    session.Launch();
    std::ranges::for_each(Dev::ParseScript("home 10\nwait 2\ncell 14 19\nwait 1\n"
                                           "press BuildingInfo_ChangeButton\nwait 1.5",
                                           "tall"),
                          Dev::Execute);
    const DecorationScreen& list = *Utils::gameUI->BuildingSelectScreen->DecorationScreen;
    const Node& window = list.ListWindow->Owner();
    const float foot = window.World().Apply(Vec3(list.ListWindow->Area.Min, 0)).y;
    constexpr float kCardHalfHeight = 114;
    constexpr float kCloseRadius = 34;
    constexpr float kRoomAboveTheButton = 30;
    EXPECT_LT(list.ListWindow->Area.Min.y - (list.CloseButton->LocalPosition().y + kCloseRadius), kRoomAboveTheButton);
    int cut = 0;
    for (const Ref<BuildingSelectCard>& card : list.allCards) {
        if (!card->ActiveSelf() || card->Owner().WorldPosition().y - kCardHalfHeight >= foot)
            continue;
        ++cut;
        const Node& name = card->BuildingNameLabel->Owner();
        const float nameTop =
            name.World().Apply(Vec3(0, card->BuildingNameLabel->ParentText->LocalBounds().Max.y, 0)).y;
        constexpr float kPictureFootSlack = 6;
        EXPECT_GT(foot, nameTop) << "the name shows in part";
        EXPECT_LT(foot, card->Stand->WorldPosition().y + kPictureFootSlack) << "the picture is cut";
    }
    EXPECT_EQ(cut, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, TallList, testing::Values("en-US", "ru-RU"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

TEST_F(BalloonOffer, ComesSoonerToThoseWhoWatch)
{
    const struct {
        int Offered, Watched;
        bool WatchedLast;
        int Minutes;
    } cases[] = {{4, 4, true, 240},  {10, 5, false, 120}, {10, 4, false, 240},
                 {10, 2, true, 240}, {10, 2, false, 720}, {20, 1, false, 1380}};
    for (const auto& history : cases) {
        Utils::playerSave->Stat_VideoAd_BalloonAdOffered = history.Offered;
        Utils::playerSave->Stat_VideoAd_BalloonAdWatched = history.Watched;
        Utils::playerSave->WatchedLastBalloonOffer = history.WatchedLast;
        EXPECT_EQ(BalloonOfferScreen::CooldownMinutes(), history.Minutes) << history.Watched << "/" << history.Offered;
    }
}

// A short screen on a day that the balloon comes, offered from the first level on.
App::Options BalloonDay()
{
    App::Options options;
    options.Take("--size", "540x960");
    options.Take("--date", "2026-03-04T12:00");
    options.Take("--set", "Ad_Balloon_FirstAvailableLevel=0");
    return options;
}

void play(const std::string& lines)
{
    std::ranges::for_each(Dev::ParseScript(lines, "balloon"), Dev::Execute);
}

// On a short screen the diamonds that the balloon gives are thrown up in a fountain that stays under the top bar,
// rather than over its counters.
TEST(BalloonGift, ItsFountainStaysUnderTheTopBar)
{
    Dev::HeadlessSession session(BalloonDay());
    session.Launch();
    play("home 3\nwait 8\nsail\nuntil island.state Idle\nwait 3\nballoon\nwait 1.5\n"
         "press BalloonOffer_FreeOptionButton");
    const float barFoot = Utils::Device->UICamera->Owner().WorldPosition().y + Utils::Device->GameScreenHeight / 2 -
                          DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    int seen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        play("wait 0.05");
        for (Drawable* drawable : Drawable::All()) {
            const auto* fountain = dynamic_cast<const ParticleSystem*>(drawable);
            if (!fountain || fountain->Owner().Name() != "Diamonds")
                continue;
            for (const ParticleSystem::Speck& speck : fountain->Specks()) {
                ++seen;
                EXPECT_LT(fountain->Owner().World().Apply(Vec3(speck.Area.Max, 0)).y, barFoot) << frame;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

// The balloon's circle takes it beside the screen at stage 3: the hand that shows the player where to tap waits for it
// to come back into sight, rather than tap at the screen's edge or over the top bar with the balloon out of sight.
TEST(BalloonHand, TapsOnlyOnABalloonInSight)
{
    Dev::HeadlessSession session(BalloonDay());
    session.Launch();
    play("home 3\nset save.BalloonOfferAppearCount 1\nset save.SeenHotAirBalloon false\nwait 8\nsail\n"
         "until island.state Idle");
    const TutorialHand& hand = *Utils::worldScreen->HotAirBalloon->TutorialHand;
    const Camera& camera = *Utils::Device->GameCamera;
    const float barFoot =
        Utils::Device->GameScreenHeight / 2 - DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    int shown = 0;
    for (int frame = 0; frame < 900; ++frame) {
        play("wait 0.05");
        if (!hand.ActiveSelf() || hand.HandSprite->Alpha() <= 0)
            continue;
        ++shown;
        const Rect bounds = hand.HandSprite->WorldBounds();
        EXPECT_GE(camera.WorldToScreen(bounds.Min).x, 0) << frame;
        EXPECT_LE(camera.WorldToScreen(bounds.Max).x, static_cast<float>(Screen::Width())) << frame;
        EXPECT_LE(Utils::Device->UnitsAboveCentre(camera, bounds.Max), barFoot) << frame;
    }
    EXPECT_GT(shown, 0);
}

TEST(Chat, NoThoughtComesTwiceInFive)
{
    std::vector<std::string> thoughts;
    for (int i = 0; i < 60; ++i) {
        thoughts.push_back(Emoji::GetRandomThought());
        EXPECT_EQ(std::count(thoughts.end() - std::min(i + 1, 5), thoughts.end(), thoughts.back()), 1);
    }
}

} // namespace
} // namespace Island
