#pragma once

#include "engine/render/Drawable.h"
#include "foundation/Prelude.h"

#include <utility>
#include <vector>

namespace Island {

/// Fades everything drawn under a node as one, each part from its own alpha, and puts each part's alpha back at the
/// end: for a page that comes in or leaves by a fade.
class GroupFade {
public:
    /// Takes the parts and their alphas, unless it holds them already from a fade still under way.
    void Begin(const Node& group);
    /// 0 is gone and 1 as the parts were.
    void Set(float shown);
    /// Puts each part's own alpha back, and lets go of them.
    void End();
    float Shown() const { return _shown; }

private:
    std::vector<std::pair<Ref<Drawable>, float>> _alphas;
    float _shown = 1;
};

} // namespace Island
