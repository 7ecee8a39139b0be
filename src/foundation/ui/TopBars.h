#pragma once

/// How far the top bars reach down from the safe area's top edge once they have come in, for what keeps clear of
/// them. The shell lays the bars out (shell/hud/TopBarLayout.cpp, shell/bars/BarsLayout.cpp) and its tests hold them
/// to these.
namespace Island::ui {

/// The level's: the faces of its limit's and objective's plates. Their dark outline runs on about 3 further, to the
/// plates' edges.
inline constexpr float kLevelTopBarReach = 102;
/// The size of the sparkles that burst from behind the level's counts on that bar as they change or as something
/// lands on them: they spill a little below the plates, into the margin that the board keeps under the bar.
inline constexpr float kLevelTopBarSparkleScale = 0.75f;
/// How far those sparkles reach down from the safe area's top edge, for the texts that rise on the board to keep clear
/// of.
inline constexpr float kLevelTopBarSparkleReach = 132;
/// The menu's: its balances of lives and diamonds. The settings button beside them reaches 4 further.
inline constexpr float kMenuTopBarReach = 70;
/// How far the menu's foot bar reaches up from the safe area's bottom edge: its play button.
inline constexpr float kMenuFootBarReach = 122;

} // namespace Island::ui
