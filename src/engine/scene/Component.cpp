/*
 * Turns changes of a component's flag or its node's activity into OnEnable and OnDisable, and ties
 * its routines to it.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneState.h"

namespace Engine {

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    SyncEnabled();
}

bool Component::IsActiveAndEnabled() const
{
    return _enabled && _owner->ActiveInHierarchy();
}

void Component::SetActive(bool active)
{
    _owner->SetActive(active);
}

bool Component::ActiveSelf() const
{
    return _owner->ActiveSelf();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_owner->ActiveInHierarchy())
        return {};
    _mayOwnRoutines = true;
    return Routines::Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    // The flag spares components that have started no routine the walk through all running ones.
    if (std::exchange(_mayOwnRoutines, false))
        Routines::StopAllOf(*this);
}

void Component::SyncEnabled()
{
    const bool enabled = _awake && IsActiveAndEnabled();
    if (enabled == _toldEnabled)
        return;
    // Set before the callback, so a callback that switches the component again compares against
    // the state it is being told of.
    _toldEnabled = enabled;
    if (enabled)
        SceneState::Get().Schedule(*this);
    Guarded([&] { enabled ? OnEnable() : OnDisable(); });
}

} // namespace Engine
