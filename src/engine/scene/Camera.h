#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

#include <span>

namespace Engine {

/// Shows the world around its node on the whole screen.
class Camera : public Component {
public:
    /// The cameras that are active and enabled, in drawing order.
    static std::span<Camera* const> All();

    /// `order`: cameras with a higher one are drawn later, and picked from first.
    explicit Camera(int order = 0, LayerMask layers = kAllLayers) : Layers(layers), _drawOrder(order) {}

    /// Pixels per unit.
    float ZoomFactor() const { return _zoom; }
    void SetZoomFactor(float pixelsPerUnit);

    bool Sees(Layer layer) const { return (Layers & MaskOf(layer)) != 0; }
    Rect VisibleArea() const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec2 point) const;

    LayerMask Layers;
    /// Fills the screen before this camera draws.
    std::optional<Color> Background;
    Event<> Zoomed;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _drawOrder;
    float _zoom = 1;
};

/// Pins its node to a corner, the middle of an edge or the centre of what a camera sees. The node keeps its depth.
class CameraAnchor : public Component {
public:
    // clang-format off
    enum class Point {
        UpperLeft,  UpperCenter,  UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft,  LowerCenter,  LowerRight,
    };
    // clang-format on

    CameraAnchor(Ref<Camera> camera, Point point, Vec2 offset = Vec2(0))
        : _camera(camera), _point(point), _offset(offset)
    {
    }

    Point GetPoint() const { return _point; }
    /// In units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    /// Sets the node's local position to the point's distance from the camera. The parent therefore belongs at the
    /// camera's place, and moving the parent slides the anchored node with it.
    void Place();

protected:
    void Awake() override;
    void OnEnable() override { Place(); }

private:
    Ref<Camera> _camera;
    Point _point;
    Vec2 _offset;
};

} // namespace Engine
