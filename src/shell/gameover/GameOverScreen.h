#pragma once

#include "foundation/Pair.h"
#include "foundation/Utils.h"
#include "level/layers/TileCrate.h"
#include "survivors/SurvivorDefinition.h"

#include <array>

namespace Engine {
class ParticleSystem;
class SlicedSprite;
} // namespace Engine

namespace Island {

namespace ui {
class ButtonView;
class TwinButtons;
} // namespace ui
class CloudBackgroundScreen;
class EndedEarlyPlate;
class OutlinedText;
class Person_LargeUI;
class TutorialTip;
class VIPTextEffect;

/// The end of a level: it turns the run into the player's record, presents the result and offers to multiply it.
class GameOverScreen : public Component {
public:
    /// `quit`: the player gave up.
    void Show(bool quit);
    /// Credits whatever the tally is still counting up.
    void Hide();
    /// Hide, with the screen shrinking away as a dialog does rather than vanishing, while the clouds close over the
    /// board for another try.
    void HideAnimated();
    bool IsActive() const { return ActiveSelf(); }
    /// Credits at once the diamonds and points that the presentation has not yet counted up, as when the game is
    /// closed during it. The presentation goes on, crediting nothing twice.
    void SettleTally();

    /// Pays, or withdraws, the offer whose video has just ended.
    void HandleVideoAdWatched(bool watched);

    /// Where each of so many figures stands on the panel.
    static std::vector<Pair> GetSurvivorPositions(int count);
    static int GetNextLeaderboardMilestone(int currentScore);

    /// No video is offered for this many or more.
    static constexpr int kTooManyDiamondsToMultiply = 1000;
    /// Over the VIP's head, from where its tags set off, clear of its hat, to how high they rise, under the title.
    static constexpr float kVIPTagsFoot = 46;
    static constexpr float kVIPTagsTop = 70;
    /// The bonus diamonds and event items spring from this far behind the diamond panel, whose count they join: they
    /// leap up out of its top over the island, and fall back behind the panel and behind the buttons under it, leaving
    /// its words, the doubler and Home clear. The titles and the buttons stand in front of this depth (the screen's
    /// layout).
    static constexpr float kAwardsBehindPanel = 0.1f;
    /// The lost level's Retry and Home, side by side, this far apart at least; they grow for long words up to the
    /// widest that leaves their gap and a margin at the screen's sides.
    static constexpr float kLostButtonWidth = 168;
    static constexpr float kLostButtonsGap = 32;
    static constexpr float kWidestLostButton = (Utils::NATIVE_SCREEN_WIDTH - kLostButtonsGap) / 2.0f - 24;
    /// The won level's Home, and the widest it may grow to, keeping the screen's margin beside the score's button.
    static constexpr float kWonHomeWidth = 200;
    static constexpr float kWidestWonHome = 300;

    /// 1 for either doubler and 2 for the tripler.
    int VideoAdsOffered = 0;

    Ref<CloudBackgroundScreen> Clouds;
    Ref<OutlinedText> LevelCompletedLabel;
    Ref<OutlinedText> LevelLostLabel;
    Ref<TutorialTip> GameOverTip;

    Ref<Node> SurvivorPanel;
    /// On the panel's island: where the tallied figures stand, at the slots that `GetSurvivorPositions` gives.
    Ref<Node> SurvivorCrowd;
    /// The count of rescues and its words, under the title. It comes up with the panel but apart from it, as the
    /// panel's overshoot would carry it into the title.
    Ref<Node> RescueLine;
    /// The line rests this far above the panel's centre.
    static constexpr float kRescueLineOverPanel = 216;
    Ref<OutlinedText> SurvivorsRescuedLabel;
    Ref<OutlinedText> SurvivorsRescuedCountLabel;
    Ref<Sprite> VIPStand;
    Ref<Person_LargeUI> VIP;
    std::array<Ref<VIPTextEffect>, 3> VIPTextEffects;
    std::vector<Ref<Node>> LightFX;

    Ref<Node> DiamondPanel;
    Ref<SlicedSprite> DiamondPanelBackground;
    Ref<Node> DiamondCollectedParent;
    Ref<Node> DiamondSprite;
    Ref<OutlinedText> DiamondsCollectedCountLabel;
    Ref<OutlinedText> DiamondsCollectedLabel;
    Ref<Node> GameOver_DoubleDiamondsButton;
    Ref<OutlinedText> DoubleDiamondsLabel;
    /// Says, in the doubler's place, that a video closed early doubled nothing.
    Ref<EndedEarlyPlate> DoublerEndedEarly;
    Ref<OutlinedText> DoubleDiamondsCountLabel;
    Ref<Node> GameOver_DoubleEventItemsButton;
    Ref<Sprite> DoubleEventItemSprite;
    Ref<OutlinedText> DoubleEventItemsLabel;
    Ref<OutlinedText> DoubleEventItemsCountLabel;
    Ref<OutlinedText> DoubleEventItemsCollectedLabel;
    Ref<Node> BonusAwardParent;
    Ref<Sprite> BonusAwardSprite;
    Ref<OutlinedText> BonusAwardLabel;

    Ref<ui::ButtonView> GameOver_HomeButton_Won;
    Ref<ui::ButtonView> GameOver_LeaderboardButton;
    Ref<Sprite> GameOver_LeaderboardButton_Icon;
    Ref<OutlinedText> GameOver_LeaderboardButton_ScoreLabel;
    Ref<ui::ButtonView> GameOver_RetryButton_Lost;
    Ref<ui::ButtonView> GameOver_HomeButton_Lost;
    Ref<ui::ButtonView> GameOver_RetryAdButton_Lost;
    Ref<ui::ButtonView> GameOver_RetryDiamondsButton_Lost;
    /// Retry and Home of the lost level.
    Ref<ui::TwinButtons> LostButtons;
    /// The won level's Home, which grows for long words; beside the score's button it grows away from it.
    Ref<ui::TwinButtons> WonHome;

    Ref<ParticleSystem> TitleSparkle;
    Ref<ParticleSystem> VIPSparkle;
    Ref<ParticleSystem> Confetti;
    Ref<ParticleSystem> ConfettiBurstLeft;
    Ref<ParticleSystem> ConfettiBurstRight;
    /// A burst of whatever the running event collects.
    Ref<ParticleSystem> DoubleEventItemEffect;

private:
    void Reset();

    // The tally (GameOverTally.cpp)
    void RecordLoss(bool quit);
    void TallySurvivors();
    void TallyCoreOrDailyLevel(int distance);
    void TallyRescues(int distance);
    void TallyTourists();
    void TallyEventLevel(int distance);
    void TakeValuables();
    void TakePeople(const std::vector<SurvivorDefinition>& people, bool areTourists);
    void GrantBonus(int diamonds);

    // The presentation (GameOverPresentation.cpp)
    Routine PlaySuccessAnimation();
    Routine PresentValuables();
    Routine PresentPeople();
    Routine PresentVIP(SurvivorDefinition survivor);
    Routine PresentDiamonds(float panelY);
    Routine PresentEventOffer();
    /// An event's win has no diamonds to count: then the doubler stands alone where the panel would be, and the
    /// panel comes with the haul that follows it (GameOverScreenLayout.cpp).
    void FitDiamondPanel(bool eventOfferOnly);
    void MakeRoomForVIP();
    void ShowWonButtons(int scoreBefore);
    void ShowLightFX(bool show);
    Routine PlayLevelLostAnimation();
    void ShowLostButtons(bool showGameOverTip);
    Routine ShowTipWithDelay(float delay);
    static Routine HideOnceShrunk(Ref<GameOverScreen> screen);
    void Settle();
    void NameTheRescueCounter();
    void UpdateRescueCounter(int count, bool pulseCount);
    void AdjustLabelPositions(std::string widestCount);

    // The video offers (GameOverOffers.cpp)
    void ShowDoubleDiamondsButton(bool isTriple, float delay);
    void ShowDoubleEventItemsButton();
    bool AllowTripleDiamondsVideoAd() const;
    void EndDiamondOffer(bool watched);
    void EndEventItemOffer(bool watched);
    void ShowBonusDiamondAward(int amount, Utils::DiamondSource source);
    void ShowBonusEventItemsAward(int amount);
    void FloatBonusAward(int amount, float toY);
    Routine DelayBonusAwardFade(float delay);
    void UpdateDiamondsCollectedLabel(int amount, bool pulseCount);
    void RepositionDiamondsCollectedLabel(float spriteX, float countX, float labelX, bool animate);
    void LogVideoAdOffer();

    /// The level's target; 0 where none is shown.
    int required = 0;
    /// People including a VIP, or valuables.
    int totalRescued = 0;
    int valuablesCollected = 0;
    std::vector<SurvivorDefinition> NormalSurvivors;
    std::vector<TileCrate::Contents> Valuables;
    std::optional<SurvivorDefinition> VIPSurvivor;
    std::vector<Ref<Person_LargeUI>> TalliedSurvivors;
    bool doublerAdAvailable = false;
    int totalDiamondsEarnedAsBonus = 0;
    /// What the tally won and the presentation has yet to credit.
    int diamondsOwed = 0;
    int pointsOwed = 0;
    /// Kept through Hide until the next Show: a video watched just before the player left pays out after it.
    bool offerIsEventItems = false;
};

/// One of the stage lights that flicker over a rescued VIP.
class GameOverScreen_LightFX : public Component {
public:
    Ref<Sprite> Light;

protected:
    void Start() override;
    void Update() override;

private:
    /// Seconds to the next change.
    float counter = 0;
};

Ref<GameOverScreen> BuildGameOverScreen(Node& parent, Ref<CloudBackgroundScreen> clouds);

} // namespace Island
