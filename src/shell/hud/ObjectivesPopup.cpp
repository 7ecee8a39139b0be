/*
 * Runs one showing of the objective panel. Show ends the earlier showing, fills the panel from
 * GameRules and waits for Present, which drops the panels in, leaves time to read and calls Close.
 * Close only tells the hub, while Hide takes the panels away. HasClosed, AnimationFinished and
 * SpeedUpClose carry the state between that routine and a tap. PanelsBelow reads the labels, so
 * DescribeLevel has to run first.
 */
#include "shell/hud/ObjectivesPopup.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameRules.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

/// The room of an icon beside its label.
constexpr float kIconWidth = 66;
constexpr Vec2 kIconBox{54, 54};
constexpr Vec2 kIllustrationBox{170, 144};
constexpr float kShadeAlpha = 0.45f;

// Where the main panel rests, and how long it stays after landing, with none, one and two panels below it.
constexpr float kRestY[] = {-45, -15, 30};
constexpr float kReadingSeconds[] = {1.2f, 1.9f, 2.6f};
// Long enough for the slowest arrival: the second slot waits 0.7 seconds and then slides for 0.7.
constexpr float kEntrySeconds = 1.4f;

/// A place below the main panel.
struct Slot {
    float TuckedY;
    float ShownY;
    float Delay;
};
// Taken in the order of PanelsBelow, so a warning without a limit gets the first slot. Strips are
// 80 high and the main panel's bottom edge is at -100: shown, they span -105 to -185 and -190 to
// -270.
constexpr Slot kSlots[] = {{100, -145, 0.5f}, {15, -230, 0.7f}};

constexpr float kMainOvershoot = 0.6f;
constexpr float kMainInSeconds = 1;
constexpr float kMainOutSeconds = 0.6f;
constexpr float kSlotOvershoot = 0.4f;
constexpr float kSlotInSeconds = 0.7f;
constexpr float kSlotOutSeconds = 0.4f;
constexpr float kSlotOutStagger = 0.1f;

float AboveScreenY()
{
    return Utils::Device->ExtraDisplayHeight + 700;
}

/// Takes the picture's large version where it has one.
void Illustrate(Sprite& sprite, const std::string& name)
{
    const std::string large = name + "_lg";
    sprite.SetSprite(sprite.Collection().Has(large) ? large : name);
    sprite.ScaleToFit(kIllustrationBox);
}

void PutIconBeside(const Ref<OutlinedText>& label, Sprite& icon, const std::string& name, float width)
{
    icon.SetSprite(name);
    icon.ScaleToFit(kIconBox);
    AnimationUtils::CenterTextAndSprite(label, icon, width);
}

} // namespace

Routine ObjectivesPopup::Show(float initialDelay)
{
    // This stops every routine on this component, which is why Show itself must run on another.
    StopAnimating();
    Reset();
    HasClosed = false;
    AnimationFinished = false;
    SpeedUpClose = Utils::TestMode_AppPreviewMode;
    SetActive(true);
    DescribeLevel();
    // Present belongs to this component rather than to the caller, so StopAnimating can end it.
    co_await StartRoutine(Present(initialDelay));
}

void ObjectivesPopup::Reset()
{
    for (const Ref<Node>& panel : {ObjectivesPanel, LevelLimitsPanel, LevelAlertsPanel})
        panel->SetActive(false);
}

// Routines must end along with the tweens, or a waiting Present would close the next showing too
// soon.
void ObjectivesPopup::StopAnimating()
{
    StopAllRoutines();
    for (const Ref<Node>& panel : {ObjectivesPanel, LevelLimitsPanel, LevelAlertsPanel})
        Tween::Cancel(panel);
    Tween::Cancel(Shade);
}

void ObjectivesPopup::DescribeLevel()
{
    const bool tourists = GameRules::IsTouristLevel();
    Utils::SetLocalY(ObjectiveLabel, tourists ? -28 : -15);
    Utils::SetLocalY(ObjectiveSprite, tourists ? 99 : 100);
    ObjectiveLabel->SetText(GameRules::GetObjective());
    LimitsLabel->SetText(GameRules::GetLimits());
    AlertLabel->SetText(GameRules::GetAlerts());

    Illustrate(*ObjectiveSprite, GameRules::GetObjectiveSprite());
    PutIconBeside(LimitsLabel, *LimitSprite, GameRules::GetLimitSprite(), kIconWidth);
    PutIconBeside(AlertLabel, *AlertSprite, GameRules::GetAlertSprite(),
                  kIconWidth + GameRules::GetAlertSpriteWidthAdjustment());

    const bool hard = GameRules::Rules->HardLevel;
    for (const Ref<SlicedSprite>& background : {MainBackground1, MainBackground2, MainBackground3})
        background->SetSprite(hard ? "panel_bg_red_tile_lg" : "panel_bg_yellow_tile");
    HardLevelTab->SetActive(hard);

    // Raised before it is switched on, so it does not flash up where it last rested. It waits
    // there through the initial delay.
    Utils::SetLocalY(ObjectivesPanel, AboveScreenY());
    ObjectivesPanel->SetActive(true);
}

// The size, 0 to 2, also indexes kRestY and kReadingSeconds. A level with a warning but no limit
// gives 1: the main panel rests at -15 and stays 1.9 seconds.
std::vector<Ref<Node>> ObjectivesPopup::PanelsBelow() const
{
    std::vector<Ref<Node>> panels;
    if (!LimitsLabel->GetText().empty())
        panels.push_back(LevelLimitsPanel);
    if (!AlertLabel->GetText().empty())
        panels.push_back(LevelAlertsPanel);
    return panels;
}

Routine ObjectivesPopup::Present(float initialDelay)
{
    co_await Seconds(initialDelay);
    DropIn();
    co_await Seconds(kEntrySeconds);
    AnimationFinished = true;
    // Read once, after landing, so it serves taps made during the entry. A later tap finds
    // AnimationFinished set and closes at once.
    if (!SpeedUpClose)
        co_await Seconds(kReadingSeconds[PanelsBelow().size()]);
    Close();
}

void ObjectivesPopup::DropIn()
{
    const auto below = PanelsBelow();
    // Before the level opens there is no board to dim, only the clouds.
    FadeShade(Utils::gameUI->IsCloudBackgroundActive() ? 0 : kShadeAlpha, kMainInSeconds / 2);
    Tween::MoveLocalY(ObjectivesPanel, kRestY[below.size()], kMainInSeconds)
        .Ease(Ease::OutBack)
        .Overshoot(kMainOvershoot);
    for (std::size_t i = 0; i < below.size(); ++i) {
        Utils::SetLocalY(below[i], kSlots[i].TuckedY);
        below[i]->SetActive(true);
        Tween::MoveLocalY(below[i], kSlots[i].ShownY, kSlotInSeconds)
            .Ease(Ease::OutBack)
            .Overshoot(kSlotOvershoot)
            .Delay(kSlots[i].Delay);
    }
}

// Starts from the present alpha, so a hide in the middle of the fade-in does not jump.
void ObjectivesPopup::FadeShade(float alpha, float seconds)
{
    Tween::Value(Shade, Shade->Alpha(), alpha, seconds, [shade = Shade](float a) { shade->SetAlpha(a); });
}

void ObjectivesPopup::CloseEarly()
{
    if (HasClosed)
        return;
    if (AnimationFinished)
        Close();
    else
        SpeedUpClose = true;
}

void ObjectivesPopup::Close()
{
    if (HasClosed)
        return;
    // Set before the hub is called, so a Close that comes back from there ends at the check above.
    HasClosed = true;
    AnimationFinished = true;
    SpeedUpClose = false;
    Utils::gameUI->CloseObjectivesPopup(true);
}

void ObjectivesPopup::Hide(bool animate)
{
    HasClosed = true;
    StopAnimating();
    if (animate && Owner().ActiveInHierarchy()) {
        StartRoutine(DelayedHide());
    } else {
        // The cancelled fade may have stopped anywhere, and the next showing fades on from this
        // value.
        Shade->SetAlpha(0);
        SetActive(false);
    }
}

Routine ObjectivesPopup::DelayedHide()
{
    const auto below = PanelsBelow();
    // The lowest panel goes first. The test comes before the decrement, so two panels give 1 then
    // 0, and none skips the loop without wrapping the unsigned index.
    for (std::size_t i = below.size(); i-- > 0;) {
        Tween::MoveLocalY(below[i], kSlots[i].TuckedY, kSlotOutSeconds).Ease(Ease::InBack).Overshoot(kSlotOvershoot);
        co_await Seconds(kSlotOutStagger);
    }
    FadeShade(0, kMainOutSeconds);
    Tween::MoveLocalY(ObjectivesPanel, AboveScreenY(), kMainOutSeconds).Ease(Ease::InBack).Overshoot(kMainOvershoot);
    // The last strip set off 0.1 seconds before the main panel and needs 0.4, so it is done well
    // within this wait.
    co_await Seconds(kMainOutSeconds);
    SetActive(false);
}

} // namespace Island
