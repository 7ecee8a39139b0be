#pragma once

#include "foundation/Prelude.h"

namespace Island {

class OutlinedText;

/// Measures the frame rate, and shows it in test mode.
class FPS : public Component {
public:
    std::string GetFPS() const;
    std::string GetFPSToNearest2() const;
    /// "15", "30", "45" or "60".
    std::string GetFPSToNearest15() const;

    /// Hidden with its parent outside test mode.
    Ref<OutlinedText> FPS_Label;

protected:
    void Start() override;
    void Update() override;

private:
    int frameCount = 0;
    float dt = 0;
    float fps = 0;
};

/// The readout in the upper left corner of the interface.
Ref<FPS> BuildFPS(Node& interface);

} // namespace Island
