#pragma once

#include "foundation/Prelude.h"

namespace Island {

class ObjectManager;
class TextEffect;
struct Stage;

/// Makes Utils::objectManager, the parents of its pools, and the templates of its sprites, texts and particles.
Ref<ObjectManager> BuildObjectManager(const Stage& stage);

/// An inactive effect for a message across the screen, which can also show the whirlpool's warning.
Ref<TextEffect> BuildMessageEffect(Node& parent, std::string name);

} // namespace Island
