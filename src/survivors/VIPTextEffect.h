#pragma once

#include "foundation/Prelude.h"

#include <array>

namespace Island {

class OutlinedText;

/// The word "VIP", rising and rocking over a figure again and again.
class VIPTextEffect : public Component {
public:
    using Trio = std::array<Ref<VIPTextEffect>, 3>;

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

/// Left, right and middle, `spread` from the parent's origin. Hidden at first.
VIPTextEffect::Trio BuildVIPTextEffects(Node& parent, float spread);

} // namespace Island
