#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Tint.h"

namespace Engine {

/// Shows one picture of a collection, with the picture's anchor at the node.
class Sprite : public Drawable {
public:
    /// Art is drawn at two pixels a unit.
    static constexpr float kNaturalScale = 0.5f;

    /// Without a name it shows nothing yet.
    explicit Sprite(SpriteCollection collection = {}, std::string_view name = {}, Tint tint = Tint::Multiply);

    /// A missing sprite is reported; nothing is shown then, and the result is false.
    bool SetSprite(std::string_view name);
    bool SetSprite(SpriteCollection collection, std::string_view name);
    void ClearSprite() { _frame = nullptr; }

    SpriteCollection Collection() const { return _collection; }
    /// Null, and empty, while nothing is shown.
    const SpriteFrame* CurrentFrame() const { return _frame; }
    const std::string& SpriteName() const;

    /// Units per pixel of the picture; negative mirrors. Unlike the node's scale it does not reach the children.
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale) { _scale = scale; }
    void SetScale(float scale) { _scale = Vec2(scale); }
    void SetMirrored(bool mirrored) { _scale.x = std::copysign(_scale.x, mirrored ? -1.0f : 1.0f); }
    /// Scales the present picture evenly to just fit a box of so many units.
    void ScaleToFit(Vec2 box);

    Tint GetTint() const { return _tint; }
    /// Also sets the colour with which that tint changes nothing. The alpha stays.
    void SetTint(Tint tint);

    /// Shows only a part, in fractions of the whole from its lower left: `{{0, 0}, {0.3f, 1}}` is a bar 30 % full.
    void SetClip(const Rect& part) { _clip = part; }
    const Rect& ClipPart() const { return _clip; }

    /// Promises that the picture has no pixel that lets anything through. While the sprite then fills a camera's
    /// view at full alpha, what lies behind it is not drawn.
    void SetOpaque(bool opaque) { _opaque = opaque; }

    /// In units, before the node's scale.
    Vec2 Size() const { return LocalBounds().Size(); }
    Rect LocalBounds() const override;
    void Draw(QuadBatch& batch) override;
    void Prefetch() const override;
    bool Hides(const Rect& area) const override;

protected:
    /// The whole picture in its own pixels around the node. Only called while there is a picture.
    virtual Rect PixelArea() const { return _frame->Area(); }
    /// Draws `source` stretched over `area`, which is a part of PixelArea, as far as the clip lets it through.
    void DrawPiece(QuadBatch& batch, Rect area, PixelRect source) const;

private:
    static constexpr Rect kWhole{{0, 0}, {1, 1}};

    const SpriteFrame* _frame = nullptr;
    SpriteCollection _collection;
    Vec2 _scale{kNaturalScale};
    Tint _tint = Tint::Multiply;
    Rect _clip = kWhole;
    bool _opaque = false;
};

} // namespace Engine
