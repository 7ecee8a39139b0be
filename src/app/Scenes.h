#pragma once

namespace Engine {
class Node;
}

namespace App {

/// The scene "Game": everything that the player sees after the loader.
void BuildGameScene(Engine::Node& root);

} // namespace App
