#pragma once

#include "foundation/Utils.h"

/// Changes to one part of a node's placement, and other small geometry.
namespace Island::Utils {

void SetLocalX(NodeArg t, float x);
void SetLocalY(NodeArg t, float y);
void SetLocalZ(NodeArg t, float z);
void SetLocalXY(NodeArg t, float x, float y);
void SetWorldX(NodeArg t, float x);
void SetWorldY(NodeArg t, float y);
void SetWorldZ(NodeArg t, float z);
inline void SetLocalScale(NodeArg t, float x, float y)
{
    t->SetLocalScale({x, y, 1});
}
inline void SetLocalEularAngleZ(NodeArg t, float r)
{
    t->SetLocalRotation(r);
}

/// For a Ref or pointer to anything with a colour.
template <class Tinted>
void SetAlpha(const Tinted& s, float a)
{
    s->SetColor(s->GetColor().WithAlpha(a));
}

/// The point of the interface that lies over a point of the board.
Vec3 WorldToGameUIPosition(Vec3 worldPosition);

/// The depth of something on the island: what stands lower is drawn in front.
constexpr float GetZFromY(float y)
{
    return y * 0.0001f;
}

/// On both x and y.
bool PositionWithinRange(Vec3 pos1, Vec3 pos2, float range);

inline Vec3 RoundVector3(Vec3 v)
{
    return {Round(v.x), Round(v.y), Round(v.z)};
}
inline int RoundToLowestGroupNumber(double number, int groupNumber)
{
    return FloorToInt(number / groupNumber) * groupNumber;
}

/// Whether the pointer is over any part of the interface that takes or blocks touches.
bool DidTouchedUI();

} // namespace Island::Utils

namespace Engine {
class Camera;
}

namespace Island::TouchHelper {

/// The nearest node of that layer with a collider under the pixel, or none.
Ref<Node> GetTouchedTarget(const Camera& camera, Vec2 touchPosition, Layer layer);

} // namespace Island::TouchHelper
