#pragma once

/// How far the bars reach from the safe area's edges once they have come in, for what keeps clear of them. The shell
/// publishes the reach of each bar as it builds it (shell/hud/TopBarLayout.cpp, shell/bars/BarsLayout.cpp); in a scene
/// that has no bars, such as a board alone, they reach nowhere.
namespace Island::ui {

struct BarReach {
    /// The level's top bar, down from the top edge: the faces of its limit's and objective's plates. Their dark outline
    /// runs on a little further, to the plates' edges.
    float LevelTop = 0;
    /// How far the sparkles that burst from behind the level's counts on that bar reach down from the top edge, for the
    /// texts that rise on the board to keep clear of. They spill a little below the plates, into the margin that the
    /// board keeps under the bar.
    float LevelTopSparkles = 0;
    /// The menu's top bar: its balances of lives and diamonds. The settings button beside them reaches a little
    /// further.
    float MenuTop = 0;
    /// The menu's foot bar, up from the bottom edge: its play button.
    float MenuFoot = 0;
};

inline BarReach Reach;

/// The size of the sparkles that burst from behind the level's counts on its top bar as they change or as something
/// lands on them.
inline constexpr float kLevelTopBarSparkleScale = 0.75f;

} // namespace Island::ui
