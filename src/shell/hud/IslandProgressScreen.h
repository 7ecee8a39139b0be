#pragma once

#include "foundation/widgets/Dialogs.h"

namespace Island {

class ProgressCounter;

/// The pop-up that shows how near the island is to growing, and to its next decorations.
class IslandProgressScreen : public Component {
public:
    /// A full bar's width, as ProgressCounter measures it.
    static constexpr float kBarSize = 420;

    void Show();
    void Hide(bool animate) { DialogPopup->Close(animate); }
    bool IsActive() const { return DialogPopup->IsActive(); }

    Ref<Island::DialogPopup> DialogPopup;
    Ref<ProgressCounter> PopulationCounter;
    Ref<ProgressCounter> ValuableCounter;
};

Ref<IslandProgressScreen> BuildIslandProgressScreen(Node& parent);

} // namespace Island
