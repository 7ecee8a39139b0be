#pragma once

/// The world z of the interface's layers, from back to front.
namespace Island::Depth {

inline constexpr float kLetterbox = 44;
/// The sparkles of the level's counts on its top bar: behind their plates, and behind the words that rise under the
/// bar, so that a combo's praise reads clearly as a count's sparkles spill down over it.
inline constexpr float kTopBarSparkles = 41;
/// Texts that rise over the board.
inline constexpr float kBoardMessages = 40;
/// The power-up cards come forward by 17 from here, to between the tutorial and the clouds.
inline constexpr float kBars = 36;
/// Things that fly to a counter on a bar.
inline constexpr float kOverBars = 33;
inline constexpr float kTutorial = 19.5f;
/// A power-up card's description, just in front of the tutorial's screen whatever the bar's depth: the guide leaves as
/// its lesson's card is taken, and passes behind the words that the card brings up.
inline constexpr float kPowerUpDescription = kTutorial - 0.3f;
/// Where the end of a level waits while the shop is open.
inline constexpr float kBehindClouds = 19;
inline constexpr float kClouds = 18;
/// Screens that use the clouds as their backdrop.
inline constexpr float kPages = 17;
/// In front of the closed clouds. Its list of languages comes forward by 1 more.
inline constexpr float kTitle = 16;
inline constexpr float kShopInLevel = 10;
/// Dialogs stack forwards from here, in the order in which they are built.
inline constexpr float kDialogs = 0;
/// The guide on the island speaks over the dialogs that its steps open, such as a building's information.
inline constexpr float kIslandTutorial = -40;
/// What the game has to tell the player of its own accord, such as that it cannot save: over the guide and its hand.
inline constexpr float kNotices = -44.5f;
inline constexpr float kCelebration = -45;
inline constexpr float kConfetti = -50;
inline constexpr float kDeveloperTools = -70;

} // namespace Island::Depth
