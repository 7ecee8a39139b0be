/*
 * Moves a pooled figure to the place its holder asks for. Activate clears the movement,
 * SetNewEndPosition sets the target, and UpdateGameUIAnimation advances moveCounter from 0 to 1
 * over half a second.
 */
#include "shell/hud/Person_UI.h"

#include "foundation/animation/Mathfx.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"

namespace Island {
namespace {

constexpr float kFigureScale = 1.25f;
constexpr float kFlashSpeed = 2;
constexpr float kMoveSeconds = 0.5f;
constexpr float kSamePlace = 0.00001f;

} // namespace

Ref<Person_UI> ObjectManager::GetUIPerson()
{
    return MC_PersonUI.GetAvailable().Get<Person_UI>();
}

void Person_UI::Activate(const SurvivorDefinition& definition, Node& parent, bool animate)
{
    Definition = definition;
    Animate = animate;
    // Without this a reused figure would glide in from its last holder's place.
    Reset();
    Owner().SetParent(parent, Keep::LocalPlacement);
    Person->Setup(Definition, false, false);
    Person->SetScale(kFigureScale);
    Person->ShowWhiteFlash(kFlashSpeed);
    SetActive(true);
}

void Person_UI::Reset()
{
    moveCounter = 0;
    initialPositionSet = false;
}

void Person_UI::SetNewEndPosition(Vec3 endPosition)
{
    if (!initialPositionSet) {
        StartPosition = EndPosition = endPosition;
        Owner().SetLocalPosition(endPosition);
        moveCounter = 0;
        // Repeating a target is harmless: after a glide StartPosition equals it, so nothing
        // restarts.
        initialPositionSet = true;
    } else if (glm::distance(endPosition, StartPosition) >= kSamePlace) {
        EndPosition = endPosition;
        if (moveCounter >= 1)
            moveCounter = 0;
    }
}

void Person_UI::UpdateGameUIAnimation()
{
    if (!Animate || moveCounter >= 1)
        return;
    moveCounter = std::min(1.0f, moveCounter + Time::Delta() / kMoveSeconds);
    // With both ends equal, the last step lands exactly on the target.
    if (moveCounter >= 1)
        StartPosition = EndPosition;
    Owner().SetLocalPosition(Mathfx::EaseEndVector(StartPosition, EndPosition, moveCounter));
}

} // namespace Island
