/*
 * Notes each drawable with its own alpha, then shows it at a share of that alpha, driven by a
 * tween or by the owner through Set, until End restores it.
 */
#include "foundation/animation/PartsFade.h"

#include "engine/render/Drawable.h"
#include "engine/scene/Tween.h"

namespace Island {

void PartsFade::Start(NodeArg tweened, std::initializer_list<NodeArg> parts, float from, float to, float seconds,
                      const Drawable* leftOut)
{
    // Restores the alphas first, or half-faded ones would be noted as the parts' own.
    End();
    _tweened = *tweened;
    for (const NodeArg part : parts) {
        for (const Ref<Drawable>& drawable : part->GetAllInChildren<Drawable>()) {
            if (drawable.Get() == leftOut)
                continue;
            // Noted before it is scaled: 0.8 from 0.5 shows as 0.4 but returns to 0.8. Parts must
            // not overlap, or the second note would be 0.4.
            _parts.emplace_back(drawable, drawable->Alpha());
            drawable->SetAlpha(drawable->Alpha() * from);
        }
    }
    _shownAs = from;
    // The tween calls back into this object, which must stay in place until the tween ends or is
    // cancelled.
    Tween::Value(tweened, from, to, seconds, [this](float t) { Set(t); });
}

void PartsFade::Hold(const Node& part)
{
    if (!_parts.empty())
        return;
    for (const Ref<Drawable>& drawable : part.GetAllInChildren<Drawable>())
        _parts.emplace_back(drawable, drawable->Alpha());
}

void PartsFade::Set(float shown)
{
    _shownAs = shown;
    for (const auto& [drawable, alpha] : _parts) {
        if (drawable)
            drawable->SetAlpha(alpha * shown);
    }
}

void PartsFade::End()
{
    if (_tweened)
        Tween::Cancel(_tweened);
    for (const auto& [drawable, alpha] : _parts) {
        if (drawable)
            drawable->SetAlpha(alpha);
    }
    _parts.clear();
    _shownAs = 1;
}

} // namespace Island
