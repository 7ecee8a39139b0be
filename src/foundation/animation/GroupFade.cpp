/*
 * Scales remembered alphas, so nested parts keep their proportions.
 */
#include "foundation/animation/GroupFade.h"

namespace Island {

void GroupFade::Begin(const Node& group)
{
    // Taking alphas again mid-fade would record half-faded values as the parts' own.
    if (!_alphas.empty())
        return;
    for (const Ref<Drawable>& drawable : group.GetAllInChildren<Drawable>())
        _alphas.emplace_back(drawable, drawable->Alpha());
}

void GroupFade::Set(float shown)
{
    _shown = shown;
    for (const auto& [drawable, alpha] : _alphas) {
        // A part may have been destroyed since Begin.
        if (drawable)
            drawable->SetAlpha(alpha * shown);
    }
}

void GroupFade::End()
{
    Set(1);
    _alphas.clear();
}

} // namespace Island
