#pragma once

#include "foundation/widgets/CloudBackgroundScreen.h"
#include "shell/Game_UI.h"

namespace Island {

using Clouds = CloudBackgroundScreen::DisplayState;

/// The usual change of the hub's cloud backdrop: animated, without a title bar, and with the sky's change of colour.
inline void MoveClouds(Clouds state, float speed = 1)
{
    Utils::gameUI->CloudBackgroundScreen->ChangeDisplayState(state, true, CloudBackgroundScreen::TitleBarType::None,
                                                             speed, true);
}

} // namespace Island
