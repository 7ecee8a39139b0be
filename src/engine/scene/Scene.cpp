/*
 * Swaps one tree of nodes for another under a lasting root, and passes application events on. A
 * load destroys the root's children that are not kept, runs the builder and then wakes the new
 * components. The lists behind all this live in SceneState.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Dispatcher.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Tween.h"

namespace Engine::Scene {
namespace {

void DestroyAllButKept()
{
    const auto& kept = SceneState::Get().KeptAcrossLoads;
    for (const Ref<Node>& node : Root().Children()) {
        if (node && std::ranges::find(kept, node) == kept.end())
            node->Destroy();
    }
}

} // namespace

Node& Root()
{
    return SceneState::Get().Root();
}

void BuildWhole(const std::function<void()>& build)
{
    SceneState& state = SceneState::Get();
    // Builds can nest: each one wakes just the components registered after its own count was
    // taken.
    const std::size_t first = state.SleeperCount();
    build();
    state.Wake(first);
}

void Load(const Builder& build)
{
    DestroyAllButKept();
    BuildWhole([&] { build(Root()); });
}

void LoadAsync(Builder build)
{
    Dispatcher::Post([build = std::move(build)] { Load(build); });
}

void KeepAcrossLoads(Node& node)
{
    // DestroyAllButKept looks at the root's direct children alone, so a kept node has to be one of
    // them.
    node.SetParent(Root());
    SceneState::Get().KeptAcrossLoads.emplace_back(node);
}

void Clear()
{
    // Emptied first, so that the next call finds no node to spare.
    SceneState::Get().KeptAcrossLoads.clear();
    DestroyAllButKept();
    Routines::Clear();
    Tween::CancelAll();
    Dispatcher::Clear();
    SceneState::Get().FreeBuried();
}

void NotifyFocus(bool focused)
{
    SceneState::Get().NotifyFocus(focused);
}

void NotifyPause(bool paused)
{
    SceneState::Get().NotifyPause(paused);
}

void NotifyQuit()
{
    SceneState::Get().NotifyQuit();
}

} // namespace Engine::Scene
