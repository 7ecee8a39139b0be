#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/gameover/Person_LargeUI.h"
#include "shell/rewards/RewardsLayout.h"
#include "shell/tutorial/TutorialTip.h"
#include "survivors/VIPTextEffect.h"

namespace Island {
namespace {

using Point = CameraAnchor::Point;

constexpr const char* kArt = "SC_GameOver";
constexpr auto kTitle = ui::kHeadline.Size(520).Width(490);
constexpr Vec2 kOfferButton{380, 72};
/// In front of the figures, which stand at depths of their own.
constexpr float kOverFigures = -0.3f;
/// The titles: in front of the bonus diamonds, behind the rescue line.
constexpr float kTitleDepth = -0.25f;
/// The slots of a big haul run from the back row's 25 down to -100, its rows ever closer the more it holds: so small
/// and so low, the back row stands on the grass's far rim and the front row at its near edge.
constexpr float kCrowdScale = 0.72f;
constexpr float kCrowdY = 0;

/// Keeps a big haul a crowd rather than a wall. The more a crowd holds, the closer its rows stand, until a figure
/// shows no more than its top over the one in front of it: such a figure is left undrawn, so the rows that show stand
/// far enough apart to read, whatever the count. Nearest first, in the crowd's own units.
class CrowdThinning : public Component {
protected:
    void Update() override
    {
        figures.clear();
        for (const Ref<Node>& child : Owner().Children())
            if (child->ActiveSelf())
                figures.push_back(child);
        std::ranges::stable_sort(figures, {}, [](const Ref<Node>& figure) { return figure->LocalPosition().y; });
        shown.clear();
        for (const Ref<Node>& figure : figures) {
            const Vec2 place = figure->LocalPosition();
            const bool hidden = std::ranges::any_of(shown, [place](Vec2 before) {
                return std::abs(place.x - before.x) < kHiddenWidth && place.y - before.y < kShownDepth;
            });
            figure->SetLocalScale(hidden ? 0 : 1);
            if (!hidden)
                shown.push_back(place);
        }
    }

private:
    /// A figure this much higher than one in front of it shows its face over it.
    static constexpr float kShownDepth = 26;
    /// Figures this far apart side by side both show.
    static constexpr float kHiddenWidth = 24;
    std::vector<Ref<Node>> figures;
    std::vector<Vec2> shown;
};

ParticleSettings Twinkling(Vec2 area)
{
    return {.Sprites = {"fx_sparkle"},
            .Rate = 9,
            .Loop = true,
            .Lifetime = {0.6f, 1},
            .Size = {16, 34},
            .Area = area,
            .Colors = {ui::kWhite, ui::kYellow},
            .SizeOverLife = LifeCurves::kTwinkle};
}

void BuildTitles(GameOverScreen& screen, Node& root)
{
    screen.LevelCompletedLabel = ui::Label(root, {0, 0}, kTitle.Coloured(ui::kYellow));
    screen.TitleSparkle = Effects::Build(screen.LevelCompletedLabel->Owner(), "TitleSparkle", {Twinkling({440, 80})});
    screen.LevelLostLabel = ui::Label(root, {0, 0}, kTitle);
    ui::Bob(ui::Picture(screen.LevelLostLabel, {0, 150}, kArt, "empty_raft"));
    // In front of the bonus diamonds, which leap out of the diamond panel over the island, and still behind the
    // rescue line, which the title's twinkles reach.
    for (const Ref<OutlinedText>& title : {screen.LevelCompletedLabel, screen.LevelLostLabel})
        Utils::SetLocalZ(title, kTitleDepth);
}

void BuildVIPStand(GameOverScreen& screen, Node& panel)
{
    screen.VIPStand = ui::Picture(panel, {0, 33}, kArt, "vip_stand");
    Node& stand = screen.VIPStand->Owner();
    Utils::SetLocalZ(stand, -0.02f);
    for (const float side : {-1, 1}) {
        const Ref<Sprite> beam = ui::Picture(stand, {side * 58, -52}, kArt, "stage_light");
        beam->Owner().SetLocalRotation(side * 14);
        beam->Owner().Add<GameOverScreen_LightFX>()->Light = beam;
        screen.LightFX.push_back(beam->Owner());
    }
    screen.VIP = BuildPerson_LargeUI(stand);
    Node& above = stand.AddChild("Above", {0, 60, kOverFigures});
    screen.VIPSparkle = Effects::Build(above, "VIPSparkle", {Twinkling({150, 170})});
    // The VIP's bonus diamonds rise over the middle of its head, and the rescue line lies over them: the third tag
    // rises beyond the left one instead, as low as the other two.
    constexpr float kTagsSpread = 80;
    constexpr Vec2 kThirdTag{-kTagsSpread - 50, 6};
    screen.VIPTextEffects =
        BuildVIPTextEffects(above.AddChild("Words", {0, GameOverScreen::kVIPTagsFoot, 0}), kTagsSpread, kThirdTag);
}

void BuildSurvivorPanel(GameOverScreen& screen, Node& root)
{
    Node& panel = ui::Group(root, "SurvivorPanel");
    screen.SurvivorPanel = panel;
    ui::Rays(panel, {0, 50}, 460, ui::kCream.WithAlpha(0.7f));
    ui::Picture(panel, {0, -30}, kArt, "tally_island");
    // The slots of a crowd reach further out than the island's grass: the figures stand on a smaller holder, so that
    // ten or a haul of dozens keep to the grass, between the palms.
    screen.SurvivorCrowd = panel.AddChild("Crowd", {0, kCrowdY, 0});
    screen.SurvivorCrowd->SetLocalScale({kCrowdScale, kCrowdScale, 1});
    screen.SurvivorCrowd->Add<CrowdThinning>();
    BuildVIPStand(screen, panel);

    // Beside the panel rather than on it, so that it can come to rest without the panel's bounce.
    Node& line = root.AddChild("RescueLine", {0, GameOverScreen::kRescueLineOverPanel, kOverFigures});
    screen.RescueLine = line;
    // The count stands against its words, and grows to the left as it runs up.
    screen.SurvivorsRescuedCountLabel = ui::Label(line, {0, 0}, ui::kNumber.Size(340).Right().Width(0));
    screen.SurvivorsRescuedLabel = ui::Label(line, {0, 0}, ui::kOutlined.Size(280).Width(370));
}

/// A video's icon, what it does, and what it adds.
struct Offer {
    Ref<Node> Button;
    Ref<OutlinedText> Words;
    Ref<OutlinedText> Count;
    Ref<Sprite> Prize;
};

/// Where a doubler's parts stand on it at its narrowest: its words from the left, its count and prize at the right.
constexpr float kOfferWordsX = -124;
constexpr float kOfferCountX = 132;
constexpr float kOfferPrizeX = 156;
/// A doubler widens for long words up to the panel's margins before they shrink.
constexpr float kOfferPanelMargin = 12;

/// Keeps a doubler's words at its left end and its count and prize at its right end, however wide its words have
/// made it.
class OfferEnds : public Component {
public:
    Ref<ui::TwinButtons> Width;
    Offer Parts;

protected:
    /// Its words are measured once the offer has come in and laid them out.
    void OnEnable() override { measurePending = true; }
    void Update() override
    {
        if (std::exchange(measurePending, false))
            Width->Refit();
        const float grown = Width->Width() - kOfferButton.x;
        if (grown == placedFor)
            return;
        placedFor = grown;
        Utils::SetLocalX(Parts.Words, kOfferWordsX - grown / 2);
        Utils::SetLocalX(Parts.Count, kOfferCountX + grown / 2);
        Utils::SetLocalX(Parts.Prize, kOfferPrizeX + grown / 2);
    }

private:
    float placedFor = 0;
    bool measurePending = false;
};

Offer BuildOffer(Node& panel, std::string name, float y, std::string_view prize, float prizeSize)
{
    const auto view = ui::VideoButton(panel, std::move(name), {0, y}, {}, kOfferButton);
    Node& button = view->Owner();
    const Offer offer{button, ui::Label(button, {kOfferWordsX, 4}, ui::kOutlined.Size(210).Left().Width(190)),
                      ui::Label(button, {kOfferCountX, 4}, ui::kOutlined.Right().Width(62)),
                      ui::Picture(button, {kOfferPrizeX, 4}, prize, prizeSize)};
    view->Text = offer.Words;
    const auto ends = button.Add<OfferEnds>();
    ends->Width = ui::Twins(button, {view}, panel.Get<SlicedSprite>()->Size().x - 2 * kOfferPanelMargin);
    ends->Parts = offer;
    return offer;
}

/// The diamond panel, with the count of diamonds and a doubler, or with an event's doubler alone.
constexpr Vec2 kDiamondPanel{430, 176};
constexpr Vec2 kEventOfferPanel{430, 112};
constexpr float kEventOfferY = 4;
constexpr float kEventHaulY = -30;
/// From the panel's top edge to the rising award's centre as it starts, the award's half height and a margin.
constexpr float kBonusAboveEdge = 34;

void BuildDiamondPanel(GameOverScreen& screen, Node& root)
{
    screen.DiamondPanel = root.AddChild("DiamondPanel", {0, 0, kOverFigures});
    screen.DiamondPanelBackground = ui::Panel(screen.DiamondPanel, {0, -32}, kDiamondPanel);
    Node& panel = screen.DiamondPanelBackground->Owner();

    // The screen places these three by numbers of its own, so each has a parent that puts those where they belong.
    Node& collected = ui::Group(panel, "Collected");
    screen.DiamondCollectedParent = collected;
    screen.DiamondSprite = ui::Picture(ui::Group(collected, "Icon", {-78, -2}), {0, 0}, "icon_diamond")->Owner();
    screen.DiamondsCollectedCountLabel =
        ui::Label(ui::Group(collected, "Count", {47, -2}), {0, 0}, ui::kNumber.Width(70));
    screen.DiamondsCollectedLabel = ui::Label(ui::Group(collected, "Words", {-97, -2}), {0, 0},
                                              ui::kHeading.Left().Width(160), Term("GameOver/DiamondsCollected"));

    const Offer diamonds = BuildOffer(panel, "GameOver_DoubleDiamondsButton", -28, "icon_diamond", 36);
    screen.GameOver_DoubleDiamondsButton = diamonds.Button;
    screen.DoubleDiamondsLabel = diamonds.Words;
    screen.DoubleDiamondsCountLabel = diamonds.Count;
    screen.DoublerEndedEarly = EndedEarlyPlate::Over(*diamonds.Button->Get<ui::ButtonView>(), kOfferButton);

    const Offer items = BuildOffer(panel, "GameOver_DoubleEventItemsButton", kEventOfferY, "icon_present", 44);
    screen.GameOver_DoubleEventItemsButton = items.Button;
    screen.DoubleEventItemsLabel = items.Words;
    screen.DoubleEventItemsCountLabel = items.Count;
    screen.DoubleEventItemSprite = items.Prize;
    screen.DoubleEventItemsCollectedLabel = ui::Label(panel, {0, kEventHaulY}, ui::kHeading.Width(390));
    screen.DoubleEventItemEffect = panel.AddChild("EventItems", {0, 0, GameOverScreen::kAwardsBehindPanel})
                                       .Add<ParticleSystem>(ParticleSettings{.Collection = ui::kCollection,
                                                                             .Bursts = {{0, 24}},
                                                                             .Lifetime = {1.2f, 1.8f},
                                                                             .Size = {36, 60},
                                                                             .Speed = {300, 720},
                                                                             .Direction = {55, 125},
                                                                             .Gravity = 900,
                                                                             .Spin = {-200, 200},
                                                                             .AlphaOverLife = LifeCurves::kFadeOut});

    // The award rises from where the screen starts it; its holder stands above the panel's top edge, so that it rises
    // over the sky and clear of the count of diamonds.
    screen.BonusAwardParent =
        ui::Group(ui::Group(panel, "Bonus", {20, kDiamondPanel.y / 2 + kBonusAboveEdge}), "Award");
    screen.BonusAwardLabel = ui::Label(screen.BonusAwardParent, {0, 0}, ui::kLargeNumber.Size(420).Right().Width(0));
    screen.BonusAwardSprite = ui::Picture(screen.BonusAwardParent, {6, 0}, "");
}

void BuildButtons(GameOverScreen& screen, Node& root)
{
    const Term home("GameOver/Home");
    const Term retry("GameOver/Retry");
    screen.GameOver_HomeButton_Won = ui::GreenButton(root, "GameOver_HomeButton", {0, 0}, ui::Icon("icon_home", home),
                                                     {GameOverScreen::kWonHomeWidth, 76});
    screen.WonHome = ui::Twins(root, {screen.GameOver_HomeButton_Won}, GameOverScreen::kWidestWonHome);
    screen.GameOver_LeaderboardButton = ui::BlueButton(root, "GameOver_LeaderboardButton", {0, 0}, {}, {84, 76});
    screen.GameOver_LeaderboardButton_Icon = ui::Picture(screen.GameOver_LeaderboardButton, {0, 4}, "icon_podium", 48);
    screen.GameOver_LeaderboardButton_ScoreLabel =
        ui::Label(screen.GameOver_LeaderboardButton, {0, 4}, ui::kOutlined.Width(70));

    // The pair rests 200 apart and comes in from just past the screen's sides with an overshoot towards the middle:
    // narrower than half buttons, they keep a gap between them all the way.
    constexpr Vec2 kLostButton{GameOverScreen::kLostButtonWidth, ui::kHalfButton.y};
    screen.GameOver_RetryButton_Lost =
        ui::GreenButton(root, "GameOver_RetryButton", {0, 0}, ui::Icon("icon_retry", retry), kLostButton);
    screen.GameOver_HomeButton_Lost =
        ui::BlueButton(root, "GameOver_HomeButton", {0, 0}, ui::Icon("icon_home", home), kLostButton);
    screen.LostButtons = ui::Twins(root, {screen.GameOver_RetryButton_Lost, screen.GameOver_HomeButton_Lost},
                                   GameOverScreen::kWidestLostButton);
    screen.GameOver_RetryAdButton_Lost =
        ui::VideoButton(root, "GameOver_RetryAdButton", {0, 0}, retry, ui::kWideButton);
    screen.GameOver_RetryDiamondsButton_Lost = ui::GreenButton(
        root, "GameOver_RetryDiamondsButton", {0, 0}, ui::Price(Utils::DAILY_CHALLENGE_COST, retry), ui::kWideButton);

    // In front of the bonus diamonds, which fall behind the diamond panel and on past it.
    for (const auto& button : {screen.GameOver_HomeButton_Won, screen.GameOver_LeaderboardButton,
                               screen.GameOver_RetryButton_Lost, screen.GameOver_HomeButton_Lost,
                               screen.GameOver_RetryAdButton_Lost, screen.GameOver_RetryDiamondsButton_Lost})
        Utils::SetLocalZ(button, kOverFigures);
}

void BuildConfetti(GameOverScreen& screen, Node& root)
{
    const ParticleSettings snowfall{.Sprites = {"fx_confetti"},
                                    .Rate = 14,
                                    .Loop = true,
                                    .Lifetime = {7, 9},
                                    .Size = {10, 16},
                                    .Speed = {120, 190},
                                    .Direction = 270,
                                    .Area = {760, 0},
                                    .Rotation = {0, 360},
                                    .Colors = {ui::kRed, ui::kYellow, ui::kGreen, ui::kPurple, ui::kOrange, ui::kWhite},
                                    .Spin = {-120, 120},
                                    .Tumble = {0.5f, 2},
                                    .Sway = 16,
                                    .AlphaOverLife = LifeCurves::kFadeOut};
    screen.Confetti = Effects::Build(AddAnchor(root, "Top", Point::UpperCenter, Edge::Screen), "Confetti", {snowfall});
    screen.ConfettiBurstLeft = BuildConfettiCannon(AddAnchor(root, "Left", Point::MiddleLeft), 68);
    screen.ConfettiBurstRight = BuildConfettiCannon(AddAnchor(root, "Right", Point::MiddleRight), 112);
}

} // namespace

void GameOverScreen::FitDiamondPanel(bool eventOfferOnly)
{
    // The doubler stands on the sky by itself, as the buttons below it do; the panel comes with the haul.
    DiamondPanelBackground->SetAlpha(eventOfferOnly ? 0 : 1);
    DiamondPanelBackground->SetSize(eventOfferOnly ? kEventOfferPanel : kDiamondPanel);
    Utils::SetLocalY(GameOver_DoubleEventItemsButton, eventOfferOnly ? 0 : kEventOfferY);
    Utils::SetLocalY(DoubleEventItemsCollectedLabel, eventOfferOnly ? 0 : kEventHaulY);
}

Ref<GameOverScreen> BuildGameOverScreen(Node& parent, Ref<CloudBackgroundScreen> clouds)
{
    Node& root = ui::Page(parent, "GameOverScreen");
    const auto screen = root.Add<GameOverScreen>();
    screen->Clouds = clouds;
    ui::Blocker(root);
    BuildConfetti(*screen, root);
    BuildSurvivorPanel(*screen, root);
    BuildTitles(*screen, root);
    BuildDiamondPanel(*screen, root);
    BuildButtons(*screen, root);
    screen->GameOverTip = BuildTutorialTip(root);
    Utils::objectManager->MC_PersonLargeUI.Template = BuildPerson_LargeUI;
    root.SetActive(false);
    return screen;
}

} // namespace Island
