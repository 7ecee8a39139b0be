#pragma once

#include "foundation/Prelude.h"

#include <array>

namespace Island {

class OutlinedText;

/// The word "VIP", rising and rocking over a figure again and again.
class VIPTextEffect : public Component {
public:
    using Trio = std::array<Ref<VIPTextEffect>, 3>;
    /// Where the third of a trio rises unless its layout has a reason to place it elsewhere.
    static constexpr Vec2 kOverTheMiddle{0, 30};

    /// Starts the three one after another.
    static void ShowInTurn(const Trio& effects, float distance);

    void ShowEffect(float delay, float distance);
    void Hide();

    Ref<OutlinedText> VIPLabel;

protected:
    void Update() override;

private:
    void Pose();

    /// Through one rise, from 0 to 1.
    float counter = 0;
    float waitCounter = 0;
    float verticalDistance = 80;
};

/// Left and right, `spread` from the parent's origin, and the third over the middle unless placed elsewhere. Hidden
/// at first.
VIPTextEffect::Trio BuildVIPTextEffects(Node& parent, float spread, Vec2 third = VIPTextEffect::kOverTheMiddle);

} // namespace Island
