#pragma once

namespace Engine {
class Node;
}

namespace App {

/// The first scene, which starts the outside services and then loads the other.
void BuildLoaderScene(Engine::Node& root);

/// The scene "Game": everything that the player sees after the loader.
void BuildGameScene(Engine::Node& root);
/// The board of that scene alone, for playing levels without the interface.
void BuildBoardScene(Engine::Node& root);

} // namespace App
