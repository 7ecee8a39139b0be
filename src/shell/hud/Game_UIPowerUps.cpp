/*
 * Lays out the power-up cards and handles taking one up and putting it down. SetupSpecialButtons
 * gives each card its kind and spreads the visible ones evenly about the middle. A tap goes
 * through SelectSpecialPowerButton, which may refuse it for a tutorial, open the shop, put the
 * card down or select it. SelectedSpecialPower is the shared state: DescribeOnceGuideHasGone
 * watches it, so that putting the card down also calls off a description still waiting to appear.
 */
#include "engine/scene/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/LessonHands.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/hud/SpecialPowerDescription.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"

namespace Island {
namespace {

using Kind = Utils::SpecialPowerType;

constexpr float kSpacingOfThree = 125;
constexpr float kSpacingOfTwo = 150;
constexpr float kRearrangeSeconds = 0.25f;
/// In front of the tutorial's backdrop.
constexpr float kForwardDepth = -17;
constexpr float kTargetHandDelay = 0.5f;

const LessonHands::PowerUse* CurrentLesson()
{
    // Null when the current tutorial teaches no power-up, which the callers take to mean that no
    // lesson is running.
    return LessonHands::FindPowerUse(GameState::CurrentTutorial());
}

bool TutorialLetsThrough(const SpecialPowerButton& card)
{
    // While a lesson that counts uses is running, just the taught card may be taken, once, before
    // its first use. Otherwise taps pass whenever the tutorial's guide is not visible.
    if (const LessonHands::PowerUse* lesson = CurrentLesson(); lesson && lesson->Uses) {
        return !GameState::blockSpecialPowerButton && *lesson->Uses == 0 && card.SpecialPowerType == lesson->Taught &&
               !card.Selected();
    }
    return !Utils::tutorialScreen->guideIsVisible;
}

bool MustBeBoughtFirst(Kind type)
{
    if (Utils::SUBSCRIPTION_MODE)
        return false;
    // ForceBuyPowerUp sends the player to the shop whatever they own. Without it, that takes a
    // type the save allows and a count below 1.
    return GameState::ForceBuyPowerUp ||
           (Utils::playerSave->AllowPowerUp(type) && Utils::playerSave->GetPowerUpCount(type) < 1);
}

/// Rockets where there are things to break, and otherwise the magnet.
Kind ThirdPowerUp()
{
    using enum Utils::WinCondition;
    constexpr std::array kRocketObjectives{AllFloatingSurvivorsRescued, SurvivePirates, CollectClues, DefeatPirates,
                                           EndlessCrates};
    return std::ranges::count(kRocketObjectives, GameRules::Rules->WinCondition) > 0 ? Kind::Rocket : Kind::Magnet;
}

} // namespace

void Game_UI::SetupSpecialButtons(bool animate)
{
    struct Slot {
        Ref<SpecialPowerButton> Card;
        bool Slides;
    };

    // The order matches SpecialPowerButtons, which must hold at least this many cards.
    const std::array kinds{Kind::Dynamite, Kind::Shuffle, ThirdPowerUp()};
    std::vector<Slot> slots;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const Ref<SpecialPowerButton> card = SpecialPowerButtons[i];
        // Read before Setup, which can change whether the card is shown. A card that was hidden
        // has no old place to slide from, so it is put straight into its new one.
        const bool wasShown = card->IsActive();
        card->Setup(kinds[i]);
        if (card->IsActive())
            slots.push_back({card, animate && wasShown});
    }
    // Setting a card up has deselected it.
    DeselectSpecialPowerButtons(false);

    const float step = slots.size() == kinds.size() ? kSpacingOfThree : kSpacingOfTwo;
    // Centres the row on 0: three cards stand at -125, 0 and 125, two at -75 and 75, and one at 0.
    float x = -step * (std::ssize(slots) - 1) / 2;
    std::vector<std::pair<Kind, float>> bubbles;
    for (const auto& [card, slides] : slots) {
        if (slides)
            Tween::MoveLocalX(card, x, kRearrangeSeconds).Ease(Ease::OutQuad);
        else
            Utils::SetLocalX(card, x);
        // Takes the place where the card will come to rest, not where it is during the slide.
        bubbles.emplace_back(card->SpecialPowerType, x);
        x += step;
    }
    SpecialPowerDescription->ReserveRoom(bubbles);
}

void Game_UI::SelectSpecialPowerButton(SpecialPowerButton& card)
{
    if (!TutorialLetsThrough(card))
        return;
    UpdateSpecialButtonsZ(false);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);

    // Read before everything is deselected, since a second tap on a selected card is meant to put
    // it down, not select it again.
    const bool wasSelected = card.Selected();
    DeselectAllGameUI(true, false);
    // The card stays unselected while the shop is offered.
    if (MustBeBoughtFirst(card.SpecialPowerType)) {
        BuyPowerUpScreen->Show(card.SpecialPowerType, true, nullptr);
        return;
    }

    const LessonHands::PowerUse* lesson = CurrentLesson();
    // In a lesson the hand returns to the card, to show that it has to be taken again.
    if (wasSelected) {
        if (lesson)
            Utils::tutorialScreen->ShowTutorialTapHand_UI(card.Owner(), 0, 0, true);
        return;
    }

    card.SetSelected(true);
    SelectedSpecialPower = card;
    if (!lesson) {
        SpecialPowerDescription->Show(card.SpecialPowerType, card.Owner().LocalPosition().x);
        return;
    }
    // The hand moves from the card to the tile where the lesson wants the power used. The
    // description waits until the guide box has gone.
    Utils::tutorialScreen->CloseAllTutorials(true);
    Utils::tutorialScreen->ShowTutorialTapHand_Game(lesson->Target.X, lesson->Target.Y, kTargetHandDelay);
    StartRoutine(DescribeOnceGuideHasGone(card));
}

Routine Game_UI::DescribeOnceGuideHasGone(Ref<SpecialPowerButton> card)
{
    const auto guideHasGone = [] { return !Utils::tutorialScreen->GuideBox->ActiveSelf(); };
    // Also stops waiting when another card or none is selected, so the routine does not linger for
    // a card that was put down.
    co_await Until([&] { return guideHasGone() || SelectedSpecialPower != card; });
    // Checked again because the wait may have ended through a change of selection rather than the
    // guide's going.
    if (SelectedSpecialPower == card)
        SpecialPowerDescription->Show(card->SpecialPowerType, card->Owner().LocalPosition().x);
}

void Game_UI::DeselectSpecialPowerButtons(bool playSound)
{
    // Cleared even if no card turns out to be selected, which also ends a waiting
    // DescribeOnceGuideHasGone without a description.
    SelectedSpecialPower = nullptr;
    for (const Ref<SpecialPowerButton>& card : SpecialPowerButtons) {
        // The sound and the tutorial's hand below are just for a card that was really put down.
        if (!card->Selected())
            continue;
        card->SetSelected(false);
        if (playSound)
            Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
        // Put down before its lesson used it (the options opened, say), the card is what the player must take
        // again: the hand goes back to it rather than stay on a tile where a tap now does nothing.
        if (const LessonHands::PowerUse* lesson = CurrentLesson();
            lesson && lesson->Uses && *lesson->Uses == 0 && card->SpecialPowerType == lesson->Taught)
            Utils::tutorialScreen->ShowTutorialTapHand_UI(card->Owner(), 0, 0, true);
    }
    SpecialPowerDescription->Hide();
}

void Game_UI::RefreshPowerUpButtons()
{
    for (const Ref<SpecialPowerButton>& card : SpecialPowerButtons)
        card->Refresh();
}

Ref<Node> Game_UI::GetSpecialPowerTransform(Kind type) const
{
    for (const Ref<SpecialPowerButton>& card : SpecialPowerButtons) {
        if (card->SpecialPowerType == type)
            return card->Owner();
    }
    // Happens when no card has that type, as for a rocket while the third card is the magnet, so
    // callers must expect null.
    return nullptr;
}

void Game_UI::UpdateSpecialButtonsZ(bool bringForward)
{
    // Moves the cards' shared parent, so their order in depth among themselves stays the same.
    Utils::SetLocalZ(SpecialButtonsParent, bringForward ? kForwardDepth : 0);
}

} // namespace Island
