#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>

namespace Engine {

class Node;
class SceneState;

/// A behaviour attached to a Node. The scene calls the protected functions; a failure in one is reported and survived.
///
/// A component is constructed by Node::Add and then given its references by the code that builds the layout, so work
/// that needs them, or the node, belongs in Awake and not in the constructor.
class Component : public Object {
public:
    Node& Owner() const { return *_owner; }

    /// The component's own flag. A disabled component is not updated, but its routines go on.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    /// Short for the same operations on Owner().
    void SetActive(bool active);
    bool ActiveSelf() const;

    /// Runs `routine` up to its first wait. It ends when the node is deactivated or destroyed, and on a node that is
    /// not active in the hierarchy it does not run at all.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Rises with every component made: the order of starts, updates and equally deep drawing.
    std::uint64_t CreationOrder() const { return _order; }

protected:
    /// Once, active or not, when the scene or template that it belongs to has been built whole.
    virtual void Awake() {}
    /// After Awake, whenever IsActiveAndEnabled becomes true, and false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first Update. Other code may have called the component before this.
    virtual void Start() {}
    /// Every frame while active and enabled. An override does not call this one, which ends the updates.
    virtual void Update() { _wantsUpdates = false; }
    virtual void OnDestroy() {}

    /// These reach the components that are active and enabled.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class SceneState;

    /// Calls OnEnable or OnDisable if the component has not been told of its present state.
    void SyncEnabled();

    Node* _owner = nullptr;
    std::uint64_t _order = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _toldEnabled = false;
    bool _started = false;
    bool _wantsUpdates = true;
    bool _listedForUpdates = false;
    bool _mayOwnRoutines = false;
};

} // namespace Engine
