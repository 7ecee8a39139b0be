#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Drawable;
}

namespace Island {

/// Fades every drawable under some nodes as one, each part keeping its own alpha as its whole: a window and the
/// cards on it, or a page, come in or go together, whatever alpha each part has of its own.
class PartsFade {
public:
    /// Ends the fade before, then fades the parts from `from` to `to` of their alphas, on a tween of `tweened`.
    /// `leftOut`, such as a backdrop that fades on its own, keeps its alpha.
    void Start(NodeArg tweened, std::initializer_list<NodeArg> parts, float from, float to, float seconds,
               const Drawable* leftOut = nullptr);
    /// Takes the drawables under `part` and their alphas for a fade that its owner drives with `Set`, unless it holds
    /// them already from a fade still under way.
    void Hold(const Node& part);
    /// Shows the parts at `shown` of their own alphas.
    void Set(float shown);
    /// Gives every part its own alpha back, where the fade would have ended or not.
    void End();
    /// How much of the parts shows, from 0 to 1: 1 once a fade is over.
    float ShownAs() const { return _shownAs; }

private:
    Ref<Node> _tweened;
    std::vector<std::pair<Ref<Drawable>, float>> _parts;
    float _shownAs = 1;
};

} // namespace Island
