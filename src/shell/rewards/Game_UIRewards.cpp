#include "engine/input/Button.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/text/Localisation.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island_catalogue/TileDetail.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/hud/GameMode_UI.h"
#include "shell/rewards/CollectedItem.h"
#include "shell/rewards/CratePayout.h"
#include "shell/tutorial/TutorialMessage.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

using HomeIslandDefinitions::TileDetail;
using Sound = SoundManager::EffectType;

constexpr float kConfettiDepthOverLetterBox = -16.1f;
/// Just behind the letterbox, which is behind the bars.
constexpr float kConfettiDepthUnderBars = Depth::kLetterbox + 1 - Depth::kConfetti;
/// Between the letterbox and the bars in front of it.
constexpr float kConfettiDepthUnderBarsOnly = (Depth::kLetterbox + Depth::kBoardMessages) / 2 - Depth::kConfetti;
static_assert(Depth::kBars < Depth::kBoardMessages && Depth::kBoardMessages < Depth::kLetterbox);
/// From the texts that rise over the board, and in front of all that the board shows behind them.
constexpr float kBoardConfettiBehindTexts = 0.5f;

constexpr float kCelebrationDarkness = 0.8f;
constexpr float kDarkenSeconds = 0.3f;
constexpr float kDarkSeconds = 0.5f;
constexpr float kBrightenSeconds = 2.2f;
/// From the screen's middle, and from the backdrop's depth.
constexpr Vec3 kPrizeOffset{0, 40, -1.2f};
/// Between the celebration's darkening and its prize.
constexpr float kConfettiDepthUnderPrize = Depth::kCelebration - Depth::kConfetti + kPrizeOffset.z / 2;
constexpr int kCelebrationDiamondShower = 51;
constexpr Vec3 kDiamondShowerOffset{0, 40, 0.1f};
/// Between the darkening and the prize that flies over it.
constexpr float kCounterOverBackdrop = kPrizeOffset.z / 2;
/// Just behind the trader's diamonds, which fly in front of her sheet.
constexpr float kCounterBehindPayout = 0.2f;
/// The counter's bounce and sparkles as a payout lands.
constexpr float kCounterLandingSeconds = 0.5f;

constexpr int kFirstCrateDiamonds = 25;
constexpr int kFirstCrateDiamondsWhenSubscribed = 50;
constexpr int kHeartsAfterEndlessContinue = 4;

/// Brings the diamond counter out in front of a celebration's darkening while the prize flies to it and for as long as
/// the darkening lasts, so that the player sees it count the prize. Celebrations that overlap share one lift. The
/// counter is only shown there: the darkening still holds back its press, which would open the shop over the prize.
/// A darkening that may go before its time, as a sheet's does, ends the lift with it.
class CounterLift : public Component {
public:
    static Routine Lift(Ref<Node> counter, float frontZ, float seconds, std::function<bool()> darkeningGone = {})
    {
        Ref<CounterLift> lift = counter->Get<CounterLift>();
        if (!lift) {
            lift = counter->Add<CounterLift>();
            lift->_lock = counter->Add<ButtonLock>();
        }
        if (lift->_lifts++ == 0) {
            lift->_restZ = counter->LocalPosition().z;
            Utils::SetWorldZ(counter, frontZ);
            lift->_lock->SetEnabled(true);
        }
        // Frame by frame, with no waiting condition made on the spot: such a temporary in a routine's wait is freed
        // twice by the compiler.
        for (float left = seconds; left > 0 && !(darkeningGone && darkeningGone()); left -= Time::Delta())
            co_await NextFrame();
        if (--lift->_lifts == 0) {
            Utils::SetLocalZ(counter, lift->_restZ);
            lift->_lock->SetEnabled(false);
        }
    }

private:
    int _lifts = 0;
    float _restZ = 0;
    Ref<ButtonLock> _lock;
};

/// Darkens the screen, and has `pay` show the prize at the place that it is given.
Routine Celebrate(Ref<Game_UI> hub, std::function<void(Vec3)> pay)
{
    const Ref<SlicedSprite> backdrop = hub->Background_Blocking_Black;
    // The end of an earlier celebration's fade would switch this one's backdrop off.
    LeanFade::RemoveAllFadesForGameObject(backdrop);
    backdrop->SetActive(true);
    LeanFade::Fade(backdrop, 0, kCelebrationDarkness, kDarkenSeconds);
    co_await Seconds(kDarkenSeconds);

    const Vec2 middle = Utils::Device->UICamera->Owner().WorldPosition();
    hub->ShowConfettiBurst(Game_UI::ConfettiLayer::UnderPrize);
    Utils::soundManager->PlaySound(Sound::Cheer);
    pay(Vec3(middle, backdrop->Owner().WorldPosition().z) + kPrizeOffset);
    co_await Seconds(kDarkSeconds);

    LeanFade::Fade(backdrop, kCelebrationDarkness, 0, kBrightenSeconds, LeanFade::ActionOnEnd::SetInactive);
}

Routine CelebrateDecorationsLater(Ref<Game_UI> hub, std::vector<TileDetail> unlocks, float delay,
                                  TileDetail tutorialDetail, std::vector<TileDetail> nextUnlocks)
{
    co_await Seconds(delay);
    hub->GiveReward_DecorationFullCelebration(unlocks, tutorialDetail, nextUnlocks);
}

Routine ShowLater(float seconds, std::function<void()> show)
{
    co_await Seconds(seconds);
    show();
}

std::vector<TileDetail> ListOf(TileDetail detail)
{
    return detail == TileDetail::None ? std::vector<TileDetail>() : std::vector{detail};
}

CrateOdds OddsOfLevelInPlay()
{
    if (Utils::SUBSCRIPTION_MODE)
        return CrateOdds::Subscription;
    const bool manyCrates = GameRules::DoesCurrentLevelHaveHighComboChance() || GameRules::IsDailyChallengeLevel;
    return manyCrates ? CrateOdds::Lean : CrateOdds::Ordinary;
}

/// Counts an ordinary diamond crate, and says what is in it.
int OpenOrdinaryCrate()
{
    PlayerSave& save = *Utils::playerSave;
    ++save.Stat_TotalCratesOpened;
    ++GameState::Mission_DiamondCratesBroken;
    if (save.SeenDiamondCrates)
        return CratePayout(OddsOfLevelInPlay(), GameState::DiamondsEarnt, Utils::random.NextDouble());

    save.SeenDiamondCrates = true;
    Utils::game->ResetCrateChance();
    return Utils::SUBSCRIPTION_MODE ? kFirstCrateDiamondsWhenSubscribed : kFirstCrateDiamonds;
}

} // namespace

void Game_UI::ShowConfettiBurst(ConfettiLayer layer)
{
    if (layer == ConfettiLayer::UnderBoardTexts) {
        PlayBoardConfettiBursts();
        return;
    }
    const float depth = layer == ConfettiLayer::UnderBars                ? kConfettiDepthUnderBars
                        : layer == ConfettiLayer::OverLetterBoxUnderBars ? kConfettiDepthUnderBarsOnly
                        : layer == ConfettiLayer::UnderPrize             ? kConfettiDepthUnderPrize
                                                                         : kConfettiDepthOverLetterBox;
    for (const Ref<ParticleSystem>& burst : {LeftConfettiBurst, RightConfettiBurst})
        Utils::SetLocalZ(burst, depth);
    PlayConfettiBursts();
}

void Game_UI::ShowConfettiBurstBehind(DialogOpener& dialog)
{
    for (const Ref<ParticleSystem>& burst : {LeftConfettiBurst, RightConfettiBurst})
        Utils::SetWorldZ(burst, dialog.BehindWindow());
    PlayConfettiBursts();
    for (const Ref<ParticleSystem>& burst : {LeftConfettiBurst, RightConfettiBurst})
        dialog.EndsWithIt(burst);
}

void Game_UI::SendConfettiBehindBars()
{
    for (const Ref<ParticleSystem>& burst : {LeftConfettiBurst, RightConfettiBurst}) {
        if (burst->IsActiveAndEnabled() && burst->IsPlaying())
            Utils::SetLocalZ(burst, kConfettiDepthUnderBars);
    }
}

void Game_UI::PlayConfettiBursts()
{
    for (const Ref<ParticleSystem>& burst : {LeftConfettiBurst, RightConfettiBurst}) {
        burst->SetActive(true);
        burst->Play();
    }
    Utils::soundManager->PlaySound(Sound::ConfettiBurst);
}

void Game_UI::PlayBoardConfettiBursts()
{
    // Just behind the board's texts, and as large on the screen as the interface's bursts, however far the board's
    // camera has zoomed.
    const float textsAt = Utils::objectManager->Parent_GameTextEffects->WorldPosition().z;
    const float scale = Utils::Device->UICamera->ZoomFactor() / Utils::Device->GameCamera->ZoomFactor();
    for (const Ref<ParticleSystem>& burst : {LeftBoardConfettiBurst, RightBoardConfettiBurst}) {
        Node& side = *burst->Owner().Parent();
        side.SetLocalScale(scale);
        Utils::SetWorldZ(side, textsAt + kBoardConfettiBehindTexts);
        burst->SetActive(true);
        burst->Play();
    }
    Utils::soundManager->PlaySound(Sound::ConfettiBurst);
}

void Game_UI::GiveReward_Powerup(Utils::SpecialPowerType type, int count, Vec3 worldPosition, float showAfter)
{
    if (type == Utils::SpecialPowerType::None)
        return;
    Utils::playerSave->AddPowerUps(type, count);
    Utils::soundManager->PlaySound(Sound::GetReward);
    const auto show = [=, this] {
        Utils::objectManager->ShowLargeGetRewardEffect_Item(worldPosition, *Owner().Parent(), type, count);
    };
    if (showAfter > 0)
        StartRoutine(ShowLater(showAfter, show));
    else
        show();
}

void Game_UI::GiveReward_Diamonds(int amount, Utils::DiamondSource source, Vec3 worldPosition, int diamondEffectAmount,
                                  float showAfter)
{
    if (amount <= 0)
        return;
    Utils::AddDiamonds(amount, source, 0);
    const auto show = [=, this] {
        Utils::objectManager->PlayDiamondEffect(*Owner().Parent(), worldPosition + kDiamondShowerOffset,
                                                diamondEffectAmount);
        Utils::objectManager->ShowLargeGetRewardEffect_Diamonds(worldPosition, *Owner().Parent(), amount);
    };
    if (showAfter > 0)
        StartRoutine(ShowLater(showAfter, show));
    else
        show();
    Utils::soundManager->PlaySound(Sound::GetReward);
}

void Game_UI::GiveReward_PowerupFullCelebration(Utils::SpecialPowerType type, int count, std::function<void()> paid)
{
    if (type == Utils::SpecialPowerType::None)
        return;
    StartRoutine(Celebrate(this, [=, this](Vec3 at) {
        GiveReward_Powerup(type, count, at);
        if (paid)
            paid();
    }));
}

void Game_UI::GiveReward_DiamondsFullCelebration(int amount, Utils::DiamondSource source, std::function<void()> paid)
{
    if (amount <= 0)
        return;
    // The prize bursts in the middle of the screen and flies to the diamond counter, which counts it as it lands,
    // rather than be added at once to a counter under the darkening while the prize fades where it is.
    StartRoutine(Celebrate(this, [=, this](Vec3 at) {
        const float backdrop = Background_Blocking_Black->Owner().WorldPosition().z;
        StartRoutine(CounterLift::Lift(Menu_BuyDiamondsButton, backdrop + kCounterOverBackdrop,
                                       kDarkSeconds + kBrightenSeconds));
        Utils::AddDiamonds(amount, source, CollectedItem::kDiamondsSeconds);
        if (paid)
            paid();
        Utils::objectManager->PlayDiamondEffect(*Owner().Parent(), at + kDiamondShowerOffset,
                                                kCelebrationDiamondShower);
        Utils::objectManager->GetCollectedItem()->ActivateAsLargeDiamonds(Menu_BuyDiamondsButton, at, amount);
        Utils::soundManager->PlaySound(Sound::GetReward);
    }));
}

void Game_UI::GiveReward_DecorationFullCelebration(TileDetail detail, TileDetail tutorialDetail, TileDetail nextUnlock)
{
    GiveReward_DecorationFullCelebration(ListOf(detail), tutorialDetail, ListOf(nextUnlock));
}

void Game_UI::GiveReward_DecorationFullCelebration(std::vector<TileDetail> unlocks,
                                                   [[maybe_unused]] TileDetail tutorialDetail,
                                                   [[maybe_unused]] std::vector<TileDetail> nextUnlocks)
{
    if (unlocks.empty() || unlocks.front() == TileDetail::None)
        return;
    ShowConfettiBurst(ConfettiLayer::OverLetterBox);
    Utils::soundManager->PlaySound(Sound::Cheer);
    BuildingSelectScreen->ShowBuildingUnlocks(unlocks, tutorialDetail, nextUnlocks, TutorialMessage::None);
}

void Game_UI::GiveReward_DecorationFullCelebration_WithDelay(TileDetail detail, float delay, TileDetail tutorialDetail,
                                                             TileDetail nextUnlock)
{
    GiveReward_DecorationFullCelebration_WithDelay(ListOf(detail), delay, tutorialDetail, ListOf(nextUnlock));
}

void Game_UI::GiveReward_DecorationFullCelebration_WithDelay(std::vector<TileDetail> unlocks, float delay,
                                                             TileDetail tutorialDetail,
                                                             std::vector<TileDetail> nextUnlocks)
{
    StartRoutine(CelebrateDecorationsLater(this, std::move(unlocks), delay, tutorialDetail, std::move(nextUnlocks)));
}

void Game_UI::OpenDiamondCrate(Vec3 worldPosition, int specialValue)
{
    GameState::GiveCrateDiamonds(*DiamondCountParent, worldPosition,
                                 specialValue >= 1 ? specialValue : OpenOrdinaryCrate());
}

void Game_UI::GiveReward_DiamondsToCounter(int amount, Utils::DiamondSource source, Vec3 worldPosition,
                                           int diamondEffectAmount, float showAfter)
{
    if (amount <= 0)
        return;
    Utils::AddDiamonds(amount, source, showAfter + CollectedItem::kDiamondsSeconds);
    std::erase_if(diamondsToCounter, [](const RoutineHandle& show) { return !show.IsRunning(); });
    diamondsToCounter.push_back(
        StartRoutine(ShowDiamondsToCounter(amount, worldPosition, diamondEffectAmount, showAfter)));
}

void Game_UI::LandDiamondsOnMenuCounter()
{
    for (RoutineHandle& show : diamondsToCounter)
        show.Stop();
    diamondsToCounter.clear();
    CollectedItem::LandUnseen(*Menu_BuyDiamondsButton);
    UpdateDiamondsLabels();
}

bool Game_UI::AreDiamondsComingToMenuCounter() const
{
    return std::ranges::any_of(diamondsToCounter, &RoutineHandle::IsRunning) ||
           CollectedItem::AnyFlyingTo(*Menu_BuyDiamondsButton);
}

Routine Game_UI::ShowDiamondsToCounter(int amount, Vec3 worldPosition, int diamondEffectAmount, float after)
{
    if (after > 0)
        co_await Seconds(after);
    // The burst flies out behind the bars, so that it passes under their counters rather than over them.
    Vec3 burst = worldPosition + kDiamondShowerOffset;
    burst.z = Owner().WorldPosition().z + Depth::kLetterbox + 1;
    Utils::objectManager->PlayDiamondEffect(*Owner().Parent(), burst, diamondEffectAmount);
    Utils::objectManager->GetCollectedItem()->ActivateAsLargeDiamonds(Menu_BuyDiamondsButton, worldPosition, amount);
    Utils::soundManager->PlaySound(Sound::GetReward);
}

void Game_UI::GiveTraderDiamonds(Vec3 worldPosition, int diamonds)
{
    Utils::AddDiamonds(diamonds, Utils::DiamondSource::Trader, CollectedItem::kDiamondsSeconds);
    // The trader's sheet stays up, its darkening over the bars: the counter comes out in front of it, just behind the
    // diamonds, so that the player sees it take them and count them, rather than a dim number change. Once the sheet
    // goes, the counter is back among the bars, and takes a press again.
    StartRoutine(CounterLift::Lift(Menu_BuyDiamondsButton, worldPosition.z + kCounterBehindPayout,
                                   CollectedItem::kDiamondsSeconds + kCounterLandingSeconds, [shop = ShopScreen] {
                                       return !shop->IsTraderOfferActive() || shop->IsTraderOfferClosing();
                                   }));
    Utils::objectManager->GetCollectedItem()->ActivateAsLargeDiamonds(Menu_BuyDiamondsButton, worldPosition, diamonds);
}

void Game_UI::GiveExtraLife()
{
    const bool endless = GameRules::Rules->WinCondition == Utils::WinCondition::None;
    GameState::MaxLives = endless ? kHeartsAfterEndlessContinue : GameState::MaxLives + 1;
    GameState::SetLivesRemaining(1);
    if (endless) {
        GameModeUI->ShowExtraLifeAnimation();
        Utils::objectManager->ShowTextEffect_UpperCenterUI(Localisation::Get("Label/PlusOneLife"));
    }
}

} // namespace Island
