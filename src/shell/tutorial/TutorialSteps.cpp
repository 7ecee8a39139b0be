#include "shell/tutorial/TutorialSteps.h"

#include "engine/text/Localisation.h"
#include "foundation/Prelude.h"

namespace Island {
namespace {

using enum TutorialMessage;

// TODO(tutorial): the steps of the scripted boards, the power-ups and the island.
constexpr TutorialStep kSteps[] = {
    {FirstAppear_Mines1, 0, FirstAppear_Mines2},
    {FirstAppear_Mines2, 0.5f},
    {FirstAppear_VIP1, 0, FirstAppear_VIP2},
    {FirstAppear_VIP2, 0.5f},
    {SurvivorInNeed_Land1, 0, SurvivorInNeed_Land2},
    {SurvivorInNeed_Land2, 0.5f},
    {SurvivorInNeed_Shelter1, 0, SurvivorInNeed_Shelter2},
    {SurvivorInNeed_Shelter2, 0.5f},
    {NewMode_Search1, 0, NewMode_Search2},
    {NewMode_Search2, 0.5f},
    {NewMode_Whirlpool},
    {NewMode_Pirates1, 0, NewMode_Pirates2},
    {NewMode_Pirates2, 0.5f},
    {NewMode_DefeatPirates1, 0, NewMode_DefeatPirates2},
    {NewMode_DefeatPirates2, 0.5f},
    {NewMode_Volcano1, 0, NewMode_Volcano2},
    {NewMode_Volcano2, 0.5f, NewMode_Volcano3},
    {NewMode_Volcano3, 0.5f, NewMode_Volcano4},
    {NewMode_Volcano4, 0.5f},
    {NewMode_IceFloat1, 0, NewMode_IceFloat2},
    {NewMode_IceFloat2, 0.5f},
    {NewMode_TimeAttack},
    {NewMode_Tourists1, 0, NewMode_Tourists2},
    {NewMode_Tourists2, 0.5f, NewMode_Tourists3},
    {NewMode_Tourists3, 0.5f},
    {NewMode_Mountains1, 0, NewMode_Mountains2},
    {NewMode_Mountains2, 0.5f},
    {NewMode_Whales1, 0, NewMode_Whales2},
    {NewMode_Whales2, 0.5f},
    {NewMode_Turtles1, 0, NewMode_Turtles2},
    {NewMode_Turtles2, 0.5f},
    {NewMode_Orcas1, 0, NewMode_Orcas2},
    {NewMode_Orcas2, 0.5f},
};

} // namespace

const TutorialStep* FindTutorialStep(TutorialMessage message)
{
    const auto* found = std::ranges::find(kSteps, message, &TutorialStep::Message);
    return found == std::end(kSteps) ? nullptr : found;
}

std::vector<std::string> GetMessageText(TutorialMessage message)
{
    const std::string term = "Tutorial/" + EnumName(message);
    if (Localisation::HasTerm(term))
        return {Localisation::Get(term)};
    std::vector<std::string> texts;
    for (char ending = 'A'; ending <= 'D' && Localisation::HasTerm(term + ending); ++ending)
        texts.push_back(Localisation::Get(term + ending));
    return texts;
}

} // namespace Island
