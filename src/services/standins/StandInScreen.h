#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Button;
}

namespace Island {

class DialogPopup;

/// A window of a local service, where the real service would show its own. It lies over everything in either scene,
/// apart from the hub and its dispatcher, and shrinks away as it closes, to be destroyed once it has gone.
class StandInScreen : public Component {
public:
    /// Opens a window of that size, with a title and the notice that it is a stand-in, and has `fill` build the rest.
    static void Open(std::string name, Vec2 size, std::string_view titleTerm,
                     const std::function<void(StandInScreen&)>& fill);
    /// The one that is open, if any.
    static Ref<StandInScreen> Current();

    /// Makes the button close the window, and then do `answer`.
    void CloseOn(Button& button, std::function<void()> answer);
    /// The back key does the same as this button. A window without one must be answered.
    void AddCloseButton(std::string name, std::function<void()> answer);
    void GoBack();

    Ref<Node> Window;
    Ref<DialogPopup> Dialog;

private:
    void Close(std::function<void()> answer);
    Routine DestroyOnceGone();

    std::function<void()> _dismissed;
    bool _closing = false;
};

/// Gives the local services their screens.
void InstallStandInScreens();

} // namespace Island
