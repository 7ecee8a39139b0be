/*
 * Offers a rewarded video on the game-over screen and pays out what it earns. Showing a button
 * records the offer in VideoAdsOffered and, for event items, in offerIsEventItems;
 * HandleVideoAdWatched goes by the second to pick the matching ending, which floats a bonus up if
 * the video was watched. A watched diamond doubler may lead on to a tripler, while the ending for
 * event items makes no further offer. LogVideoAdOffer reports the last offer from the same two
 * fields and from whether its button is still showing.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/gameover/Motions.h"

namespace Island {
namespace {

using namespace Motions;
using Sound = SoundManager::EffectType;

// The value is also the number of extra helpings the player has once the video is watched:
// EndDiamondOffer adds one to it for the multiple, so 1 shows double and 2 shows triple. Zero
// stands for no offer.
constexpr int kDoubler = 1;
constexpr int kTripler = 2;
/// The share of offers watched says little before this many.
constexpr int kOffersBeforeReporting = 10;

const char* YesOrNo(bool yes)
{
    return yes ? "Yes" : "No";
}

void LogDiamondOffer(const char* offerEvent, bool watched, const char* shareEvent, int offersMade, int percentWatched)
{
    KestruneUtils::LogEvent(offerEvent,
                            {{"Watched", YesOrNo(watched)},
                             {"Diamond_Balance_Group", Utils::GetDiamondBalanceGroup()},
                             {"Last_Level_Played", int{Utils::playerSave->Stat_LastLevelPlayed}},
                             {"Diamonds_Offered", GameState::DiamondsEarnt}},
                            true, true);
    // The test is strict, so the tenth offer still sends no share and the eleventh is the first
    // that does.
    if (offersMade > kOffersBeforeReporting)
        KestruneUtils::LogEvent(shareEvent, "Percentage_Watched", percentWatched, true, true);
}

} // namespace

void GameOverScreen::ShowDoubleDiamondsButton(bool isTriple, float delay)
{
    PlayerSave& save = *Utils::playerSave;
    // From here on AllowTripleDiamondsVideoAd goes by this stage. Both stages share one button, so
    // only the term on its label tells the player which is on offer.
    VideoAdsOffered = isTriple ? kTripler : kDoubler;
    ++(isTriple ? save.Stat_VideoAd_TripleDiamondsOffered : save.Stat_VideoAd_DoubleDiamondsOffered);
    DoubleDiamondsLabel->SetLocalisationTerm(isTriple ? "GameOver/TripleDiamonds" : "GameOver/DoubleDiamonds");
    Softly(PopIn(GameOver_DoubleDiamondsButton, 0.3f)).Delay(delay);
}

void GameOverScreen::ShowDoubleEventItemsButton()
{
    VideoAdsOffered = kDoubler;
    // Both kinds of offer can be at kDoubler, so this flag is what tells them apart when the video
    // ends and when the offer is logged.
    offerIsEventItems = true;
    ++Utils::playerSave->Stat_VideoAd_DoubleEventItemsOffered;
    DoubleEventItemSprite->SetSprite(EventDefinitions::GetActiveEventIconSprite());
    DoubleEventItemsCountLabel->SetText(fmt::format("+{}", Culture::Grouped(Utils::playerSave->EventProgressQueue)));
    DoubleEventItemsLabel->SetLocalisationTerm(EventDefinitions::GetActiveEventGameOverDoublerLocaliseKey());
    Softly(PopIn(GameOver_DoubleEventItemsButton, 0.3f));
}

bool GameOverScreen::AllowTripleDiamondsVideoAd() const
{
    // Only a doubler can lead to a tripler: once the tripler has been offered VideoAdsOffered is
    // 2, and this returns false. The video is asked for afresh, as the answer may have changed
    // since the doubler was offered.
    return VideoAdsOffered == kDoubler && Utils::videoAds->IsRewardedVideoAvailable() && Utils::AllowTripleDiamonds() &&
           GameState::DiamondsEarnt < kTooManyDiamondsToMultiply;
}

void GameOverScreen::HandleVideoAdWatched(bool watched)
{
    GameOver_DoubleDiamondsButton->SetActive(false);
    GameOver_DoubleEventItemsButton->SetActive(false);
    // By the offer and not by the level: a lost event level offers diamonds.
    if (offerIsEventItems)
        EndEventItemOffer(watched);
    else
        EndDiamondOffer(watched);
}

void GameOverScreen::EndDiamondOffer(bool watched)
{
    if (watched) {
        // Each video pays the base amount once more, not the multiple. With 30 earned, the doubler
        // adds 30 and shows 60, then the tripler adds another 30 and shows 90. The total is worked
        // out before ShowDoubleDiamondsButton moves VideoAdsOffered on to 2; after it, the doubler
        // would already show 90.
        ShowBonusDiamondAward(GameState::DiamondsEarnt, Utils::DiamondSource::VideoAd);
        UpdateDiamondsCollectedLabel(GameState::DiamondsEarnt * (VideoAdsOffered + 1), true);
    }
    if (watched && AllowTripleDiamondsVideoAd()) {
        // The count keeps to the middle of the panel while the next offer waits, rather than leave the panel's lower
        // half empty, and makes room again as the offer pops in.
        constexpr float kTriplerDelay = 1;
        constexpr float kAboveOffer = 48;
        Tween::MoveLocalY(DiamondCollectedParent, 0, 0.2f);
        Tween::MoveLocalY(DiamondCollectedParent, kAboveOffer, 0.3f).Delay(kTriplerDelay).Ease(Ease::OutQuad);
        ShowDoubleDiamondsButton(true, kTriplerDelay);
    } else if (watched) {
        Tween::MoveLocalY(DiamondCollectedParent, 0, 0.2f).Delay(0.5f);
    } else {
        // The count comes down to the panel's middle once the word in the doubler's place has gone, not over it.
        DoublerEndedEarly->Say();
        Tween::MoveLocalY(DiamondCollectedParent, 0, 0.2f).Delay(EndedEarlyPlate::kSeconds);
    }
}

void GameOverScreen::EndEventItemOffer(bool watched)
{
    // The award comes first because it doubles the queue, which the count below then reads: with 7
    // items queued, the label says 14. Without the video nothing is added and it says +0, though
    // the panel still fades in.
    if (watched)
        ShowBonusEventItemsAward(Utils::playerSave->EventProgressQueue);
    const std::string count =
        watched ? fmt::format("{}  ", Culture::Grouped(Utils::playerSave->EventProgressQueue)) : "+0  ";
    DoubleEventItemsCollectedLabel->SetText(
        count + Utils::GetTranslation(EventDefinitions::GetActiveEventGameOverLocaliseKey()));
    // The panel comes with the haul, and its words with it: words at full strength on a panel still half clear would
    // float over the burst of items behind it.
    constexpr float kHaulSeconds = 0.3f;
    LeanFade::Fade(DiamondPanelBackground, 0, 1, kHaulSeconds);
    LeanFade::Fade(DoubleEventItemsCollectedLabel, 0, 1, kHaulSeconds);
    Softly(PopIn(DoubleEventItemsCollectedLabel, kHaulSeconds));
}

void GameOverScreen::ShowBonusDiamondAward(int amount, Utils::DiamondSource source)
{
    // Paid before any effect starts, so the diamonds do not depend on the animation running to its
    // end.
    Utils::AddDiamonds(amount, source);
    Utils::objectManager->PlayDiamondEffect(DiamondPanel,
                                            DiamondPanel->WorldPosition() + Vec3(0, -5, kAwardsBehindPanel), amount);
    BonusAwardSprite->SetSprite("icon_diamond");
    Utils::SetLocalY(BonusAwardSprite, 2);
    Utils::SetLocalX(BonusAwardLabel, -25);
    FloatBonusAward(amount, 30);
}

void GameOverScreen::ShowBonusEventItemsAward(int amount)
{
    // The caller passes the queue's own value, copied into amount, so this doubles the queue while
    // FloatBonusAward below still shows only what was added.
    Utils::playerSave->EventProgressQueue += amount;
    SurvivorsRescuedCountLabel->SetActive(false);
    SurvivorsRescuedLabel->SetLocalisationTerm(EventDefinitions::GetActiveEventGameOverDoubledLocaliseKey());
    // With the count hidden, the words have the line to themselves and leave their place beside it
    // for the middle.
    Utils::SetLocalX(SurvivorsRescuedLabel, 0);
    PopIn(SurvivorsRescuedLabel, 0.2f);

    const std::string icon = EventDefinitions::GetActiveEventIconSprite();
    if (EventDefinitions::GetActiveEventType() != EventDefinitions::EventType::None) {
        DoubleEventItemEffect->SetSprites(DoubleEventItemEffect->Settings.Collection, {icon});
        DoubleEventItemEffect->SetActive(true);
        DoubleEventItemEffect->Play();
    }
    BonusAwardSprite->SetSprite(icon);
    Utils::SetLocalY(BonusAwardSprite, 5);
    Utils::SetLocalX(BonusAwardLabel, -35);
    Utils::soundManager->PlaySound(Sound::Cheer_HighPitched);
    FloatBonusAward(amount, 35);
}

void GameOverScreen::FloatBonusAward(int amount, float toY)
{
    Utils::soundManager->PlaySound(Sound::Gold);
    // A second award, as when a tripler follows a doubler, finds both parts faded out and their
    // parent raised by the first, so alpha and height are put back before it floats.
    BonusAwardSprite->SetAlpha(1);
    BonusAwardLabel->SetAlpha(1);
    BonusAwardLabel->SetText(fmt::format("+{}", Culture::Grouped(amount)));
    Utils::SetLocalY(BonusAwardParent, 0);
    PopIn(BonusAwardParent, 0.2f);
    Tween::MoveLocalY(BonusAwardParent, toY, 1.75f);
    StartRoutine(DelayBonusAwardFade(1));
}

Routine GameOverScreen::DelayBonusAwardFade(float delay)
{
    // One second of waiting and 0.75 of fading end together with the 1.75 second rise in
    // FloatBonusAward.
    co_await Seconds(delay);
    LeanFade::Fade(BonusAwardLabel, 1, 0, 0.75f);
    LeanFade::Fade(BonusAwardSprite, 1, 0, 0.75f);
}

void GameOverScreen::UpdateDiamondsCollectedLabel(int amount, bool pulseCount)
{
    DiamondsCollectedCountLabel->SetText(Culture::Grouped(amount));
    DoubleDiamondsCountLabel->SetText(fmt::format("+{}", Culture::Grouped(GameState::DiamondsEarnt)));
    // A longer count needs more room, so the icon moves left and the words right for a second and
    // a third digit. Doubling 45 to 90 keeps the two-digit places, while tripling it to 135 takes
    // the widest pair, which longer numbers share.
    const auto [spriteX, labelX] = amount < 10    ? std::pair(-40, 69)
                                   : amount < 100 ? std::pair(-48, 76)
                                                  : std::pair(-58, 87);
    RepositionDiamondsCollectedLabel(spriteX, -105, labelX, pulseCount);
    if (pulseCount)
        DiamondsCollectedCountLabel->PulseText(1.2f, 0.075f);
}

void GameOverScreen::RepositionDiamondsCollectedLabel(float spriteX, float countX, float labelX, bool animate)
{
    const std::pair<NodeArg, float> places[] = {
        {DiamondSprite, spriteX}, {DiamondsCollectedCountLabel, countX}, {DiamondsCollectedLabel, labelX}};
    for (const auto& [part, x] : places) {
        if (animate)
            Tween::MoveLocalX(part, x, 0.1f);
        else
            Utils::SetLocalX(part, x);
    }
    // The places above keep the diamond, the count and the words apart by their own numbers; the row as a whole is
    // then centred on the panel by what it measures, since the words' width differs from language to language, and
    // the count's from amount to amount.
    const Node& icon = *DiamondSprite->Parent();
    const Node& words = *DiamondsCollectedLabel->Owner().Parent();
    // Works from the places aimed for, not the current ones, since with animate set the parts are
    // still on their way. If the row ran from -70 to 130, its middle would be at 30, and the
    // parent would move to -30 to centre it.
    const float left = icon.LocalPosition().x + spriteX - DiamondSprite->Get<Sprite>()->Size().x / 2;
    const float right = words.LocalPosition().x + labelX + DiamondsCollectedLabel->GetTextWidth();
    const float centre = -(left + right) / 2;
    if (animate)
        Tween::MoveLocalX(DiamondCollectedParent, centre, 0.1f);
    else
        Utils::SetLocalX(DiamondCollectedParent, centre);
}

/// An offer counts as watched once its button has gone.
void GameOverScreen::LogVideoAdOffer()
{
    // The value is taken and cleared in one step, so a second call logs nothing unless a new offer
    // has been made.
    const int offered = std::exchange(VideoAdsOffered, 0);
    if (offered == 0)
        return;
    if (offerIsEventItems)
        return KestruneUtils::LogEvent("Video_Ad_Offered_EventDoubler", "Watched",
                                       YesOrNo(!GameOver_DoubleEventItemsButton->ActiveSelf()), true, true);

    const PlayerSave& save = *Utils::playerSave;
    const bool watchedLast = !GameOver_DoubleDiamondsButton->ActiveSelf();
    // A tripler follows only a watched doubler, so reaching it settles the doubler as watched, and
    // the shared button speaks for the last offer alone. A tripler left untouched logs the doubler
    // as watched and itself as not.
    LogDiamondOffer("Video_Ad_Offered_Doubler", watchedLast || offered == kTripler, "Video_Ad_Doubler_Percentage",
                    save.Stat_VideoAd_DoubleDiamondsOffered, save.Stat_DoubleDiamondsPercent());
    if (offered == kTripler)
        LogDiamondOffer("Video_Ad_Offered_Tripler", watchedLast, "Video_Ad_Tripler_Percentage",
                        save.Stat_VideoAd_TripleDiamondsOffered, save.Stat_TripleDiamondsPercent());
}

} // namespace Island
