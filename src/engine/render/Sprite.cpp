/*
 * Shows one frame of a collection as a scaled, tinted and clipped quad. Areas stay in picture
 * pixels around the node until DrawPiece multiplies them by the scale, so that clipping need not
 * know about mirroring. Without a frame, drawing and prefetching do nothing and the bounds are
 * empty.
 */
#include "engine/render/Sprite.h"

#include "engine/render/ClipArea.h"
#include "engine/render/QuadBatch.h"

namespace Engine {
namespace {

/// The pixels that fall on `part` when `source` covers `area`; one each way at least.
PixelRect SourceOf(const Rect& part, const Rect& area, PixelRect source)
{
    // If 50 source pixels cover an area from 0 to 100, the density is 0.5, and a part from 20 to
    // 60 shows pixels 10 to 30. Left and top stop one short of the end, so that the minimum of one
    // pixel still lies inside the source.
    const Vec2 density = Vec2(source.Width, source.Height) / area.Size();
    const int left = std::min(RoundToInt((part.Min.x - area.Min.x) * density.x), source.Width - 1);
    const int right = RoundToInt((part.Max.x - area.Min.x) * density.x);
    const int top = std::min(RoundToInt((area.Max.y - part.Max.y) * density.y), source.Height - 1);
    const int bottom = RoundToInt((area.Max.y - part.Min.y) * density.y);
    return {source.X + left, source.Y + top, std::max(right - left, 1), std::max(bottom - top, 1)};
}

} // namespace

Sprite::Sprite(SpriteCollection collection, std::string_view name, Tint tint) : _collection(collection)
{
    SetTint(tint);
    if (!name.empty())
        SetSprite(name);
}

bool Sprite::SetSprite(std::string_view name)
{
    // A name already shown costs no lookup. After a failed one the frame is null, so the same name
    // is looked up again next time.
    if (!_frame || _frame->Name != name)
        _frame = _collection.Require(name);
    return _frame;
}

bool Sprite::SetSprite(SpriteCollection collection, std::string_view name)
{
    // Equal names in two collections are different pictures, so the old frame must go before the
    // other overload compares names.
    if (std::exchange(_collection, collection) != collection)
        ClearSprite();
    return SetSprite(name);
}

const std::string& Sprite::SpriteName() const
{
    static const std::string kNone;
    return _frame ? _frame->Name : kNone;
}

void Sprite::ScaleToFit(Vec2 box)
{
    if (!_frame)
        return;
    // Units divided by pixels are already a scale: a box of 50 by 50 and a picture of 200 by 100
    // give 0.25 and 0.5, and the smaller fits both ways.
    const Vec2 room = box / PixelArea().Size();
    const float scale = std::min(room.x, room.y);
    _scale = {std::copysign(scale, _scale.x), std::copysign(scale, _scale.y)};
}

void Sprite::SetTint(Tint tint)
{
    _tint = tint;
    // This replaces the present colour, so a colour of one's own has to be set after the tint.
    SetColor(Color::Grey(tint == Tint::Additive ? 0 : 1, Alpha()));
}

Rect Sprite::LocalBounds() const
{
    if (!_frame)
        return {};
    const Rect area = PixelArea();
    // A negative scale swaps the corners, so they are put in order again below.
    const Vec2 one = area.Min * _scale;
    const Vec2 other = area.Max * _scale;
    return {glm::min(one, other), glm::max(one, other)};
}

void Sprite::Draw(QuadBatch& batch)
{
    if (_frame)
        DrawPiece(batch, _frame->Area(), _frame->Source);
}

void Sprite::Prefetch() const
{
    if (_frame)
        _frame->Prefetch();
}

bool Sprite::Hides(const Rect& area) const
{
    // A true answer makes the renderer leave out what lies behind, so each of these conditions is
    // enough to refuse.
    if (!_opaque || !_frame || Alpha() < 1 || _tint == Tint::Glow || _clip != kWhole)
        return false;
    // Turned, its bounds would reach beyond what it paints.
    const Transform& world = Owner().World();
    return world.Right.y == 0 && world.Up.x == 0 && !ClipArea::Around(Owner()) && WorldBounds().Contains(area);
}

void Sprite::DrawPiece(QuadBatch& batch, Rect area, PixelRect source) const
{
    const auto isEmpty = [](const Rect& rect) { return rect.Max.x <= rect.Min.x || rect.Max.y <= rect.Min.y; };
    if (isEmpty(area) || source.Width <= 0 || source.Height <= 0)
        return;
    if (_clip != kWhole) {
        const Rect whole = PixelArea();
        const Rect part =
            area.Intersection({whole.Min + whole.Size() * _clip.Min, whole.Min + whole.Size() * _clip.Max});
        if (isEmpty(part))
            return;
        // This needs the uncut area, so it has to come before the area shrinks to the part.
        source = SourceOf(part, area, source);
        area = part;
    }
    // A negative scale puts Min beyond Max here, which the batch takes as mirrored. That is why
    // emptiness is tested before scaling.
    batch.Add(_frame->PageTexture(), Rect{area.Min * _scale, area.Max * _scale}, source, GetColor(), _tint);
}

} // namespace Engine
