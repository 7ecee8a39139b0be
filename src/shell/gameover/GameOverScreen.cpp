/*
 * Opens, resets and closes the end-of-level screen. Show credits what an earlier tally still owes,
 * clears the screen, then either tallies a win or records a loss before starting the matching
 * animation, which runs as a routine. Hide and HideAnimated both go through Settle first, because
 * Reset zeroes the diamonds and points owed. Reset also puts each moving part back at its starting
 * place, so a presentation can be cut short at any point. The rest works out where figures stand
 * on the panel, the next score milestone and the flicker of the stage lights.
 */
#include "shell/gameover/GameOverScreen.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "level/rules/GameState.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/gameover/Person_LargeUI.h"
#include "shell/tutorial/TutorialTip.h"
#include "survivors/VIPTextEffect.h"

namespace Island {
namespace {

using Slots = std::vector<Pair>;

/// Of its size, where the screen ends as it shrinks away, as a dialog's window does.
constexpr float kShrunk = 0.15f;
// How far the InBack ease swells the screen past full size before it shrinks.
constexpr float kShrinkOvershoot = 0.6f;

// clang-format off
const Slots kSmallGroups[] = {
    {{0, -20}},
    {{-62, -10}, {60, -20}},
    {{-90, -10}, {80, -12}, {0, -30}},
    {{-130, -10}, {45, -12}, {-50, -25}, {120, -20}},
    {{-150, -5}, {70, -5}, {-10, -20}, {140, -25}, {-90, -35}},
    {{-150, 0}, {90, 0}, {-25, -15}, {150, -20}, {-90, -35}, {45, -40}},
    {{-40, 10}, {160, 0}, {-160, -5}, {40, -20}, {-100, -30}, {110, -35}, {-25, -45}},
    {{-65, 10}, {180, 5}, {-180, -10}, {30, -10}, {-120, -30}, {135, -25}, {-25, -40}, {75, -45}},
    {{-55, 10}, {190, 5}, {-190, -10}, {40, -10}, {-85, -25}, {140, -25}, {-15, -35}, {75, -45}, {-150, -45}},
    {{-55, 10}, {140, 5}, {-190, -5}, {45, -5}, {-85, -25}, {190, -20}, {-15, -30}, {60, -35}, {-150, -45}, {130, -45}},
    {{-115, 10}, {120, 5}, {-25, -5}, {200, -10}, {55, -10}, {-200, -15}, {-80, -30}, {10, -35}, {-150, -45},
     {155, -40}, {90, -45}},
};
/// Twelve to fourteen take the first so many of these.
const Slots kLargeGroup = {
    {-135, 10}, {145, 10}, {-5, 0}, {210, -10}, {-220, 0}, {70, -5}, {-70, -20}, {20, -25}, {-130, -30}, {170, -35},
    {100, -45}, {-190, -45}, {-40, -50}, {225, -50}};
/// The back row of a crowd.
const Slots kCrowd = {
    {-135, 5}, {145, 10}, {-5, 0}, {210, -10}, {-220, 0}, {70, -5}, {-70, -20}, {20, -25}, {-130, -30}, {170, -35},
    {90, -42}, {-190, -45}, {-40, -45}, {225, -45}};
// clang-format on

constexpr int kRowDepth = 60;
constexpr int kLowestSlot = -100;
/// A crowd of so many stands further back.
constexpr int kThrong = 25;
// The 25th figure is where a second row would first pass kLowestSlot: its slot copies the one at
// -42, and -42 - 60 = -102. Raised by 20 it lands at -82, so no squeezing is needed yet.
constexpr int kThrongShift = 20;

// Takes its range in milliseconds but returns seconds, the unit the light's counter runs in: 150
// becomes 0.15.
float RandomMilliseconds(int from, int below)
{
    return Random::Shared().Next(from, below) / 1000.0f;
}

} // namespace

void GameOverScreen::Show(bool quit)
{
    // Must come before Reset, which would wipe the amounts still owed.
    SettleTally();
    Reset();
    // Cleared here and not in Reset, because Hide calls Reset too and the flag has to outlive it.
    offerIsEventItems = false;
    Utils::gameUI->DeselectAllGameUI(false, true);
    SetActive(true);

    using enum GameState::EndGameReason;
    const auto reason = GameState::GameOverReason;
    // Only these four reasons count as a win; any other, giving up included, is recorded as a
    // loss.
    if (reason == MissionWon || reason == SurvivorsRescued || reason == PenguinsRescued ||
        reason == ValuablesCollected) {
        TallySurvivors();
        StartRoutine(PlaySuccessAnimation());
    } else {
        RecordLoss(quit);
        StartRoutine(PlayLevelLostAnimation());
    }
}

void GameOverScreen::Hide()
{
    Settle();
    Reset();
    // HideAnimated leaves the root shrunk or still shrinking, and Reset handles only the parts
    // inside it. The tween is cancelled first so that it cannot overwrite the restored scale.
    Tween::Cancel(Owner());
    Owner().SetLocalScale(1);
    SetActive(false);
}

void GameOverScreen::Settle()
{
    // A doubler's or a retry's video asked for as the player leaves would open over the clouds or the next try.
    using enum VideoAds::VideoAdType;
    if (Utils::videoAds) {
        for (const VideoAds::VideoAdType type :
             {Double_Diamonds, Triple_Diamonds, Double_EventItems, Daily_Challenge_Retry})
            Utils::videoAds->WithdrawPendingShow(type);
    }
    SettleTally();
    LogVideoAdOffer();
}

void GameOverScreen::HideAnimated()
{
    Settle();
    // Stops the presentation so that it does not go on while the screen shrinks; Settle has
    // already credited what it had left to count.
    StopAllRoutines();
    Tween::Scale(Owner(), kShrunk, DialogPopup::kShrinkSeconds).Ease(Ease::InBack).Overshoot(kShrinkOvershoot);
    // Its own routines end with Hide, so the hub waits for it.
    Utils::gameUI->StartRoutine(HideOnceShrunk(this));
}

// Holds its own Ref across the wait and tests it afterwards, so a screen that is gone or already
// hidden by then is left alone.
Routine GameOverScreen::HideOnceShrunk(Ref<GameOverScreen> screen)
{
    co_await Seconds(DialogPopup::kShrinkSeconds);
    if (screen && screen->IsActive())
        screen->Hide();
}

void GameOverScreen::Reset()
{
    StopAllRoutines();
    required = totalRescued = valuablesCollected = VideoAdsOffered = totalDiamondsEarnedAsBonus = 0;
    diamondsOwed = pointsOwed = 0;
    VIPSurvivor.reset();
    NormalSurvivors.clear();
    Valuables.clear();
    // The exchange empties the member before the first figure is deactivated, so the list no
    // longer holds figures that have been given up.
    for (const Ref<Person_LargeUI>& figure : std::exchange(TalliedSurvivors, {}))
        figure->Deactivate();
    for (const Ref<VIPTextEffect>& effect : VIPTextEffects)
        effect->Hide();
    ShowLightFX(false);

    for (const NodeArg part : std::initializer_list<NodeArg>{VIP,
                                                             VIPStand,
                                                             Confetti,
                                                             ConfettiBurstLeft,
                                                             ConfettiBurstRight,
                                                             TitleSparkle,
                                                             VIPSparkle,
                                                             DoubleEventItemEffect,
                                                             LevelCompletedLabel,
                                                             LevelLostLabel,
                                                             SurvivorPanel,
                                                             RescueLine,
                                                             DiamondPanel,
                                                             GameOver_DoubleDiamondsButton,
                                                             GameOver_DoubleEventItemsButton,
                                                             DoubleEventItemsCollectedLabel,
                                                             GameOver_HomeButton_Won,
                                                             GameOver_LeaderboardButton,
                                                             GameOver_RetryButton_Lost,
                                                             GameOver_HomeButton_Lost,
                                                             GameOver_RetryAdButton_Lost,
                                                             GameOver_RetryDiamondsButton_Lost,
                                                             GameOverTip,
                                                             BonusAwardParent}) {
        Tween::Cancel(part);
        part->SetLocalScale(1);
        part->SetActive(false);
    }
    // Has to follow the loop above, which has just set these two to full scale; here they go back
    // to nothing.
    for (const Ref<OutlinedText>& title : {LevelCompletedLabel, LevelLostLabel}) {
        title->Owner().SetLocalScale(0);
        Utils::SetLocalY(title, 0);
    }

    // Whatever slides in waits beyond the screen's edges. The lost level's pair waits just past the sides: each
    // overshoots towards the other by a share of the way it comes, so from further out they would meet on a wide
    // screen.
    const float below = -Utils::Device->ExtraDisplayHeight;
    constexpr float kPastTheSide = 6;
    // Measured to a button's centre. Half the widest width is added because the buttons grow for
    // long words, so even the widest one's inner edge starts 6 beyond the screen's side.
    const float aside =
        Utils::NATIVE_SCREEN_WIDTH / 2.0f + Utils::Device->ExtraDisplayWidth + kWidestLostButton / 2 + kPastTheSide;
    Utils::SetLocalY(SurvivorPanel, below - 580);
    Utils::SetLocalY(RescueLine, below - 580 + kRescueLineOverPanel);
    for (const NodeArg part :
         std::initializer_list<NodeArg>{DiamondPanel, GameOver_HomeButton_Won, GameOver_LeaderboardButton})
        Utils::SetLocalY(part, below - 780);
    Utils::SetLocalX(GameOver_RetryButton_Lost, -aside);
    Utils::SetLocalX(GameOver_HomeButton_Lost, aside);
    Utils::SetLocalXY(GameOver_RetryAdButton_Lost, 0, below - 550);
    Utils::SetLocalXY(GameOver_RetryDiamondsButton_Lost, 0, below - 650);
}

// For a count of 1 or more, returns exactly that many slots: a layout of its own for up to 11, the
// first slots of kLargeGroup for 12 to 14, and rows built from kCrowd beyond that.
std::vector<Pair> GameOverScreen::GetSurvivorPositions(int count)
{
    if (count >= 1 && count <= std::ssize(kSmallGroups))
        return kSmallGroups[count - 1];
    if (count >= 1 && count <= std::ssize(kLargeGroup))
        return {kLargeGroup.begin(), kLargeGroup.begin() + count};

    Slots slots = kCrowd;
    for (Pair& slot : slots)
        slot.Y += count >= kThrong ? kThrongShift : 0;
    // Starting at the limit keeps the scale below at 1 or less, so a crowd that already fits is
    // not stretched.
    int lowest = kLowestSlot;
    // Each new slot mirrors the one 14 places earlier, 60 lower, so successive rows alternate
    // sides. The index runs on into slots added here, which is how a third row grows from the
    // second.
    for (std::size_t behind = 0; std::ssize(slots) < count; ++behind) {
        slots.push_back({-slots[behind].X, slots[behind].Y - kRowDepth});
        lowest = std::min(lowest, slots.back().Y);
    }
    // Squeezes the rows so that the lowest lands on kLowestSlot. For 42 figures the lowest is
    // -145, which becomes -100, and a back slot at 30 becomes 21. The cast to double keeps the
    // division from truncating before it is rounded.
    for (Pair& slot : slots)
        slot.Y = RoundToInt(static_cast<double>(slot.Y) * kLowestSlot / lowest);
    return slots;
}

int GameOverScreen::GetNextLeaderboardMilestone(int currentScore)
{
    // The result is strictly above the score: 499 gives 500, 500 gives 1000, and 1000 gives 2000.
    return currentScore < 500 ? 500 : (currentScore / 1000 + 1) * 1000;
}

void GameOverScreen_LightFX::Start()
{
    // A random first wait keeps the lights from flickering in step.
    counter = RandomMilliseconds(10, 150);
    Light->SetAlpha(0);
}

void GameOverScreen_LightFX::Update()
{
    counter -= Time::Delta();
    if (counter > 0)
        return;
    const bool isLit = Light->Alpha() >= 1;
    LeanFade::Fade(Light, Light->Alpha(), isLit ? 0 : 1, 0.04f);
    // isLit is the state being left, so the short wait is the dark spell and the longer one the
    // lit spell. Both outlast the fade of 0.04, so the alpha has settled before it is next read.
    counter = isLit ? RandomMilliseconds(50, 100) : RandomMilliseconds(120, 260);
}

} // namespace Island
