// Sliding the bars out and in, and what is written on them.

#include "engine/core/Log.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/LevelDefinitions.h"
#include "progress/PlayerSave.h"
#include "shell/Depth.h"
#include "shell/bars/NavBar.h"
#include "shell/hud/ProgressCounter.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "shell/hud/SpecialPowerButton.h"

namespace Island {
namespace {

/// From one set of bars starting to leave until the next starts to come.
constexpr float kSwitchSeconds = 0.55f;
/// How much further each top bar goes than the one above it.
constexpr float kTopBarStagger = 45;

constexpr float kCardRiseSeconds = 0.4f;
constexpr float kCardInterval = 0.2f;

/// On a hard level the caption makes room for the warning sign.
constexpr float kHardCaptionX = 15;
constexpr float kWarningGap = 6;

bool InScreenshotMode()
{
    return Utils::TestMode && Utils::TestMode_ScreenshotMode;
}

void Slide(NodeArg bar, float y, Ease ease, float delay = 0)
{
    Tween::Cancel(bar);
    Tween::MoveLocalY(bar, y, Game_UI::kBarSlideSeconds).Ease(ease).Delay(delay);
}

/// One by one, and then their plus signs.
void RaiseCards(Game_UI& hub)
{
    const float plusDelay = kCardInterval * hub.SpecialPowerButtons.size();
    float delay = 0;
    for (const Ref<SpecialPowerButton>& card : hub.SpecialPowerButtons) {
        Utils::SetLocalY(card, Game_UI::LowerUIOffScreenPositionY);
        Tween::Cancel(card);
        Tween::MoveLocalY(card, 0, kCardRiseSeconds).Ease(Ease::OutQuad).Delay(delay);
        if (!InScreenshotMode())
            hub.StartRoutine(card->PopInPlusButton(delay + plusDelay));
        delay += kCardInterval;
    }
}

/// The counter of whatever the boat has brought, or none.
Ref<ProgressCounter> CounterForCargo(const Game_UI& hub)
{
    const PlayerSave& save = *Utils::playerSave;
    if (!save.LastLevelPlayedWasACoreLevel())
        return {};
    if (!save.SurvivorAndVIPUnloadQueue.empty() && save.SeenHomeIsland)
        return hub.PopulationCounter;
    return save.ValuableQueue > 0 ? hub.ValuableCounter : Ref<ProgressCounter>();
}

void ShowCargoCounter(Game_UI& hub)
{
    const Ref<ProgressCounter> wanted = CounterForCargo(hub);
    for (const auto& counter : {hub.PopulationCounter, hub.ValuableCounter}) {
        if (counter == wanted)
            counter->Show();
        else
            counter->Hide(false);
    }
}

} // namespace

void Game_UI::ChangeNavBar(NavBarType next, float delay)
{
    if (next != CurrentNavBarType) {
        if (CurrentNavBarType != NavBarType::None) {
            MoveUIOut();
            delay = kSwitchSeconds;
        }
        if (next != NavBarType::None)
            barsMovingIn = StartRoutine(MoveUIIn(next, delay));
    }
    if (TestMenu_TesterAccessButton)
        TestMenu_TesterAccessButton->SetActive(next == NavBarType::Menu);
}

Routine Game_UI::ChangeNavBarWithDelay(NavBarType next, float delay)
{
    co_await Seconds(delay);
    ChangeNavBar(next);
}

void Game_UI::MoveUIOut()
{
    barsMovingIn.Stop();
    Slide(UpperUI, UpperUIOffScreenPositionY, Ease::InCirc);
    Slide(UpperUI_2, UpperUIOffScreenPositionY + kTopBarStagger, Ease::InCirc);
    Slide(UpperUI_3, UpperUIOffScreenPositionY + 2 * kTopBarStagger, Ease::InCirc);
    Slide(LowerUI, LowerUIOffScreenPositionY, Ease::InCirc);
    if (CurrentNavBarType == NavBarType::Map) {
        PopulationCounter->Hide(true);
        ValuableCounter->Hide(true);
    }
    CurrentNavBarType = NavBarType::None;
}

Routine Game_UI::MoveUIIn(NavBarType next, float delay)
{
    CurrentNavBarType = next;
    co_await Seconds(delay);
    SendConfettiBehindBars();

    if (Utils::TestMode && Utils::TestMode_AppPreviewMode_IsUAVideo)
        DiamondCountParent->SetActive(false);
    for (const Ref<NavBar>& bar : NavBars)
        bar->UpdateVisibility(next);

    for (const Ref<Node>& bar : {UpperUI, UpperUI_2, UpperUI_3})
        Slide(bar, -DeviceDisplay::SafeAreaYDistance_Top, Ease::OutCirc);
    if (next == NavBarType::Game) {
        Tween::Cancel(LowerUI);
        Utils::SetLocalY(LowerUI, DeviceDisplay::SafeAreaYDistance_Bottom);
        RaiseCards(*this);
    } else if (next != NavBarType::Menu || menuFootHolds == 0) {
        Slide(LowerUI, DeviceDisplay::SafeAreaYDistance_Bottom, Ease::OutCirc);
    }

    // A wiggle may have been cut short.
    MissionButton->Owner().SetLocalRotation(0);
    MissionButton->Owner().SetLocalScale(1);
    if (next == NavBarType::Map)
        ShowCargoCounter(*this);
    SetupWiggleButton();
}

void Game_UI::ShowGameTopUI(bool show, bool animate)
{
    for (const NodeArg widget : {NodeArg(RescueSurvivorsCounter), NodeArg(DiamondCountParent)}) {
        if (show && animate)
            Tween::MoveLocalY(widget, kGameTopY, kBarSlideSeconds).Ease(Ease::InOutQuad);
        else
            Utils::SetLocalY(widget, show ? kGameTopY : kGameTopY + UpperUIOffScreenPositionY);
    }
}

void Game_UI::HoldMenuFootBack(bool hold)
{
    // Each sheet lets go only of what it holds, so a release without a hold is a fault in that bookkeeping.
    if (!hold && menuFootHolds == 0) {
        ReportFailure("The menu's foot bar is released more often than it was held");
        return;
    }
    menuFootHolds += hold ? 1 : -1;
    if (CurrentNavBarType != NavBarType::Menu || (hold ? menuFootHolds != 1 : menuFootHolds != 0))
        return;
    if (hold)
        Slide(LowerUI, LowerUIOffScreenPositionY, Ease::InCirc);
    else
        Slide(LowerUI, DeviceDisplay::SafeAreaYDistance_Bottom, Ease::OutCirc, kFootReturnDelay);
}

void Game_UI::UpdateLevelNumberLabel()
{
    const int next = Utils::playerSave->GetCoreLevelProgress() + 1;
    const LevelPtr level = LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, next);
    const bool hard = level && level->HardLevel;

    // Past the last level the button opens the tourists' levels, and says so.
    LevelNumberLabel->SetText(LevelDefinitions::IsCampaignWon()
                                  ? Localisation::Get("Prompt/TouristTitle")
                                  : Localisation::Get("Label/LevelNumber", Culture::Grouped(next)));
    MissionButton->SetSprite(hard ? "red_btn" : "green_btn");
    HardLevelWarningIcon->SetActive(hard);
    Utils::SetLocalX(LevelNumberLabel, hard ? kHardCaptionX : 0);
    Utils::SetLocalX(HardLevelWarningIcon, -LevelNumberLabel->GetTextWidth() / 2 - kWarningGap);
}

void Game_UI::UpdateDiamondsLabels()
{
    for (const auto& label : {DiamondLabel_Menu, DiamondLabel_Shop, DiamondLabel_Event, DiamondLabel_Decoration})
        label->SetText(Culture::Grouped(Utils::Diamonds));
    DiamondLabel_Game->SetText(Culture::Grouped(levelDiamondsShown.value_or(Utils::Diamonds)));
    if (InScreenshotMode()) {
        Menu_BuyDiamondsButton_PlusSprite->SetActive(false);
        Game_BuyDiamondsButton_PlusSprite->SetActive(false);
    }
}

Routine Game_UI::UpdateDiamondsLabelsWithDelay(float delay)
{
    co_await Seconds(delay);
    UpdateDiamondsLabels();
}

void Game_UI::CountDownPaidDiamonds(int before)
{
    levelDiamondsShown = before;
    UpdateDiamondsLabels();
    StartRoutine(CountLevelDiamondsDown(before));
}

Routine Game_UI::CountLevelDiamondsDown(int from)
{
    // The clouds that dim the board part in about this long.
    constexpr float kUntilTheBoardShows = 0.35f;
    constexpr int kSteps = 10;
    constexpr float kStepSeconds = 0.04f;
    co_await Seconds(kUntilTheBoardShows);
    for (int step = 1; step <= kSteps; ++step) {
        levelDiamondsShown = from + (Utils::Diamonds - from) * step / kSteps;
        DiamondLabel_Game->SetText(Culture::Grouped(*levelDiamondsShown));
        co_await Seconds(kStepSeconds);
    }
    levelDiamondsShown.reset();
    DiamondLabel_Game->SetText(Culture::Grouped(Utils::Diamonds));
    AnimationUtils::UpBounceText(DiamondLabel_Game);
}

void Game_UI::ShowDiamondsLabelSparkle()
{
    // From behind the balance's capsule, which stands at the label's depth: it rims the balance and leaves its count
    // clear. In a level it also passes behind the words that rise under the top bar, and stays on the bar.
    const bool inGame = Utils::IsInGame();
    Node& burst = Utils::objectManager->ShowTextSparkleBurst(inGame ? DiamondLabel_Game : DiamondLabel_Menu,
                                                             inGame ? ui::kLevelTopBarSparkleScale : 1, false, true);
    if (inGame)
        Utils::SetWorldZ(burst, Depth::kTopBarSparkles);
}

} // namespace Island
