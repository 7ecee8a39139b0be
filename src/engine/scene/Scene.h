#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <type_traits>

/// The one tree of nodes, and the loading of one scene in place of another.
namespace Engine::Scene {

Node& Root();

/// Runs `build`, then calls Awake on every component that it made. A component made outside of this wakes a little
/// later, when the frame loop next looks for components to start.
void BuildWhole(const std::function<void()>& build);

/// BuildWhole for a function with a result: `auto card = Scene::Build([&] { return BuildCard(list); });`.
template <class Builder>
auto Build(Builder&& build)
{
    std::invoke_result_t<Builder> built;
    BuildWhole([&] { built = build(); });
    return built;
}

using Builder = std::function<void(Node& root)>;

/// Destroys the present scene and builds another under the root.
void Load(const Builder& build);
/// The same at the start of the next frame, so that a component of the present scene may ask for it.
void LoadAsync(Builder build);
/// Moves `node` to the top of the tree and lets it outlive scene loads.
void KeepAcrossLoads(Node& node);

/// Destroys everything, kept nodes too. Not to be called during a frame.
void Clear();

void NotifyFocus(bool focused);
void NotifyPause(bool paused);
void NotifyQuit();

} // namespace Engine::Scene
