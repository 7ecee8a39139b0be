#include "survivors/collection/VIPCollectedScreen.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/Button.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Overlaps.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/WorldScreen.h"
#include "shell/Game_UI.h"
#include "survivors/VIPQueries.h"
#include "survivors/collection/CollectionScreen.h"
#include "survivors/collection/VIPCard.h"

namespace Island {
namespace {

constexpr float kBackdropAlpha = 0.5f;
constexpr float kTitleY = 130;
constexpr float kCardY = 50;
constexpr float kButtonHiddenY = -650;
constexpr float kButtonY = -220;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingRise = 15;
/// The dim that stays while the card flies, so that the card crosses a darkened island and bar into the one button
/// that is lit; it lifts once the card is in.
constexpr float kFlightBackdropAlpha = kBackdropAlpha / 2;
constexpr float kDimLiftSeconds = 0.1f;
/// How far in front of the dim the VIPs button stands while the card flies into it, behind the card and its rays.
constexpr float kDestinationInFront = 0.01f;

} // namespace

void VIPCollectedScreen::LiftDestination()
{
    Node& destination = *VIPCardDestination;
    if (!liftedFrom)
        liftedFrom = destination.LocalPosition().z;
    Utils::SetWorldZ(destination, BlockingBackground->Owner().WorldPosition().z - kDestinationInFront);
    // It stands in front of the dim's blocker, but no press may reach it before the pop-up has gone.
    if (const Ref<BoxCollider> collider = destination.Get<BoxCollider>())
        collider->SetEnabled(false);
    ui::MayLandOn(VIPCard->Owner().Parent(), destination);
}

void VIPCollectedScreen::PutBackDestination()
{
    if (!liftedFrom || !VIPCardDestination)
        return;
    Node& destination = *VIPCardDestination;
    Utils::SetLocalZ(destination, *std::exchange(liftedFrom, std::nullopt));
    if (const Ref<BoxCollider> collider = destination.Get<BoxCollider>())
        collider->SetEnabled(true);
    ui::MayCoverNoMore(VIPCard->Owner().Parent(), ui::kLandsOnItsCounter);
}

void VIPCollectedScreen::StopAnimations()
{
    flight.Stop();
    PutBackDestination();
    for (const NodeArg part :
         std::initializer_list<NodeArg>{BlockingBackground, Title, VIPCard, OKButton, OKButtonText}) {
        Tween::Cancel(part);
        LeanFade::RemoveAllFadesForGameObject(part);
    }
}

void VIPCollectedScreen::Show(const SurvivorDefinition& definition)
{
    StopAnimations();
    SetActive(true);
    VIPCard->Setup(definition.SurvivorType, definition.Variation, Utils::HasAllVIPVariations(definition.SurvivorType));

    BlockingBackground->SetActive(true);
    LeanFade::Fade(BlockingBackground, 0, kBackdropAlpha, 0.2f);
    // The dim covers the whole screen, with no seams at the letterbox's edges.
    Utils::Device->FadeLetterBox(0, 0.2f);

    Title->SetAlpha(1);
    Utils::SetLocalXY(Title, 0, 0);
    Title->Owner().SetLocalScale(0);
    Tween::Scale(Title, 1, 0.4f).Ease(Ease::OutBack);
    Tween::MoveLocalY(Title, kTitleY, 0.4f).Ease(Ease::OutBack).Delay(0.8f);

    VIPCard->Owner().SetLocalPosition({0, kCardY, 0});
    VIPCard->Owner().SetLocalScale(0);
    Tween::Scale(VIPCard, 1, 0.5f).Ease(Ease::OutBack).Delay(1);

    OKButton->SetAlpha(1);
    OKButtonText->SetAlpha(1);
    OKButton->Owner().Get<Button>()->SetEnabled(true);
    Utils::SetLocalY(OKButton, kButtonHiddenY);
    Tween::MoveLocalY(OKButton, kButtonY, 0.3f).Ease(Ease::OutBack).Delay(1.5f);
}

void VIPCollectedScreen::Hide(bool animate)
{
    if (!animate) {
        StopAnimations();
        Utils::Device->FadeLetterBox(1, 0);
        return SetActive(false);
    }

    OKButton->Owner().Get<Button>()->SetEnabled(false);
    for (const FadeTarget& part : {FadeTarget(OKButton), FadeTarget(OKButtonText), FadeTarget(Title)})
        LeanFade::Fade(part, 1, 0, 0.2f);
    LeanFade::Fade(BlockingBackground, kBackdropAlpha, kFlightBackdropAlpha, 0.2f);
    flight = StartRoutine(FlyCardToCollection());
}

Routine VIPCollectedScreen::FlyCardToCollection()
{
    co_await Seconds(0.5f);
    Utils::worldScreen->CheckForCompletedVIPBuilding(VIPCard->SurvivorType());

    LiftDestination();
    // The card stays in front of the dim and the button all the way in.
    const Vec3 landing{Vec2(VIPCardDestination->WorldPosition()) + Vec2(0, kLandingRise),
                       VIPCard->Owner().WorldPosition().z};
    Tween::Scale(VIPCard, 0, kFlightSeconds).Ease(Ease::InBack).Overshoot(1.5f);
    Tween::Move(VIPCard, landing, kFlightSeconds);
    Tween::MoveY(VIPCard, landing.y, kFlightSeconds).Ease(Ease::InQuad);
    Tween::Scale(VIPCardDestination, 1.1f, 0.1f).Ease(Ease::InOutCubic).Delay(0.45f);
    Tween::Scale(VIPCardDestination, 1, 0.1f).Ease(Ease::InOutCubic).Delay(0.55f);

    co_await Seconds(0.45f);
    Utils::gameUI->CollectionScreen->ShowNotificationBadge(true, true);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Thud);
    LeanFade::Fade(BlockingBackground, kFlightBackdropAlpha, 0, kDimLiftSeconds);
    Utils::Device->FadeLetterBox(1, kDimLiftSeconds);
    co_await Seconds(0.1f);
    PutBackDestination();
    BlockingBackground->SetActive(false);
    SetActive(false);
}

} // namespace Island
