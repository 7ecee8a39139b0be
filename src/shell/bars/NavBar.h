#pragma once

#include "shell/Game_UI.h"

namespace Island {

/// A part of a bar that belongs to one set of bars.
class NavBar : public Component {
public:
    explicit NavBar(Game_UI::NavBarType navType) : NavType(navType) {}

    void UpdateVisibility(Game_UI::NavBarType newType) { SetActive(newType == NavType); }

    const Game_UI::NavBarType NavType;
};

} // namespace Island
