#pragma once

namespace Engine {
class Node;
}

namespace App {

/// The scene "Game": everything that the player sees after the loader.
void BuildGameScene(Engine::Node& root);
/// The board of that scene alone, for playing levels without the interface.
void BuildBoardScene(Engine::Node& root);

} // namespace App
