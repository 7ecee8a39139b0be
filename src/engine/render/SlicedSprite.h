#pragma once

#include "engine/render/Sprite.h"

namespace Engine {

/// A sprite stretched to any size, whose borders keep their thickness until there is no room for them.
class SlicedSprite : public Sprite {
public:
    using Sprite::Sprite;
    /// `size` is in units.
    SlicedSprite(SpriteCollection collection, std::string_view name, Vec2 size, Tint tint = Tint::Multiply);

    /// In pixels of the picture: at the natural scale, twice the units. Until set, the picture's own.
    Vec2 Dimensions() const;
    void SetDimensions(Vec2 pixels) { _dimensions = glm::max(pixels, 0.0f); }
    /// In units, at the sprite's present scale.
    void SetSize(Vec2 units);

    /// The point that stays at the node, in fractions from the lower left: (0, 0.5) grows to the right.
    /// Until set, where the picture has its anchor.
    void SetPivot(Vec2 pivot) { _pivot = pivot; }

    void Draw(QuadBatch& batch) override;

protected:
    Rect PixelArea() const override;

private:
    std::optional<Vec2> _dimensions;
    std::optional<Vec2> _pivot;
};

} // namespace Engine
