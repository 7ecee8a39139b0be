#include "shell/hud/GameMode_UI.h"

#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/util/TextUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"

namespace Island {
namespace {

constexpr float kHeartScale = 0.3f;
constexpr float kHeartSpacing = 40;
/// From this many on the hearts are smaller, and share one width between the middles of the first and the last.
constexpr int kCrowd = 4;
constexpr float kCrowdedHeartScale = 0.28f;
constexpr float kCrowdedRowWidth = 96;
/// Four hearts' spacing in that width, with the gap between them that their scale leaves; more hearts, which a
/// continue can give, shrink with their spacing to keep that gap rather than lie over each other.
constexpr float kCrowdedSpacing = kCrowdedRowWidth / (kCrowd - 1);
constexpr Color kEmptyHeart{0, 0, 0, 0.5f};

/// Turns given back start to count up once the clouds that dim the board for a continue have parted.
constexpr float kBeforeTurnsCount = 0.35f;
constexpr float kSecondsPerTurnCounted = 0.08f;

constexpr float kExtraLifeSeconds = 0.8f;
constexpr float kExtraLifeStartScale = 3;

} // namespace

void GameMode_UI::Awake()
{
    GameState::LivesRemainingChanged.Subscribe(this, &GameMode_UI::UpdateHearts);
    GameState::TurnsRemainingChanged.Subscribe(this, &GameMode_UI::UpdateTurns);
    GameState::TimeRemainingChanged.Subscribe(this, &GameMode_UI::UpdateTime);
}

void GameMode_UI::Setup()
{
    using Utils::GameMode;
    const GameMode mode = GameRules::GameMode();
    const bool showHearts = mode == GameMode::Lives && GameState::MaxLives > 1;
    TurnParent->SetActive(mode == GameMode::Turns);
    TimeParent->SetActive(mode == GameMode::Time);
    LivesParent->SetActive(showHearts);
    SetActive(mode != GameMode::Lives || showHearts);

    animateExtraLife = false;
    StopAllRoutines();
    ShowTurns(GameState::TurnsRemaining());
    UpdateTime();
    UpdateHearts();
}

void GameMode_UI::Hide()
{
    for (const Ref<Node>& part : {LivesParent, TimeParent, TurnParent})
        part->SetActive(false);
}

void GameMode_UI::UpdateTurns()
{
    // Turns given back at once, by a continue or a crate, count up one by one where they can be seen; a turn used, or
    // a level set up, shows at once.
    // A count already under way, as when a turn is used while it runs, goes on from where it is without waiting again.
    const int turns = GameState::TurnsRemaining();
    StopAllRoutines();
    if (turns > turnsShown + 1 && Owner().ActiveInHierarchy()) {
        StartRoutine(CountTurnsUp(countingUp ? 0 : kBeforeTurnsCount));
        countingUp = true;
    } else {
        ShowTurns(turns);
    }
}

void GameMode_UI::ShowTurns(int turns)
{
    turnsShown = turns;
    countingUp = false;
    TurnsRemainingLabel->SetText(Culture::Grouped(turns));
}

Routine GameMode_UI::CountTurnsUp(float wait)
{
    if (wait > 0)
        co_await Seconds(wait);
    while (turnsShown < GameState::TurnsRemaining()) {
        turnsShown = std::min(turnsShown + 1, GameState::TurnsRemaining());
        // A bounce alone: the count's sparkles would spill over the board's top row.
        TurnsRemainingLabel->SetText(Culture::Grouped(turnsShown));
        AnimationUtils::UpBounceText(TurnsRemainingLabel);
        co_await Seconds(kSecondsPerTurnCounted);
    }
    ShowTurns(GameState::TurnsRemaining());
}

void GameMode_UI::UpdateTime()
{
    TimeRemainingLabel->SetText(StringHelper::GetTimeString(GameState::TimeRemaining()));
}

void GameMode_UI::UpdateHearts()
{
    const int shown = std::min<int>(GameState::MaxLives, Hearts.size());
    const bool crowded = shown >= kCrowd;
    const float spacing = crowded ? kCrowdedRowWidth / (shown - 1) : kHeartSpacing;
    heartScale = crowded ? kCrowdedHeartScale * std::min(1.0f, spacing / kCrowdedSpacing) : kHeartScale;

    for (int i = 0; i < std::ssize(Hearts); ++i) {
        Sprite& heart = *Hearts[i];
        Utils::SetLocalX(heart, spacing * (i - (shown - 1) / 2.0f));
        heart.Owner().SetLocalScale(heartScale);
        heart.SetColor(i < GameState::LivesRemaining() ? Color::White() : kEmptyHeart);
        heart.SetActive(i < shown);
    }
}

void GameMode_UI::ShowExtraLifeAnimation()
{
    extraLifeAnimationCounter = 0;
    animateExtraLife = true;
    DrawExtraLife();
}

void GameMode_UI::Update()
{
    if (!animateExtraLife)
        return;
    extraLifeAnimationCounter = std::min(1.0f, extraLifeAnimationCounter + Time::Delta() / kExtraLifeSeconds);
    animateExtraLife = extraLifeAnimationCounter < 1;
    DrawExtraLife();
}

void GameMode_UI::DrawExtraLife()
{
    const float landed = animateExtraLife ? Mathfx::EaseStart(0, 1, extraLifeAnimationCounter) : 1;
    Sprite& heart = *Hearts.front();
    heart.Owner().SetLocalScale(heartScale * Mathfx::Lerp(kExtraLifeStartScale, 1, landed));
    heart.SetColor(Color::White().WithAlpha(landed));
}

} // namespace Island
