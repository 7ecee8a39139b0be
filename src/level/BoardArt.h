#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Prelude.h"

/// The pictures of the board.
namespace Island::BoardArt {

inline constexpr const char* kCollection = "SC_Game";

/// A sprite on a node of its own. Of those at one depth, the one added last is in front.
inline Ref<Sprite> AddSprite(Node& parent, std::string name, Vec3 at = Vec3(0), std::string_view picture = {},
                             Tint tint = Tint::Additive)
{
    return parent.AddChild(std::move(name), at).Add<Sprite>(kCollection, picture, tint);
}

} // namespace Island::BoardArt
