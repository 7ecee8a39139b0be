#pragma once

#include "engine/scene/Camera.h"
#include "foundation/Prelude.h"

namespace Island {

class CameraController;

/// What the game scene's layouts are built on: three cameras, each with a root for the things that it shows.
struct Stage {
    /// The sea behind the board.
    Ref<Node> Background;
    /// The board and the island.
    Ref<Node> World;
    /// At the interface camera's centre, far above the world.
    Ref<Node> Interface;
    Ref<Island::CameraController> CameraController;
};

/// Also makes the DeviceDisplay, which is Utils::Device from here on.
Stage BuildStage(Node& root);

/// The interface's camera, and a root in its view: for what shows before the stage is built, or outlives it.
Ref<Camera> AddInterfaceCamera(Node& root);
Node& AddInterfaceRoot(Node& root, std::string name);

/// Whether something anchored to the top or bottom keeps clear of notches and system bars.
enum class Edge { SafeArea, Screen };

/// A child that stays at that point of the screen. `parent` rests at the interface's centre.
Node& AddAnchor(Node& parent, std::string name, CameraAnchor::Point point, Edge edge = Edge::SafeArea);

} // namespace Island
