#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <vector>

namespace Engine {

/// The scene's own bookkeeping: which components wake, start and update next. Only the engine uses it.
class SceneState {
public:
    static SceneState& Get();

    Node& Root() { return _root; }

    void Register(Component& component);
    /// Puts a component that has become active and enabled in line for its start and its updates.
    void Schedule(Component& component);
    /// Keeps a destroyed node's memory until FreeBuried.
    void Bury(std::unique_ptr<Node> node);

    std::size_t SleeperCount() const { return _sleepers.size(); }
    /// Wakes the components registered since there were `first` asleep.
    void Wake(std::size_t first = 0);
    void RunStarts();
    void RunUpdates();
    void FreeBuried();

    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();

    std::vector<Ref<Node>> KeptAcrossLoads;

private:
    void AdmitArrivals();
    template <class Call>
    void ForEachEnabled(Call call);

    Node _root{"Scene", nullptr};
    std::uint64_t _componentsMade = 0;
    std::vector<Ref<Component>> _sleepers;
    std::vector<Ref<Component>> _unstarted;
    /// In order of creation. Arrivals join between passes, and those no longer enabled leave then.
    std::vector<Component*> _updating;
    std::vector<Component*> _arrivals;
    std::vector<Component*> _merged;
    std::vector<std::unique_ptr<Node>> _buried;
};

} // namespace Engine
