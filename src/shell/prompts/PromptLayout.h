#pragma once

#include "foundation/ui/Kit.h"

/// What the layouts of the prompts share.
namespace Island::Prompt {

inline constexpr const char* kPictures = "SC_Prompts";
inline constexpr float kWidth = 460;
inline constexpr float kTextWidth = 400;
/// The framed scene's width, as far as a lone button under it widens for long words.
inline constexpr float kSceneWidth = 412;
/// Where two buttons stand side by side.
inline constexpr float kPairX = 104;

/// A framed scene, kSceneWidth by 180, with a glint or two.
Ref<Sprite> Scene(NodeArg parent, Vec2 at, std::string_view name);
/// Stands in front of a scene, and floats.
Ref<Sprite> Hero(NodeArg parent, Vec2 at, std::string_view name);
/// Small stars that come and go at those points.
void Twinkles(NodeArg parent, std::initializer_list<Vec2> points);

} // namespace Island::Prompt
