#pragma once

#include "engine/render/Drawable.h"

#include <functional>
#include <memory>

struct ImGuiContext;

namespace Engine {

class Texture;

/// Immediate-mode widgets, fed by the pointer and keys and drawn over the whole screen at its node's depth.
/// Each frame it calls Contents, which makes the widgets of that frame with the ImGui functions.
class ImGuiLayer : public Drawable {
public:
    ImGuiLayer();
    ~ImGuiLayer() override;

    /// Called once a frame while the layer is active, between the start and the end of the widgets' frame.
    std::function<void()> Contents;
    /// The font's size in units, and the pixels a unit; a change rebuilds the font.
    float FontSize = 15;
    float PixelsPerUnit = 1;

    /// A point of the screen in units from its centre, y up, as a position of the widgets: pixels from the top left.
    Vec2 ToWidgets(Vec2 units) const;
    /// Whether the widgets take the keys: a text field is being edited.
    bool IsTyping() const;

    Rect LocalBounds() const override;
    void Draw(QuadBatch& batch) override;

protected:
    void Update() override;

private:
    void BuildFont();
    void FeedInput();

    ImGuiContext* _context = nullptr;
    std::unique_ptr<Texture> _fontTexture;
    float _fontPixels = 0;
};

} // namespace Engine
