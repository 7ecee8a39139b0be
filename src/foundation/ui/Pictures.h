#pragma once

#include "engine/render/SlicedSprite.h"
#include "foundation/ui/Palette.h"

namespace Island::ui {

inline constexpr const char* kCollection = "SC_UI";

/// Green goes on, yellow is the shop or a video, red leaves, blue informs and grey is off.
enum class Tone { Green, Yellow, Red, Blue, Grey, Orange, Purple };

/// The name of a picture that comes in every tone: "btn", "btn_round", "badge", "bar" or "ribbon".
std::string Toned(Tone tone, std::string_view shape);

/// An empty node, to move or hide several things together.
Node& Group(NodeArg parent, std::string name, Vec2 at = Vec2(0));

/// At its own size, or scaled to fit a square of `fit` units. An empty name shows nothing yet.
Ref<Sprite> Picture(NodeArg parent, Vec2 at, std::string_view name, float fit = 0);
Ref<Sprite> Picture(NodeArg parent, Vec2 at, SpriteCollection collection, std::string_view name, float fit = 0);
/// Any nine-slice of the interface's collection.
Ref<SlicedSprite> Sliced(NodeArg parent, Vec2 at, Vec2 size, std::string_view name);
/// The same for one with round ends, which it keeps round at any height by scaling the picture.
Ref<SlicedSprite> Capsule(NodeArg parent, Vec2 at, Vec2 size, std::string_view name);

/// Cream, with an outline and a lip.
Ref<SlicedSprite> Panel(NodeArg parent, Vec2 at, Vec2 size);
/// A hollow in a panel, for a picture or a list.
Ref<SlicedSprite> Inset(NodeArg parent, Vec2 at, Vec2 size);
/// A lighter tile on a panel or in an inset.
Ref<SlicedSprite> Card(NodeArg parent, Vec2 at, Vec2 size);
/// Looks like a button and takes no press.
Ref<SlicedSprite> Plate(NodeArg parent, Vec2 at, Vec2 size, Tone tone);
/// Dark and translucent, behind light text.
Ref<SlicedSprite> Pill(NodeArg parent, Vec2 at, Vec2 size);
/// A flat rounded rectangle.
Ref<SlicedSprite> Patch(NodeArg parent, Vec2 at, Vec2 size, Color colour);
/// White, with a tail that points down, `tailX` from its middle.
Ref<SlicedSprite> SpeechBubble(NodeArg parent, Vec2 at, Vec2 size, float tailX = 0);
Ref<SlicedSprite> Divider(NodeArg parent, Vec2 at, float width);

/// A soft light, and slowly turning beams: make them before the prize that they go behind.
Ref<Sprite> Glow(NodeArg parent, Vec2 at, float diameter, Color colour = kWhite);
Ref<Sprite> Rays(NodeArg parent, Vec2 at, float diameter, Color colour = kYellow);

/// Makes something float up and down for ever, from where it is now. Its node is the bob's to move from then on.
void Bob(NodeArg node, float height = 4, float secondsPerBob = 2.4f);

} // namespace Island::ui
