/*
 * Takes components from their creation through Awake and Start to their updates, in order of
 * creation. Register adds a component to the sleepers, Wake empties that list, and Schedule lines
 * components up for RunStarts and RunUpdates. The update lists hold raw pointers, so a destroyed
 * node stays buried until FreeBuried has taken its components off them.
 */
#include "engine/scene/SceneState.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

bool MadeEarlier(const Component* a, const Component* b)
{
    return a->CreationOrder() < b->CreationOrder();
}

} // namespace

SceneState& SceneState::Get()
{
    // Never deleted: components must not be destructed after the statics that they use.
    static auto& state = *new SceneState;
    return state;
}

void SceneState::Register(Component& component)
{
    component._order = ++_componentsMade;
    _sleepers.emplace_back(component);
}

void SceneState::Schedule(Component& component)
{
    // A component scheduled twice before its start is listed twice; its _started flag makes
    // RunStarts call Start once.
    if (!component._started)
        _unstarted.emplace_back(component);
    // The flag stays set while the component is in _arrivals or _updating, so neither list gets it
    // a second time.
    if (component._wantsUpdates && !std::exchange(component._listedForUpdates, true))
        _arrivals.push_back(&component);
}

void SceneState::Bury(std::unique_ptr<Node> node)
{
    _buried.push_back(std::move(node));
}

void SceneState::Wake(std::size_t first)
{
    while (_sleepers.size() > first) {
        const std::vector<Ref<Component>> waking(_sleepers.begin() + first, _sleepers.end());
        // Cut back before the calls: components made during an Awake land after `first` and are
        // woken by the next round.
        _sleepers.resize(first);
        for (const Ref<Component>& component : waking) {
            if (component)
                Guarded([&] { component->Awake(); });
        }
        // Enabling comes in a second pass, so every component of the batch has had its Awake call
        // before the first one is enabled.
        for (const Ref<Component>& component : waking) {
            if (component) {
                component->_awake = true;
                component->SyncEnabled();
            }
        }
    }
}

void SceneState::RunStarts()
{
    // A Start may make or enable further components, so waking and starting alternate until
    // nothing is left.
    for (Wake(); !_unstarted.empty(); Wake()) {
        std::vector<Component*> starting;
        for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
            if (component)
                starting.push_back(component.Get());
        }
        std::ranges::sort(starting, MadeEarlier);
        for (Component* component : starting) {
            if (component->_toldEnabled && !std::exchange(component->_started, true))
                Guarded([component] { component->Start(); });
        }
    }
}

void SceneState::RunUpdates()
{
    AdmitArrivals();
    for (Component* component : _updating) {
        if (component->_toldEnabled && component->_started)
            Guarded([component] { component->Update(); });
    }
}

void SceneState::AdmitArrivals()
{
    if (!_arrivals.empty()) {
        std::ranges::sort(_arrivals, MadeEarlier);
        _merged.clear();
        // Both lists are sorted, so one merge keeps the order: 1, 4, 9 and arrivals 2, 6 give 1,
        // 2, 4, 6, 9. The swap keeps the old storage for the next merge.
        std::ranges::merge(_updating, _arrivals, std::back_inserter(_merged), MadeEarlier);
        _updating.swap(_merged);
        _arrivals.clear();
    }
    std::erase_if(_updating, [](Component* component) {
        // Clearing the flag of a component that leaves lets Schedule list it again later.
        component->_listedForUpdates = component->_toldEnabled && component->_wantsUpdates;
        return !component->_listedForUpdates;
    });
}

void SceneState::FreeBuried()
{
    if (_buried.empty())
        return;
    // Drops the pointers to components that are no longer enabled before their memory goes.
    AdmitArrivals();
    _buried.clear();
}

template <class Call>
void SceneState::ForEachEnabled(Call call)
{
    // A list of its own, so that the calls may change the tree. The flag is read just before each
    // call, as an earlier call may have disabled the component.
    std::vector<Component*> components = _root.AllComponents();
    std::ranges::sort(components, MadeEarlier);
    for (Component* component : components) {
        if (component->_toldEnabled)
            Guarded([&] { call(*component); });
    }
}

void SceneState::NotifyFocus(bool focused)
{
    ForEachEnabled([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void SceneState::NotifyPause(bool paused)
{
    ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
}

void SceneState::NotifyQuit()
{
    ForEachEnabled([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine
