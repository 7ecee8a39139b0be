/*
 * Fades are entries in one list on a single manager node, which is made on first use. Fade applies
 * the starting alpha and appends an entry; Update then advances each entry, removes those that are
 * over and carries out their end action. Cancelling only marks an entry, and the next Update drops
 * it without its end action.
 */
#include "foundation/animation/LeanFade.h"

#include "engine/scene/Scene.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/widgets/OutlinedText.h"

namespace Island {
namespace {

using ActionOnEnd = LeanFade::ActionOnEnd;

Ref<LeanFade> manager;

} // namespace

/// One running fade.
class LeanFadeObject {
public:
    ActionOnEnd UpdateFade()
    {
        if (cancelled || !Target.GetBaseGameObject())
            return ActionOnEnd::Cancelled;
        // A duration of zero or less finishes on the first update instead of dividing by it. With
        // 0.5 seconds, a frame of 0.1 adds 0.2.
        Counter += Duration > 0 ? Time::Delta() / Duration : 1;
        if (flashWhite)
            UpdateWhiteFlash();
        Counter = std::min(Counter, 1.0f);
        UpdateAlpha();
        return Counter < 1 ? ActionOnEnd::Continue : EndAction;
    }

    void UpdateAlpha() const
    {
        const float progress = useCurvedFade ? Mathfx::EaseInAndOut(0, 1, Counter) : Counter;
        const float alpha = Mathfx::Lerp(StartAlpha, EndAlpha, progress);
        if (FadesInOrOut())
            Target.SetFadingAlpha(alpha);
        else
            Target.SetAlpha(alpha);
    }

    /// Between shown and gone, where a label's outline would show through its half-faded letters.
    bool FadesInOrOut() const
    {
        // A fade from 1 to 0 counts, while one from 1 to 0.5 is a plain change of alpha.
        const auto whole = [](float alpha) { return alpha == 0 || alpha == 1; };
        return whole(StartAlpha) && whole(EndAlpha);
    }

    // Whiteness peaks halfway: 0.5 at Counter 0.25, 1 at 0.5 and 0.5 again at 0.75.
    void UpdateWhiteFlash() const { Target.SetFlash(1 - std::abs(2 * Counter - 1)); }

    // Fade fills these by position, down to useCurvedFade, so their order must match its
    // initialiser.
    FadeTarget Target;
    float StartAlpha;
    float EndAlpha;
    float Duration;
    ActionOnEnd EndAction;
    bool flashWhite;
    bool useCurvedFade;
    float Counter = 0;
    bool cancelled = false;
};

FadeTarget::FadeTarget(OutlinedText* text) : _outlinedText(text) {}

Node* FadeTarget::GetBaseGameObject() const
{
    if (_drawable)
        return &_drawable->Owner();
    return _outlinedText ? &_outlinedText->Owner() : nullptr;
}

void FadeTarget::SetAlpha(float alpha) const
{
    if (_drawable)
        _drawable->SetAlpha(alpha);
    else if (_outlinedText)
        _outlinedText->SetAlpha(alpha);
}

void FadeTarget::SetFadingAlpha(float alpha) const
{
    if (_outlinedText)
        _outlinedText->SetFadingAlpha(alpha);
    else
        SetAlpha(alpha);
}

void FadeTarget::SetFlash(float whiteness) const
{
    if (_drawable)
        _drawable->SetColor(Color::Grey(whiteness, _drawable->Alpha()));
}

LeanFade::LeanFade() = default;
// Defined here, where LeanFadeObject is complete, because destroying the vector needs the full
// type.
LeanFade::~LeanFade() = default;

LeanFade& LeanFade::Manager()
{
    if (!manager) {
        Node& node = Scene::Root().AddChild("~LeanFade");
        Scene::KeepAcrossLoads(node);
        manager = node.Add<LeanFade>();
    }
    return *manager;
}

void LeanFade::Fade(FadeTarget fadeObject, float startAlpha, float endAlpha, float time, ActionOnEnd endAction,
                    bool flashWhite, bool curvedFade)
{
    const LeanFadeObject fade{fadeObject, startAlpha, endAlpha, time, endAction, flashWhite, curvedFade};
    fade.UpdateAlpha();
    Manager().activeFades.push_back(fade);
}

Routine LeanFade::FadeWithDelay(FadeTarget fadeObject, float startAlpha, float endAlpha, float time, float delay,
                                ActionOnEnd endAction, bool flashWhite, bool curvedFade)
{
    // Until the wait is over there is no entry in the list, so RemoveAllFadesForGameObject can't
    // cancel this fade.
    co_await Seconds(delay);
    Fade(fadeObject, startAlpha, endAlpha, time, endAction, flashWhite, curvedFade);
}

void LeanFade::RemoveAllFadesForGameObject(NodeArg go)
{
    if (!manager)
        return;
    // Marking instead of erasing keeps the indices valid if this is called while Update is walking
    // the list.
    for (LeanFadeObject& fade : manager->activeFades)
        fade.cancelled |= fade.Target.GetBaseGameObject() == &*go;
}

void LeanFade::Update()
{
    // By index, because what an end action sets off may start more fades.
    for (auto i = std::ssize(activeFades) - 1; i >= 0; --i) {
        // Going from newest to oldest lets the older of two fades on one target write last.
        const ActionOnEnd action = activeFades[i].UpdateFade();
        if (action == ActionOnEnd::Continue)
            continue;
        // Fetched before the entry is erased. It can be null only for a cancelled fade, which
        // doesn't use it.
        Node* target = activeFades[i].Target.GetBaseGameObject();
        // The entry goes before its end action runs, so that the action can't find a finished fade
        // still listed.
        activeFades.erase(activeFades.begin() + i);
        if (action == ActionOnEnd::SetInactive)
            target->SetActive(false);
        else if (action == ActionOnEnd::Destroy)
            target->Destroy();
    }
}

} // namespace Island
