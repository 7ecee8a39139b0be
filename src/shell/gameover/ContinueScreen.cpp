/*
 * Runs the screen that offers to continue a lost level for diamonds. Show places the parts below
 * the screen's edge, fills in what is at stake, and after a delay slides the panel and the two
 * buttons in one after another; Hide sends them back in reverse order. Both work from the same
 * list of parts and places, so the two movements stay in step. The buttons can be pressed only
 * between the end of Show and the start of Hide, and _leaving keeps a second Hide from starting
 * the slide again.
 */
#include "shell/gameover/ContinueScreen.h"

#include "engine/input/Button.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "shell/Game_UI.h"
#include "shell/gameover/Motions.h"
#include "shell/gameover/Person_LargeUI.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "survivors/VIPTextEffect.h"

#include <ranges>

namespace Island {

namespace {

constexpr float kSlideSeconds = 0.5f;
/// Going, the parts slide back down the way they came, the last to come in first.
constexpr float kSlideOutSeconds = 0.3f;
constexpr float kSlideOutStagger = 0.05f;

/// Where a part rests, and where it waits below the screen's lower edge (lower still by a tall screen's extra height).
struct Place {
    float Rest;
    // Relative to a display without extra height: if ExtraDisplayHeight is 100, the panel waits at
    // -100 - 913 = -1013.
    float Waiting;
};
/// The panel waits low enough for its title, over the taller well of a VIP at risk, to be out of sight too.
constexpr Place kPanelPlace{52, -913};
constexpr Place kContinuePlace{-112, -584};
constexpr Place kEndPlace{-228, -700};

/// In the order that they come in.
std::array<std::pair<NodeArg, Place>, 3> Parts(const ContinueScreen& screen)
{
    return {{{screen.ContinuePanel, kPanelPlace},
             {screen.ContinueScreen_ContinueButton, kContinuePlace},
             {screen.ContinueScreen_EndButton, kEndPlace}}};
}

} // namespace

Routine ContinueScreen::Show(float delay)
{
    StopAllRoutines();
    // StopAllRoutines may have cut off a SlideOut before it could clear this. Left set, it would
    // make the next Hide return without sliding out.
    _leaving = false;
    Utils::soundManager->DampenMusic();
    const float below = -Utils::Device->ExtraDisplayHeight;
    for (const auto& [part, place] : Parts(*this)) {
        // A slide left over from the last time would otherwise go on moving the part away from its
        // waiting place.
        Tween::Cancel(part);
        Utils::SetLocalY(part, below + place.Waiting);
    }
    EnableButtons(false);
    ShowWhatIsAtStake();
    co_await Seconds(delay);

    Utils::gameUI->DeselectAllGameUI(false, true);
    SetActive(true);
    ContinueCostLabel->SetText(Culture::Grouped(GameState::GetContinueCost()));
    Motions::SlideIn(ContinuePanel, kPanelPlace.Rest, kSlideSeconds);
    co_await Seconds(0.2f);
    Motions::SlideIn(ContinueScreen_ContinueButton, kContinuePlace.Rest, kSlideSeconds);
    co_await Seconds(0.2f);
    Motions::SlideIn(ContinueScreen_EndButton, kEndPlace.Rest, kSlideSeconds);
    // After the delay the parts start at 0, 0.2 and 0.4 seconds and take 0.5 each. The buttons
    // come on at 0.7, when the continue button has just come to rest and the end button still has
    // 0.2 to go.
    co_await Seconds(0.3f);
    EnableButtons(true);
}

void ContinueScreen::Hide()
{
    for (const Ref<VIPTextEffect>& effect : VIPTextEffects)
        effect->Hide();
    // Done before the early return, so that the buttons are off whatever state the screen is in.
    EnableButtons(false);
    if (_leaving || !Owner().ActiveInHierarchy())
        return;
    _leaving = true;
    // Stops a Show that is still bringing parts in and would later enable the buttons. It must
    // come before StartRoutine, or it would stop the new SlideOut too.
    StopAllRoutines();
    StartRoutine(SlideOut());
}

Routine ContinueScreen::SlideOut()
{
    const float below = -Utils::Device->ExtraDisplayHeight;
    float stagger = 0;
    for (const auto& [part, place] : Parts(*this) | std::views::reverse) {
        Tween::Cancel(part);
        Tween::MoveLocalY(part, below + place.Waiting, kSlideOutSeconds).Ease(Ease::InBack).Delay(stagger);
        stagger += kSlideOutStagger;
    }
    // The parts start at 0, 0.05 and 0.1, so the last one arrives at 0.4. By now stagger is 0.15,
    // and the wait of 0.45 outlasts it before the screen is switched off.
    co_await Seconds(kSlideOutSeconds + stagger);
    _leaving = false;
    SetActive(false);
}

void ContinueScreen::ShowWhatIsAtStake()
{
    // The first rule that fits decides: a pirate level shows the extra life even if its mode is
    // Time, because the mode is looked at for time or turns only after that.
    const auto [reason, gift] = [this]() -> std::pair<const char*, Ref<Node>> {
        const Utils::GameMode mode = GameRules::Rules->GameMode;
        if (mode == Utils::GameMode::Lives)
            return {"GameOver/SurvivorLost", ExtraTurns};
        if (GameRules::IsPirateLevel())
            return {"GameOver/SurvivorLost", ExtraLife};
        return mode == Utils::GameMode::Time ? std::pair("GameOver/OutOfTime", ExtraTime)
                                             : std::pair("GameOver/OutOfTurns", ExtraTurns);
    }();
    GameOverReasonLabel->SetLocalisationTerm(reason);

    const auto vip = Utils::gameUI->RescueSurvivorsCounter->GetRescuedVIPDefinition();
    const bool vipAtRisk = vip && !GameRules::IsTouristLevel();
    FitPanel(vipAtRisk);
    // Leaves one picture on. A VIP at risk replaces the gift with the warning, while the reason
    // above stays the same.
    for (const Ref<Node>& picture : {ExtraLife, ExtraTurns, ExtraTime, VIPWarning})
        picture->SetActive(picture == (vipAtRisk ? VIPWarning : gift));
    if (vipAtRisk) {
        VIP->Activate(*vip, *VIP->Owner().Parent(), {0, -32, -0.02f}, {});
        VIPTextEffect::ShowInTurn(VIPTextEffects, 40);
    }
}

void ContinueScreen::EnableButtons(bool enabled)
{
    ContinueScreen_ContinueButton->SetEnabled(enabled);
    ContinueScreen_EndButton->SetEnabled(enabled);
}

} // namespace Island
