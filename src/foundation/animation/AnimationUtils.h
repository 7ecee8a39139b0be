#pragma once

#include "foundation/Prelude.h"

namespace Island {

class OutlinedText;

/// A node in any form that NodeArg takes, or an empty Ref.
class OptionalNode {
public:
    template <class T>
    OptionalNode(const Ref<T>& object) : _node(object ? &*NodeArg(object) : nullptr)
    {
    }
    template <std::derived_from<Object> T>
    OptionalNode(T* object) : _node(object ? &*NodeArg(object) : nullptr)
    {
    }
    template <std::derived_from<Object> T>
    OptionalNode(T& object) : OptionalNode(&object)
    {
    }

    Node* Get() const { return _node; }

private:
    Node* _node;
};

/// Canned bounces, wiggles and pop-ins. Each does nothing for a missing target, and ends at scale 1 unless told
/// otherwise.
namespace AnimationUtils {

/// How far UpBounceText swells a text at its peak, about the text's own place: a layout leaves it that much room.
inline constexpr float kTextBouncePeak = 1.3f;

void UpBounce(OptionalNode target, float endScale = 1);
void UpBounceText(OptionalNode target);
void UpBounceTextMore(OptionalNode target);
void DownBounce(OptionalNode target);
void DownBounceSubtle(OptionalNode target);
void SingleDownBounceSubtle(OptionalNode target);
void SingleUpBounceSubtle(OptionalNode target);
void SmallPopIn(OptionalNode target);
void LargePopIn(OptionalNode target);
void TinyJump(OptionalNode target, float height);

/// These also do nothing for an inactive target.
void WiggleButton(OptionalNode target);
void WiggleTile(OptionalNode target);

/// Centres a picture followed by a text, together, on their parent.
void CenterTextAndSprite(const Ref<OutlinedText>& text, NodeArg sprite, float spriteWidth);

} // namespace AnimationUtils
} // namespace Island
