#pragma once

#include "engine/render/Drawable.h"
#include "foundation/Prelude.h"

namespace Island {

class LeanFadeObject;
class OutlinedText;

/// What a fade changes: any drawable, or an OutlinedText. It reads as absent once that is destroyed.
class FadeTarget {
public:
    FadeTarget(Drawable* drawable) : _drawable(drawable) {}
    FadeTarget(OutlinedText* text);
    template <std::derived_from<Component> T>
    FadeTarget(T& target) : FadeTarget(&target)
    {
    }
    template <class T>
    FadeTarget(const Ref<T>& target) : FadeTarget(target.Get())
    {
    }

    /// Null when the target is gone.
    Node* GetBaseGameObject() const;
    void SetAlpha(float alpha) const;
    /// As SetAlpha, but an OutlinedText thins its outline and shadow faster than its letters, so that it fades as one.
    void SetFadingAlpha(float alpha) const;
    /// Keeps the alpha. An OutlinedText does not flash.
    void SetFlash(float whiteness) const;

private:
    Ref<Drawable> _drawable;
    Ref<OutlinedText> _outlinedText;
};

/// Runs every alpha fade, from a node of its own that outlives the scenes.
class LeanFade : public Component {
public:
    enum class ActionOnEnd { Continue, None, SetInactive, Destroy, Cancelled };

    /// Shows `startAlpha` at once. `flashWhite` also takes the colour from black to white and back, and `curvedFade`
    /// eases in and out. Where two fades share a target, the older one shows.
    static void Fade(FadeTarget fadeObject, float startAlpha, float endAlpha, float time,
                     ActionOnEnd endAction = ActionOnEnd::None, bool flashWhite = false, bool curvedFade = false);
    /// For the caller to start. The target is left alone until the delay is over.
    static Routine FadeWithDelay(FadeTarget fadeObject, float startAlpha, float endAlpha, float time, float delay,
                                 ActionOnEnd endAction = ActionOnEnd::None, bool flashWhite = false,
                                 bool curvedFade = false);
    /// The targets keep the alpha that they have.
    static void RemoveAllFadesForGameObject(NodeArg go);

    LeanFade();
    ~LeanFade() override;

protected:
    void Update() override;

private:
    static LeanFade& Manager();

    /// Oldest first.
    std::vector<LeanFadeObject> activeFades;
};

} // namespace Island
