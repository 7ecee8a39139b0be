#pragma once

#include "live/PlayerReward.h"

namespace Engine {
class Button;
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;

/// One day on the calendar.
class DailyDateButton : public Component {
public:
    /// Draws it as the flags say.
    void UpdateButton();

    Ref<Sprite> ButtonSprite;
    Ref<Engine::Button> Button;
    Ref<OutlinedText> DateLabel;

    int Date = 1;
    bool Selected = false;
    bool Enabled = false;
    bool Complete = false;
    bool InProgress = false;

private:
    std::string SpriteName() const;
};

/// A marker on the month's bar, with the prize for reaching it.
class DailyChallengeReward : public Component {
public:
    /// A decoration that the player already owns is replaced by the backup reward.
    void Setup(const PlayerReward& reward, int requirement, bool claimed);

    Ref<OutlinedText> RequirementLabel;
    Ref<OutlinedText> DiamondCountLabel;
    Ref<Sprite> RewardSprite;
    Ref<Sprite> RewardSpriteShadow;
    Ref<Sprite> CircleSprite;
    Ref<Sprite> TickSprite;
    /// Plays whenever it is active.
    Ref<ParticleSystem> SparkleEffect;

    bool Claimed = false;
    int Requirement = 7;
    PlayerReward Reward;

private:
    void ShowPrize();
};

/// The three steps of one day.
class DailyProgressBar : public Component {
public:
    /// How a fill shines. The slow one teaches a player who has yet to complete a day.
    enum class Pace { Slow, Brisk };

    void ShowSteps(int steps);
    /// Fills that step, counted from 1, on top of those before it.
    Routine FillStep(int step, Pace pace);
    /// The fill eases its last units home slowly: to the eye it is whole before it stops.
    bool LooksFull() const;

    /// Its tint is additive.
    Ref<Sprite> ProgressBarSprite;

private:
    void Draw(float share, float shine);
};

} // namespace Island
