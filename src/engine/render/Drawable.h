#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

#include <span>

namespace Engine {

class QuadBatch;

/// Anything that cameras show. It is drawn at its node's depth; at equal depth, what was made later is in front.
class Drawable : public Component {
public:
    /// Those that are active and enabled, in no particular order.
    static std::span<Drawable* const> All();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// What it covers, in its node's own space. Also known while it is inactive.
    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const { return BoundsAfter(Owner().World(), LocalBounds()); }

    /// Adds its quads, in its node's own space. Called only while its bounds are in view and its alpha is above 0.
    virtual void Draw(QuadBatch& batch) = 0;
    /// Called before Draw in the same frame: begins to read, on other threads, pixels that are not in memory yet, so
    /// that a frame which shows much that is new reads them side by side instead of one after another.
    virtual void Prefetch() const {}
    /// Whether it paints every point of `area`, in the world, so that nothing behind it shows there.
    virtual bool Hides([[maybe_unused]] const Rect& area) const { return false; }

    /// The upright rectangle around `area` once that is transformed.
    static Rect BoundsAfter(const Transform& transform, const Rect& area)
    {
        const Vec2 centre = transform.Apply(area.Centre());
        const Vec2 size = area.Size();
        const float width = std::abs(transform.Right.x * size.x) + std::abs(transform.Up.x * size.y);
        const float height = std::abs(transform.Right.y * size.x) + std::abs(transform.Up.y * size.y);
        return Rect::Around(centre, {width, height});
    }

protected:
    /// An override calls these too.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color _color;
    std::size_t _placeInList = 0;
};

} // namespace Engine
