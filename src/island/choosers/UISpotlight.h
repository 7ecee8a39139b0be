#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// The cone of light behind the chooser's dialogs.
class UISpotlight : public Component {
public:
    void Show(float localZ) { Open(localZ, 1); }
    void ShowNarrow(float localZ) { Open(localZ, kNarrow); }
    void Hide(bool animate);

    /// On the component's own node.
    Ref<Sprite> Spotlight;

private:
    static constexpr float kNarrow = 0.55f;

    void Open(float localZ, float width);

    bool _lit = false;
};

} // namespace Island
