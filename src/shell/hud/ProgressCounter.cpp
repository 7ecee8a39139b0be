#include "shell/hud/ProgressCounter.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

constexpr float kBarMinSize = 36;
constexpr float kCountUpSeconds = 1;
/// In the middle of the letterbox's top bar, which the return shows as it counts: lower, it would count over the
/// island under an empty bar. Its level-up message comes just below the bar.
constexpr float kShownY = -DeviceDisplay::LetterBoxHeight / 2;
constexpr float kHiddenY = 25;
constexpr float kFadeInSeconds = 0.5f;
constexpr float kSlideSeconds = 1;
constexpr float kGoneAfterSeconds = 1.1f;
/// Below the letterbox's bar, with room for two lines.
constexpr Vec3 kMessageAt{0, -150, -0.1f};

/// What a counter counts, and the stages that it goes through.
struct Measure {
    int (*Count)();
    int (*StageOf)(double count);
    int (*NextMilestone)(double count);
    int (*StartOf)(int stage);
    const char* LevelUpTerm;
};

const Measure& MeasureOf(ProgressCounter::CounterType type)
{
    using namespace HomeIslandDefinitions;
    static constexpr Measure kPopulation{Utils::GetRescuedSurvivorCount, GetStageNumber, GetNextPopulationMilestone,
                                         GetPopulationAdjustment, "Label/IslandUpgraded"};
    static constexpr Measure kValuables{Utils::GetValuablesRecoveredCount, GetStageNumber_Valuables,
                                        GetNextValuableMilestone, GetValuableAdjustment,
                                        "Building/DecorationsUnlocked"};
    return type == ProgressCounter::CounterType::Population ? kPopulation : kValuables;
}

bool IsSwitchedOff()
{
    return Utils::TestMode && Utils::TestMode_ForceIslandUpgradeUIOff;
}

} // namespace

void ProgressCounter::Awake()
{
    SetEnabled(false);
    Localisation::LanguageChanged.Subscribe(this,
                                            [this] { UpdateUI(shownProgress, currentMilestone, currentAdjustment); });
}

void ProgressCounter::Setup(float maxSize, bool show)
{
    _barMaxSize = maxSize;
    startTotal = endTotal = MeasureOf(ProgressBarType).Count() - WaitingToBeUnloaded();
    EnterStageOf(startTotal);
    HideLevelUpMessage();
    UpdateUI(startTotal, currentMilestone, currentAdjustment);
    SetEnabled(false);
    SetActive(show);
}

int ProgressCounter::WaitingToBeUnloaded() const
{
    if (ProgressBarType == CounterType::Population)
        return Utils::GetSurvivorsOnBoatCount();
    return Utils::playerSave->LastLevelPlayedWasACoreLevel() ? Utils::playerSave->ValuableQueue : 0;
}

void ProgressCounter::EnterStageOf(double count)
{
    const Measure& measure = MeasureOf(ProgressBarType);
    currentLevel = measure.StageOf(count);
    currentMilestone = measure.NextMilestone(count);
    currentAdjustment = measure.StartOf(currentLevel);
}

bool ProgressCounter::UpdateProgress(bool animate)
{
    const Measure& measure = MeasureOf(ProgressBarType);
    startTotal = endTotal;
    endTotal = measure.Count();
    const bool reachesNewStage = measure.StageOf(endTotal) > currentLevel;

    if (animate && !IsSwitchedOff()) {
        HideLevelUpMessage();
        UpdateUI(startTotal, currentMilestone, currentAdjustment);
        counter = 0;
        SetEnabled(true);
        SetActive(true);
    } else {
        Setup(kNavBarSize, false);
    }
    return reachesNewStage;
}

void ProgressCounter::Update()
{
    const Measure& measure = MeasureOf(ProgressBarType);
    counter = std::min(1.0f, counter + Time::Delta() / kCountUpSeconds);
    const double running = static_cast<double>(counter * (endTotal - startTotal)) + startTotal;

    // The stage comes first, so that a count that ends on a milestone is left drawn in its new stage.
    if (measure.StageOf(running) > currentLevel) {
        EnterStageOf(running);
        if (LevelUpTextEffect)
            LevelUpTextEffect->ShowTextOnly(kMessageAt, Localisation::Get(measure.LevelUpTerm), true, 0, false);
        // The island celebrates under its new title and count.
        Utils::gameUI->ShowConfettiBurst(Game_UI::ConfettiLayer::UnderBars);
    }
    UpdateUI(running, currentMilestone, currentAdjustment);
    SetEnabled(counter < 1);
}

void ProgressCounter::UpdateUI(double progress, int milestone, int adjustment)
{
    shownProgress = progress;
    const std::string total = Culture::Grouped(RoundToInt(progress));
    if (LinkedUILabel)
        LinkedUILabel->SetText(total);

    const double done = progress - adjustment;
    const int needed = milestone - adjustment;
    const bool pastLastMilestone = needed <= 0;
    ProgressLabel->SetText(
        pastLastMilestone ? total : fmt::format("{}/{}", Culture::Grouped(RoundToInt(done)), Culture::Grouped(needed)));

    const double share = pastLastMilestone ? 1 : done / needed;
    // The fill starts at the width of its round ends: it comes with the first person that the label counts, rather
    // than stand beside a count of 0 while the count runs up to 1.
    ProgressBar->SetActive(pastLastMilestone || RoundToInt(done) > 0);
    ProgressBar->SetDimensions(
        {RoundToInt(share * (_barMaxSize - kBarMinSize) + kBarMinSize), ProgressBar->Dimensions().y});
}

void ProgressCounter::HideLevelUpMessage()
{
    if (LevelUpTextEffect)
        LevelUpTextEffect->Hide();
}

void ProgressCounter::Show()
{
    if (IsSwitchedOff())
        return;
    StopSliding();
    SetActive(true);
    Utils::SetLocalY(this, kShownY - DeviceDisplay::SafeAreaYDistance_Top);
    for (const FadeTarget part :
         std::initializer_list<FadeTarget>{ProgressBar, ProgressBackground, ProgressLabel, IconSprite})
        LeanFade::Fade(part, 0, 1, kFadeInSeconds);
    StartRoutine(RideTheBar());
}

Routine ProgressCounter::RideTheBar()
{
    // The counter rests in the letterbox's top bar, which may still be sliding down as it fades in: until the bar is
    // in place the counter keeps to it, rather than stand over the island below an empty bar.
    const DeviceDisplay& device = *Utils::Device;
    const float rest = kShownY - DeviceDisplay::SafeAreaYDistance_Top;
    const float barRest = -(DeviceDisplay::LetterBoxHeight + DeviceDisplay::SafeAreaYDistance_Top);
    ui::MarkCarried(Owner(), device.Letterbox_Top);
    while (device.LetterboxActive && device.Letterbox_Top && Tween::IsTweening(*device.Letterbox_Top)) {
        Utils::SetLocalY(this, rest + device.Letterbox_Top->LocalPosition().y - barRest);
        co_await NextFrame();
    }
    Utils::SetLocalY(this, rest);
}

void ProgressCounter::Hide(bool animate)
{
    StopSliding();
    if (animate && Owner().ActiveInHierarchy())
        StartRoutine(SlideAway());
    else
        SetActive(false);
}

void ProgressCounter::StopSliding()
{
    StopAllRoutines();
    Tween::Cancel(this);
}

Routine ProgressCounter::SlideAway()
{
    Tween::MoveLocalY(this, kHiddenY, kSlideSeconds);
    co_await Seconds(kGoneAfterSeconds);
    SetActive(false);
}

} // namespace Island
