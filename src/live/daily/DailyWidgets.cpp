/*
 * Draws the calendar's day buttons, the milestone markers and the three-step bar of a day. The
 * button is drawn from flags that its owner sets beforehand, while a marker takes its state
 * through Setup and may swap the prize it was given. The bar has one picture for each number of
 * steps and shows a fill by widening the clip over that picture, frame by frame, in a routine.
 * Every still or moving state of the bar goes through Draw, and LooksFull reads the clip that Draw
 * last set.
 */
#include "live/daily/DailyWidgets.h"

#include "engine/input/Button.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "live/DailyDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using RewardType = PlayerReward::RewardType;

constexpr float kSelectedTilt = 15;
/// The selected day's picture has a wider rim than the others, and comes to rest this much smaller, so that it keeps
/// within its own cell rather than reaching over the next day's.
constexpr float kSelectedScale = 0.9f;
constexpr float kSelectSeconds = 0.1f;

constexpr float kPrizeY = 52;
constexpr Vec2 kPrizeSize{54, 54};
constexpr Vec2 kDecorationSize{64, 72};
/// A decoration is anchored at its foot.
constexpr float kDecorationY = 22;

/// The width of the day bar's picture in pixels, by its steps.
constexpr float kBarWidths[] = {0, 248, 496, 736};
/// Of the whole bar: the rest of a fill is less than a pixel or two on a phone.
constexpr float kLooksFullShare = 0.99f;

} // namespace

// Locked outranks every other flag, and complete outranks progress. A day that is enabled,
// complete and selected gives btn_calendar_day_complete_today.
std::string DailyDateButton::SpriteName() const
{
    if (!Enabled)
        return "btn_calendar_day_locked";
    const char* state = Complete ? "complete" : InProgress ? "progress" : "unlocked";
    return fmt::format("btn_calendar_day_{}{}", state, Selected ? "_today" : "");
}

// Sets each property for both outcomes of its flag, so it can be called again after any change.
// Each call on a selected day plays its pop from the start.
void DailyDateButton::UpdateButton()
{
    Button->SetEnabled(Enabled);
    Button->PressedScale = Selected ? 1 : 0.98f;
    ButtonSprite->SetSprite(SpriteName());

    DateLabel->SetActive(!Complete);
    DateLabel->SetText(Culture::Grouped(Date));
    DateLabel->SetForegroundColour(Enabled ? Color::White() : Color::Black());
    DateLabel->ShowOutlineAndShadow(Enabled);
    DateLabel->SetFontSize(Enabled && Selected ? 250 : 210);
    DateLabel->SetAlpha(Enabled ? 1 : 0.5f);
    DateLabel->Owner().SetLocalRotation(Selected ? -kSelectedTilt : 0);
    DateLabel->Owner().SetLocalPosition(Selected ? Vec3(-0.5f, 2, 0) : Vec3(0));

    Node& face = ButtonSprite->Owner();
    // A pop still running from an earlier call would go on moving the face after the values below
    // are set.
    Tween::Cancel(face);
    // A selected face starts at 0.8 * 0.9 = 0.72 and grows to 0.9; the others stand at 1.
    face.SetLocalScale(Selected ? 0.8f * kSelectedScale : 1);
    face.SetLocalRotation(Selected ? kSelectedTilt : 0);
    Utils::SetLocalZ(this, Selected ? -0.2f : -0.1f);
    if (Selected) {
        Tween::Scale(face, kSelectedScale, kSelectSeconds).Ease(Ease::OutBack).Overshoot(1);
        Tween::Rotate(face, 0, kSelectSeconds).Ease(Ease::OutBack).Overshoot(1);
    }
}

void DailyChallengeReward::Setup(const PlayerReward& reward, int requirement, bool claimed)
{
    const bool isOwned =
        reward.Type == RewardType::Decoration && Utils::playerSave->IsIslandTileDetailUnlocked(reward.Decoration);
    // Reward can therefore differ from the argument. Whoever pays the prize must read this field
    // after Setup, as GrantMilestones does.
    Reward = isOwned ? DailyDefinitions::BackupReward : reward;
    Requirement = requirement;
    Claimed = claimed;

    CircleSprite->SetSprite(claimed ? "milestone_marker_complete" : "milestone_marker_default");
    RequirementLabel->SetText(claimed ? "" : Culture::Grouped(requirement));
    TickSprite->SetActive(claimed);
    SparkleEffect->SetActive(!claimed);
    RewardSprite->SetActive(!claimed);
    RewardSpriteShadow->SetActive(!claimed && Reward.Type == RewardType::PowerUp);
    DiamondCountLabel->SetActive(!claimed && Reward.Type == RewardType::Diamonds);
    if (!claimed)
        ShowPrize();
}

// Relies on Reward having been settled by Setup, and is skipped for a claimed marker, whose prize
// is hidden.
void DailyChallengeReward::ShowPrize()
{
    switch (Reward.Type) {
    case RewardType::Decoration:
        RewardSprite->SetSprite(HomeIslandDefinitions::GetSpriteAtlas(Reward.Decoration),
                                HomeIslandDefinitions::GetTileDetail_TreeSpriteName(Reward.Decoration, true));
        RewardSprite->ScaleToFit(kDecorationSize);
        // Only decorations use the offsets stored with the reward; the other prizes stand at fixed
        // places.
        Utils::SetLocalXY(RewardSprite, Reward.XOffSet, Reward.YOffSet + kDecorationY);
        break;
    case RewardType::Diamonds:
        DiamondCountLabel->SetText(Culture::Grouped(Reward.Count));
        RewardSprite->SetSprite(Utils::objectManager->SC_Shop, "diamond_feature_1k_nocrop");
        RewardSprite->ScaleToFit(kPrizeSize);
        Utils::SetLocalXY(RewardSprite, -5, kPrizeY);
        break;
    case RewardType::PowerUp:
        RewardSprite->SetSprite(Utils::objectManager->SC_ShopExtra2, Reward.GetSmallPowerUpIconName());
        RewardSprite->ScaleToFit(kPrizeSize);
        Utils::SetLocalXY(RewardSprite, 0, kPrizeY);
        break;
    // Clears the picture, so that a marker used again does not keep its former prize.
    default: RewardSprite->ClearSprite();
    }
}

void DailyProgressBar::ShowSteps(int steps)
{
    // Only 1 to 3 steps have a picture; 0, or anything outside the table, hides the bar.
    const bool shows = steps > 0 && steps < std::ssize(kBarWidths);
    ProgressBarSprite->SetActive(shows);
    if (shows)
        ProgressBarSprite->SetSprite(fmt::format("levels_progressbar_{}", steps));
    // Also undoes a clip or shine left by a fill that did not finish.
    Draw(1, 0);
}

// The step must be 1 to 3, since it indexes the widths directly, along with the entry before it.
Routine DailyProgressBar::FillStep(int step, Pace pace)
{
    ShowSteps(step);
    const bool slow = pace == Pace::Slow;
    // The picture of a step includes the steps before it, so the fill starts at their share: 0 for
    // step 1, 248/496 = 0.5 for step 2, 496/736 = about 0.67 for step 3.
    const float before = kBarWidths[step - 1] / kBarWidths[step];
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a share of the time, counted as the frames pass.
    for (float counter = 0; counter < 1; counter += Time::Delta() * (slow ? 1 : 2)) {
        // The slow shine climbs from 0 to 1 at half time and falls back; the brisk one starts at 1
        // and fades. Slow takes one second, brisk half of one.
        Draw(Mathfx::EaseEnd(before, 1, counter), slow ? 1 - std::abs(2 * counter - 1) : 1 - counter);
        co_await NextFrame();
    }
    // The last frame of the loop falls short of the end, so the whole, unlit bar is drawn here.
    Draw(1, 0);
}

bool DailyProgressBar::LooksFull() const
{
    // Also true when no fill is running, because ShowSteps leaves the clip whole.
    return ProgressBarSprite->ClipPart().Size().x >= kLooksFullShare;
}

void DailyProgressBar::Draw(float share, float shine)
{
    ProgressBarSprite->SetClip({{0, 0}, {share, 1}});
    ProgressBarSprite->SetColor(Color::Grey(shine));
}

} // namespace Island
