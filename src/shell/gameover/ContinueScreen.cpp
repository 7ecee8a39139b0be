#include "shell/gameover/ContinueScreen.h"

#include "engine/input/Button.h"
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

namespace Island {

Routine ContinueScreen::Show(float delay)
{
    constexpr float kSlideSeconds = 0.5f;
    Utils::soundManager->DampenMusic();
    const float below = -Utils::Device->ExtraDisplayHeight;
    Utils::SetLocalY(ContinuePanel, below - 713);
    Utils::SetLocalY(ContinueScreen_ContinueButton, below - 584);
    Utils::SetLocalY(ContinueScreen_EndButton, below - 700);
    EnableButtons(false);
    ShowWhatIsAtStake();
    co_await Seconds(delay);

    Utils::gameUI->DeselectAllGameUI(false, true);
    SetActive(true);
    ContinueCostLabel->SetText(Culture::Grouped(GameState::GetContinueCost()));
    Motions::SlideIn(ContinuePanel, 52, kSlideSeconds);
    co_await Seconds(0.2f);
    Motions::SlideIn(ContinueScreen_ContinueButton, -112, kSlideSeconds);
    co_await Seconds(0.2f);
    Motions::SlideIn(ContinueScreen_EndButton, -228, kSlideSeconds);
    co_await Seconds(0.3f);
    EnableButtons(true);
}

void ContinueScreen::Hide()
{
    for (const Ref<VIPTextEffect>& effect : VIPTextEffects)
        effect->Hide();
    SetActive(false);
}

void ContinueScreen::ShowWhatIsAtStake()
{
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
