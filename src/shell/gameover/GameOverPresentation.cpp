/*
 * Plays the end of a level as routines that wait between steps: title, tally, diamonds, then
 * buttons. A win counts up valuables or people, brings on a VIP if there was one, and settles the
 * tally before saving; a loss goes from its title to any diamonds and on to its buttons. Both
 * routines fix doublerAdAvailable at their start, and later steps lay out the panel and make the
 * offer by it. TalliedSurvivors fills as the figures appear and MakeRoomForVIP moves those it
 * holds, so the VIP has to come after them.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/text/Culture.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/SocialUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/gameover/Motions.h"
#include "shell/gameover/Person_LargeUI.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "shell/tutorial/TutorialTip.h"
#include "survivors/VIPTextEffect.h"

namespace Island {
namespace {

using namespace Motions;
using Sound = SoundManager::EffectType;
using Sky = CloudBackgroundScreen::DisplayState;

// At this pace 39 people take 9.75 seconds. From kLongQueue on PresentPeople divides the wait by
// 1.5, so 40 take about 6.7.
constexpr float kSecondsPerFigure = 0.25f;
/// So many people come up faster.
constexpr int kLongQueue = 40;
constexpr float kGapInRescueLine = 16;
constexpr float kWonButtonsY = -405;
/// Where the won level's Home and the score's button stand side by side.
constexpr float kHomeBesideScore = 50;
constexpr float kScoreBesideHome = -99;
constexpr const char* kFinishedReason = "Gameover Screen Finished Animation";

void Play(Sound sound)
{
    Utils::soundManager->PlaySound(sound);
}

void Fire(const Ref<ParticleSystem>& effect)
{
    effect->SetActive(true);
    effect->Play();
}

// Both flags must be set. In a preview the won screen makes no video offer and presses its own
// Home button at the end.
bool IsPreview()
{
    return Utils::TestMode && Utils::TestMode_AppPreviewMode;
}

// The cap is strict: earning exactly kTooManyDiamondsToMultiply already rules the offer out. Event
// levels go through the same test, though a won one doubles its items instead of diamonds.
bool MayOfferDoubler()
{
    return Utils::videoAds->IsRewardedVideoAvailable() &&
           GameState::DiamondsEarnt < GameOverScreen::kTooManyDiamondsToMultiply;
}

/// A lower figure stands in front.
Vec3 Standing(Pair slot)
{
    return {slot.X, slot.Y, Utils::GetZFromY(slot.Y) - 0.01f};
}

void CelebrateScore(int before, int total)
{
    PlayerSave& save = *Utils::playerSave;
    const bool isFirst = !save.SeenLeaderboardPopup && save.GetCoreLevelProgress() >= Utils::LEADERBOARD_POPUP_LEVEL;
    // The milestone is taken from the score before the level, so what counts is reaching it now.
    // Were it 1000 for a score of 900, ending on 1040 would celebrate 1000 and ending on 990 would
    // show nothing. The first popup needs no milestone and gives the total itself.
    const int milestone = GameOverScreen::GetNextLeaderboardMilestone(before);
    if (!isFirst && total < milestone)
        return;
    save.SeenLeaderboardPopup = true;
    save.LastCelebratedLeaderboardScore = total;
    Utils::gameUI->ShowLeaderboardScoreScreen(isFirst, isFirst ? total : milestone);
}

} // namespace

Routine GameOverScreen::PlaySuccessAnimation()
{
    Utils::soundManager->PlayMusic(SoundManager::MusicTrack::Victory, 0.75f);
    // Asked once, up front, so that the layout and the offer agree even if a video comes or goes
    // during the animation.
    doublerAdAvailable = MayOfferDoubler() && !IsPreview();
    Clouds->ChangeDisplayState(Sky::PartialClosed_Light, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    co_await Seconds(0.5f);

    Utils::objectManager->ClearGameCollections();
    const bool reachedGoal = GameState::GameOverReason == GameState::EndGameReason::MissionWon;
    LevelCompletedLabel->SetLocalisationTerm(reachedGoal ? "GameOver/LevelCompleted" : "GameOver/GameOver1");
    PopIn(LevelCompletedLabel, 0.5f);
    co_await Seconds(0.83f);

    const bool isEvent = GameRules::IsEventLevel();
    const bool showingDiamondsPanel = isEvent ? doublerAdAvailable && totalRescued > 0 : GameState::DiamondsEarnt > 0;
    // The title here and the island's panel below both stand higher when the diamond panel is to
    // follow, which leaves it room underneath.
    SlideIn(LevelCompletedLabel, showingDiamondsPanel ? 312 : 204, 0.33f);
    co_await Seconds(0.33f);

    // Has to come before UpdateRescueCounter(0, false), which measures these words to place the
    // count beside them.
    NameTheRescueCounter();
    for (const Ref<ParticleSystem>& effect : {TitleSparkle, Confetti, ConfettiBurstLeft, ConfettiBurstRight})
        Fire(effect);
    const float panelY = showingDiamondsPanel ? 34 : -79;
    SlideIn(SurvivorPanel, panelY, 0.5f);
    // The line rises with the island, but eases to its place under the title without the island's overshoot, which
    // would carry it up over the title.
    RescueLine->SetActive(true);
    Tween::MoveLocalY(RescueLine, panelY + kRescueLineOverPanel, 0.5f).Ease(Ease::OutQuart);
    Play(Sound::ConfettiBurst);
    co_await Seconds(0.7f);
    UpdateRescueCounter(0, false);
    co_await Seconds(0.1f);

    // Valuables take the place of people in the tally: if there are any, the normal survivors are
    // not brought on.
    if (valuablesCollected > 0)
        co_await PresentValuables();
    else
        co_await PresentPeople();
    co_await Seconds(0.5f);
    if (VIPSurvivor)
        co_await PresentVIP(*VIPSurvivor);

    if (!isEvent && GameState::DiamondsEarnt > 0)
        co_await PresentDiamonds(-163);
    else if (isEvent && doublerAdAvailable && totalRescued > 1)
        co_await PresentEventOffer();
    Play(Sound::QuickSwipeHigh);
    co_await Seconds(0.03f);

    // Saved before the buttons come: one of them may end this routine.
    const int scoreBefore = Utils::LeaderboardScore;
    // The score is read before this because ShowWonButtons subtracts it from LeaderboardScore as
    // it stands after settling, and shows the difference as the gain.
    SettleTally();
    ShowWonButtons(scoreBefore);
    // ShowWonButtons can mark a leaderboard popup as seen in the player's save, so saving follows
    // it. Nothing from SettleTally to here waits, so the routine does not give way before its
    // progress is saved.
    SaveUtils::Save(kFinishedReason);
    if (totalDiamondsEarnedAsBonus > 0)
        KestruneUtils::LogSpecialAnalyticsEvent_EarnCurrency(totalDiamondsEarnedAsBonus);
    if (IsPreview()) {
        co_await Seconds(0.75f);
        Utils::gameUI->Game_UI_ButtonPressedEvent(*GameOver_HomeButton_Won->Button);
    }
}

Routine GameOverScreen::PresentValuables()
{
    const int award = GameRules::IsEndlessCrateLevel() ? 0 : Utils::DIAMONDS_FOR_VALUABLES;
    // The places are indexed in step with the figures, so there must be at least as many as were
    // asked for. PresentPeople relies on the same.
    const std::vector<Pair> positions = GetSurvivorPositions(std::ssize(Valuables));
    for (int i = 0; i < std::ssize(Valuables); ++i) {
        UpdateRescueCounter(i + 1, true);
        TalliedSurvivors.push_back(Utils::objectManager->GetLargeUIPerson());
        TalliedSurvivors.back()->ActivateAsValuable(Valuables[i], *SurvivorCrowd, Standing(positions[i]), award);
        GrantBonus(award);
        co_await Seconds(kSecondsPerFigure);
    }
}

Routine GameOverScreen::PresentPeople()
{
    const int count = std::ssize(NormalSurvivors);
    const std::vector<Pair> positions = GetSurvivorPositions(count);
    const float speedModifier = count < kLongQueue ? 1 : 1.5f;
    for (int i = 0; i < count; ++i) {
        // Counting starts from zero, so with a target of 10 the eleventh person, at i = 10, is the
        // first to earn DIAMONDS_FOR_EXTRAS. A target of 0 makes everyone an extra. Penguin levels
        // pay no extras, and on a tourist level each person pays the tourist rate whatever the
        // target.
        const int beyondTarget = i >= required && !GameRules::IsPenguinLevel() ? Utils::DIAMONDS_FOR_EXTRAS : 0;
        const int award = GameRules::IsTouristLevel() ? Utils::DIAMONDS_FOR_TOURISTS : beyondTarget;
        UpdateRescueCounter(i + 1, true);
        TalliedSurvivors.push_back(Utils::objectManager->GetLargeUIPerson());
        TalliedSurvivors.back()->Activate(NormalSurvivors[i], *SurvivorCrowd, Standing(positions[i]),
                                          {.ShowWhiteFlash = true, .Pulse = true, .DiamondAward = award});
        GrantBonus(award);
        Play(Sound::MessagePopWithRandomPitch);
        co_await Seconds(kSecondsPerFigure / speedModifier);
    }
}

/// Everyone steps outwards, the further the nearer they stand to the middle, but leaves no more room than the stand
/// needs.
void GameOverScreen::MakeRoomForVIP()
{
    // The push falls from 85 in the middle to nothing at 220, the panel's edge. Someone at 110
    // goes to 110 + 0.5 * 85 = 152.5, and someone at 22 to 98.5. The push shrinks more slowly than
    // the distance grows, so the figures keep their order.
    constexpr float kHalfPanel = 220, kPush = 85, kHalfStand = 100;
    for (const float side : {1.0f, -1.0f}) {
        std::vector<std::pair<Ref<Person_LargeUI>, float>> pushed;
        float innermost = 1000;
        for (const Ref<Person_LargeUI>& figure : TalliedSurvivors) {
            const float x = figure->Owner().LocalPosition().x;
            // A figure exactly in the middle counts as standing on the left, so it is moved once
            // and ends at -85.
            if ((x > 0) != (side > 0))
                continue;
            pushed.emplace_back(figure, std::abs(x) + (kHalfPanel - std::abs(x)) / kHalfPanel * kPush);
            innermost = std::min(innermost, pushed.back().second);
        }
        // If the innermost figure would end beyond 100, its whole side comes back by the excess:
        // 152.5 becomes 100, and the others on that side shift by the same 52.5. Within 100
        // nothing is taken back. A side with nobody on it leaves innermost at 1000, but then there
        // is no one to move.
        for (const auto& [figure, distance] : pushed)
            Tween::MoveLocalX(figure, side * (distance - std::max(innermost - kHalfStand, 0.0f)), 0.1f)
                .Ease(Ease::InOutQuad);
    }
}

// The survivor is taken by value because the routine uses it only after several waits, and so must
// hold its own copy.
Routine GameOverScreen::PresentVIP(SurvivorDefinition survivor)
{
    MakeRoomForVIP();
    // Longer than the 0.1 seconds the figures take to step aside, so the stand drops into a gap
    // that is already clear.
    co_await Seconds(0.15f);
    VIPStand->SetActive(true);
    LeanFade::Fade(VIPStand, 0, 1, 0.1f);
    Utils::SetLocalY(VIPStand, 233);
    Tween::MoveLocalY(VIPStand, 33, 0.2f).Ease(Ease::OutBounce);
    co_await Seconds(0.05f);
    Play(Sound::PlaceBuilding);
    co_await Seconds(0.05f);
    Play(Sound::FullVIPCheer);
    co_await Seconds(0.2f);

    // The VIP is counted last, so the counter goes straight to the total.
    UpdateRescueCounter(totalRescued, true);
    VIP->Activate(survivor, VIPStand->Owner(), {0, -32, -0.02f},
                  {.ShowWhiteFlash = true, .DiamondAward = Utils::DIAMONDS_FOR_VIPS});
    GrantBonus(Utils::DIAMONDS_FOR_VIPS);
    PulseFigure(VIP);
    ShowLightFX(true);
    Fire(VIPSparkle);
    VIPTextEffect::ShowInTurn(VIPTextEffects, kVIPTagsTop - kVIPTagsFoot);
    co_await Seconds(0.5f);
}

void GameOverScreen::ShowLightFX(bool show)
{
    for (const Ref<Node>& light : LightFX)
        light->SetActive(show);
}

Routine GameOverScreen::PresentDiamonds(float panelY)
{
    Play(Sound::QuickSwipeLow);
    co_await Seconds(0.05f);
    FitDiamondPanel(false);
    DiamondCollectedParent->SetActive(true);
    // 48 is also the height to which EndDiamondOffer brings the count back when a tripler follows,
    // so the two numbers have to match.
    Utils::SetLocalY(DiamondCollectedParent, doublerAdAvailable ? 48 : 0);
    UpdateDiamondsCollectedLabel(GameState::DiamondsEarnt, false);
    SlideIn(DiamondPanel, panelY, 0.5f);
    co_await Seconds(0.5f);
    if (doublerAdAvailable) {
        ShowDoubleDiamondsButton(false, 0);
        // As long as the button takes to pop in, so that the next step does not start over it.
        co_await Seconds(0.3f);
    }
}

Routine GameOverScreen::PresentEventOffer()
{
    Play(Sound::QuickSwipeLow);
    co_await Seconds(0.05f);
    // The event offer borrows the diamond panel, so the row with the diamond count has to be out
    // of the way before the panel slides in.
    DiamondCollectedParent->SetActive(false);
    FitDiamondPanel(true);
    SlideIn(DiamondPanel, -163, 0.5f);
    co_await Seconds(0.5f);
    ShowDoubleEventItemsButton();
    co_await Seconds(0.01f);
}

void GameOverScreen::ShowWonButtons(int scoreBefore)
{
    const int total = Utils::LeaderboardScore;
    // Without a login nothing is submitted, and a submission that returns false is treated the
    // same: Home stands alone in the middle, and the early return below skips CelebrateScore as
    // well.
    const bool submitted = SocialUtils::IsLoggedIntoGameHub() && SocialUtils::SubmitLeaderboardScore(total);
    // Beside the score's button, a Home widened for its words keeps its left edge, and the gap, where they were.
    WonHome->Refit();
    // Places are centres, so a Home grown by 20 would push its left edge out by 10. Moving it
    // right by half the growth, from 50 to 60, holds that edge still.
    const float widened = WonHome->Width() - kWonHomeWidth;
    Utils::SetLocalX(GameOver_HomeButton_Won, submitted ? kHomeBesideScore + widened / 2 : 0);
    SlideIn(GameOver_HomeButton_Won, kWonButtonsY, 0.3f);
    if (!submitted)
        return;

    Utils::SetLocalX(GameOver_LeaderboardButton, kScoreBesideHome);
    SlideIn(GameOver_LeaderboardButton, kWonButtonsY, 0.3f);
    GameOver_LeaderboardButton_Icon->SetAlpha(1);
    GameOver_LeaderboardButton_ScoreLabel->SetAlpha(0);
    GameOver_LeaderboardButton_ScoreLabel->SetText(fmt::format("+{}", Culture::Grouped(total - scoreBefore)));
    // The icon gives way to the points for a while.
    const auto fade = [this](FadeTarget part, float to, float delay) {
        // Starting from 1 - to suits only full fades, with an end of 0 or 1, as the calls below
        // all have.
        StartRoutine(LeanFade::FadeWithDelay(part, 1 - to, to, 1, delay, LeanFade::ActionOnEnd::None, false, true));
    };
    // The icon fades out from second 1 to 2 and the points come in from 1.5 to 2.5. They leave
    // from 3.5 to 4.5 as the icon returns from 4 to 5, so each change overlaps by half a second.
    fade(GameOver_LeaderboardButton_Icon, 0, 1);
    fade(GameOver_LeaderboardButton_ScoreLabel, 1, 1.5f);
    fade(GameOver_LeaderboardButton_ScoreLabel, 0, 3.5f);
    fade(GameOver_LeaderboardButton_Icon, 1, 4);
    CelebrateScore(scoreBefore, total);
}

Routine GameOverScreen::PlayLevelLostAnimation()
{
    Play(Sound::GameOver);
    doublerAdAvailable = MayOfferDoubler();
    // The tip is set up early but shown only through ShowLostButtons, and there only when Retry
    // and Home come in side by side.
    const bool showGameOverTip = GameRules::IsCoreLevel() && GameOverTip->SetupTip(*GameRules::Rules);
    Utils::gameUI->RescueSurvivorsCounter->ClearRescuesAndValuables();
    Clouds->ChangeDisplayState(Sky::PartialClosed_Normal, true, CloudBackgroundScreen::TitleBarType::None, 1, true);
    co_await Seconds(0.5f);

    Utils::objectManager->ClearGameCollections();
    const bool hadNoGoal = GameState::GameOverReason == GameState::EndGameReason::GameOver;
    LevelLostLabel->SetLocalisationTerm(hadNoGoal ? "GameOver/GameOver2" : "GameOver/LevelLost");
    PopIn(LevelLostLabel, 0.5f);
    co_await Seconds(0.6f);
    SlideIn(LevelLostLabel, GameState::DiamondsEarnt > 0 ? 160 : 80, 0.33f);
    co_await Seconds(0.33f);

    // Unlike a win, this does not ask whether it is an event level, so a lost one shows its
    // diamonds too and may offer to double them.
    if (GameState::DiamondsEarnt > 0)
        co_await PresentDiamonds(-4);
    Play(Sound::QuickSwipeHigh);
    co_await Seconds(0.05f);
    ShowLostButtons(showGameOverTip);
    SaveUtils::Save(kFinishedReason);
}

void GameOverScreen::ShowLostButtons(bool showGameOverTip)
{
    const bool belowDiamonds = GameState::DiamondsEarnt > 0;
    const auto comeFromAside = [&](NodeArg button, float x) {
        button->SetActive(true);
        Utils::SetLocalY(button, belowDiamonds ? -170 : -120);
        Softly(Tween::MoveLocalX(button, x, 0.25f));
    };

    // With no ticket left and no unlimited ones there is nothing to retry with, so Home comes
    // alone to the middle.
    if (GameRules::IsEventLevel() && Utils::playerSave->EventTickets <= 0 && !Utils::HasUnlimitedEventTickets()) {
        comeFromAside(GameOver_HomeButton_Lost, 0);
    } else if (GameRules::IsDailyChallengeLevel) {
        // Without a video the button still takes its place in the column, but switched off, in
        // grey and without shrinking when pressed, so the two below keep the same heights either
        // way.
        const bool hasVideo = Utils::videoAds->IsRewardedVideoAvailable();
        GameOver_RetryAdButton_Lost->SetOn(hasVideo);
        GameOver_RetryAdButton_Lost->Text->SetForegroundColour(hasVideo ? Color::White()
                                                                        : Utils::Color_DisabledTextGrey);
        GameOver_RetryAdButton_Lost->Button->PressedScale = hasVideo ? 0.98f : 1;
        SlideIn(GameOver_RetryAdButton_Lost, belowDiamonds ? -190 : -80, 0.4f);
        SlideIn(GameOver_RetryDiamondsButton_Lost, belowDiamonds ? -299 : -187, 0.4f).Delay(0.1f);
        // Home rises from below here instead of coming from the side, so it is first centred and
        // put low down, lower still on a taller display.
        Utils::SetLocalXY(GameOver_HomeButton_Lost, 0, -750 - Utils::Device->ExtraDisplayHeight);
        SlideIn(GameOver_HomeButton_Lost, belowDiamonds ? -406 : -292, 0.4f).Delay(0.2f);
    } else {
        LostButtons->Refit();
        // Each centre lies half a button and half the gap from the middle: buttons 200 wide with a
        // gap of 20 would stop at -110 and 110. Refit comes first because the width is read after
        // it.
        const float apart = (LostButtons->Width() + kLostButtonsGap) / 2;
        comeFromAside(GameOver_RetryButton_Lost, -apart);
        comeFromAside(GameOver_HomeButton_Lost, apart);
        if (showGameOverTip)
            StartRoutine(ShowTipWithDelay(0.6f));
    }
}

Routine GameOverScreen::ShowTipWithDelay(float delay)
{
    // The buttons take 0.25 seconds to arrive, so a delay of 0.6 lets them come to rest before the
    // tip appears.
    co_await Seconds(delay);
    GameOverTip->ShowTip();
}

void GameOverScreen::NameTheRescueCounter()
{
    const char* people = GameRules::GameUsesTourists() ? "GameOver/TouristsRescued" : "GameOver/SurvivorsRescued";
    const std::string term = valuablesCollected > 0 ? "GameOver/ValuablesCollected" : people;
    // An event's own wording wins over both the valuables' and the people's.
    SurvivorsRescuedLabel->SetLocalisationTerm(
        GameRules::IsEventLevel() ? EventDefinitions::GetActiveEventGameOverLocaliseKey() : term);
    Utils::SetLocalX(SurvivorsRescuedLabel, 0);
    // ShowBonusEventItemsAward hides the count, so it is switched on again here.
    SurvivorsRescuedCountLabel->SetActive(true);
    SurvivorsRescuedCountLabel->SetText("");
}

/// The line is laid out for its widest number, so that its words stand still while the count runs up.
void GameOverScreen::UpdateRescueCounter(int count, bool pulseCount)
{
    const bool hasTarget = valuablesCollected == 0 && required > 0;
    // Up to a target of 10 the count reads like 7/10; beyond it, or without a target, it is a
    // plain number like 11.
    const auto written = [&](int number) {
        return hasTarget && number <= required
                   ? fmt::format("{}/{}", Culture::Grouped(number), Culture::Grouped(required))
                   : Culture::Grouped(number);
    };
    // The places are worked out at the start, for 10/10 with a target of 10, and again at 11, when
    // the slash goes and the final total is the widest text. The second test is for exactly one
    // past the target, so a count that skipped that number would keep the old places.
    if (count == 0)
        AdjustLabelPositions(written(hasTarget ? required : totalRescued));
    else if (hasTarget && count == required + 1)
        AdjustLabelPositions(written(totalRescued));

    // AdjustLabelPositions leaves its widest text in the label, so the real count has to be
    // written after it. Zero shows as blank.
    SurvivorsRescuedCountLabel->SetText(count > 0 ? written(count) : "");
    if (pulseCount)
        SurvivorsRescuedCountLabel->PulseText(1.3f, 0.1f);
}

void GameOverScreen::AdjustLabelPositions(std::string widestCount)
{
    SurvivorsRescuedCountLabel->SetText(std::move(widestCount));
    const float rescueCountWidth = Round(SurvivorsRescuedCountLabel->GetTextWidth());
    const float rescueLabelWidth = Round(SurvivorsRescuedLabel->GetTextWidth());
    // With a count 50 wide and words 150 wide, the line is 216 and runs from -108 to 108. The
    // count's right edge goes to 50 - 108 = -58 and the words' centre to 33, so they start at -42,
    // just the gap of 16 further on.
    const float fullRescueCountWidth = rescueCountWidth + kGapInRescueLine + rescueLabelWidth;
    // The count's right edge, where the widest count ends, just before the words.
    Tween::MoveLocalX(SurvivorsRescuedCountLabel, rescueCountWidth - fullRescueCountWidth / 2, 0.1f)
        .Ease(Ease::InOutQuad);
    Tween::MoveLocalX(SurvivorsRescuedLabel, (fullRescueCountWidth - rescueLabelWidth) / 2, 0.1f).Ease(Ease::InOutQuad);
}

} // namespace Island
