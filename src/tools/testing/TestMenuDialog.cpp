/*
 * Works the tabs and the level picker of a test dialog. Awake subscribes to the buttons in Tabs
 * and Steps, so both must be filled before it runs; a press is then matched to its entry by the
 * button's address, and leads to ShowPage or SetLevelNumber.
 */
#include "tools/testing/TestMenuDialog.h"

#include "engine/input/Button.h"
#include "foundation/Utils.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {

void TestMenuDialog::Awake()
{
    for (const Tab& tab : Tabs)
        tab.Button->Button->Clicked.Subscribe(this, &TestMenuDialog::TabPressed);
    for (const Step& step : Steps)
        step.Button->Clicked.Subscribe(this, &TestMenuDialog::StepPressed);
    ShowPage(0);
    SetLevelNumber(_levelNumber);
}

void TestMenuDialog::ShowPage(std::size_t index)
{
    // An index past the end shows the last page. At least one tab is needed, since the size is
    // unsigned and 0 - 1 would wrap round.
    _page = std::min(index, Tabs.size() - 1);
    for (std::size_t i = 0; i < Tabs.size(); ++i) {
        Tabs[i].Page->SetActive(i == _page);
        Tabs[i].Button->SetTone(i == _page ? ui::Tone::Orange : ui::Tone::Blue);
    }
}

void TestMenuDialog::SetLevelNumber(int number)
{
    // From level 5, a step of -10 gives -5, which becomes 1. The label and both button names
    // follow the clamped number.
    _levelNumber = std::clamp(number, 1, Utils::LEVEL_CAP);
    if (LevelLabel)
        LevelLabel->SetText(std::to_string(_levelNumber));
    if (PlayButton)
        PlayButton->SetName(fmt::format("TestLevel_{}", _levelNumber));
    if (PlayWithVIPButton)
        PlayWithVIPButton->SetName(fmt::format("TestLevel_{}_VIP", _levelNumber));
}

void TestMenuDialog::TabPressed(Engine::Button& button)
{
    const auto tab = std::ranges::find_if(Tabs, [&](const Tab& t) { return t.Button->Button.Get() == &button; });
    if (tab == Tabs.end())
        return;
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    ShowPage(static_cast<std::size_t>(tab - Tabs.begin()));
}

void TestMenuDialog::StepPressed(Engine::Button& button)
{
    const auto step = std::ranges::find_if(Steps, [&](const Step& s) { return s.Button.Get() == &button; });
    if (step == Steps.end())
        return;
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    SetLevelNumber(_levelNumber + step->By);
}

} // namespace Island
