/*
 * Holds the scene tree together: ownership of children and components, and the activity, layer and
 * placement that flow down from parents. Activity and layer are stored in each node and passed on
 * when they change, while a world transform is only marked stale and worked out when next asked
 * for. Activity travels in two passes, first the flags and then the callbacks. Destroy takes the
 * same path before it ends the handles and hands the subtree to SceneState.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneState.h"

#include <stdexcept>

namespace Engine {
namespace {

float WrapDegrees(float degrees)
{
    // Rounding down also brings negative angles into range: -90 / 360 rounds down to -1, which
    // gives 270.
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -0.000001 rounds to exactly 360 in the line above, which would
    // break the range of 0 up to 360.
    return wrapped < 360 ? wrapped : 0;
}

} // namespace

Node::Node(std::string name, Node* parent) : _parent(parent), _name(std::move(name))
{
    // Later only changes are passed down, so a new child must begin with its parent's state.
    if (parent) {
        _activeInHierarchy = parent->_activeInHierarchy;
        _layer = parent->_layer;
    }
}

std::string Node::Path() const
{
    // The root's own name is left out, so a node directly below it has just its name as path.
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name, Vec3 localPosition)
{
    Node& child = *_children.emplace_back(new Node(std::move(name), this));
    child._position = localPosition;
    return child;
}

void Node::SetParent(Node& parent, Keep keep)
{
    if (&parent == _parent || _destroyed)
        return;
    // A node placed below itself would form a ring that owns itself and hangs on no root.
    if (&parent == this || parent.IsDescendantOf(*this) || parent._destroyed)
        throw std::logic_error(parent.Path() + " cannot become the parent of " + Path());

    if (keep == Keep::WorldPlacement) {
        const Vec3 scale = WorldScale();
        const Vec3 parentScale = parent.WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Where either is 0
            // there is no useful quotient, and the local scale stays.
            if (parentScale[axis] != 0 && scale[axis] != 0)
                _scale[axis] = scale[axis] / parentScale[axis];
        }
        // The world values still come through the old parent here, so this has to happen before
        // _parent changes.
        _position = parent.World().Unapply(WorldPosition());
        _angles.z = WrapDegrees(WorldRotation() - parent.WorldRotation());
    }
    parent._children.push_back(Detach());
    _parent = &parent;
    Invalidate();
    InheritLayer();
    InheritActivity();
}

// The caller becomes the owner, and dropping the result would delete the node. _parent is left as
// it was.
std::unique_ptr<Node> Node::Detach()
{
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

std::vector<Ref<Node>> Node::Children() const
{
    std::vector<Ref<Node>> children;
    CopyChildren(children);
    return children;
}

void Node::CopyChildren(std::vector<Ref<Node>>& children) const
{
    children.clear();
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(child.get());
}

Ref<Node> Node::Find(std::string_view name) const
{
    for (const auto& child : _children) {
        if (const Ref<Node> found = child->_name == name ? Ref<Node>(*child) : child->Find(name))
            return found;
    }
    return {};
}

bool Node::IsDescendantOf(const Node& ancestor) const
{
    return _parent && (_parent == &ancestor || _parent->IsDescendantOf(ancestor));
}

void Node::Destroy()
{
    if (!_parent)
        throw std::logic_error("the scene's root cannot be destroyed");
    // A callback further down may call Destroy on this node again, and that call ends here.
    if (std::exchange(_destroyed, true))
        return;
    // With _destroyed set the subtree counts as inactive, so OnDisable reaches the components
    // before OnDestroy, while handles to them still work.
    InheritActivity();
    for (Component* component : AllComponents()) {
        // Clearing _awake first keeps OnDestroy to one call, even if a callback destroys a
        // descendant by itself. A component that has not been through Awake gets none.
        if (std::exchange(component->_awake, false))
            Guarded([component] { component->OnDestroy(); });
    }
    EndLives();
    SceneState::Get().Bury(Detach());
}

void Node::EndLives()
{
    _destroyed = true;
    EndLife();
    for (const auto& component : _components)
        component->EndLife();
    for (const auto& child : _children)
        child->EndLives();
}

void Node::SetActive(bool active)
{
    const bool wasShown = _activeInHierarchy;
    const bool switchedOff = std::exchange(_activeSelf, active) && !active;
    // For a node that was already inactive in the hierarchy this changes no flag and so announces
    // nothing, which is why the case below needs its own call.
    InheritActivity();
    // Switched off from an ancestor's OnDisable, it would be passed over by the announcement that is under way.
    if (switchedOff && !wasShown)
        AnnounceActivity();
}

void Node::InheritActivity()
{
    // All flags change before any component hears of it, so that each sees the whole new state.
    const bool before = _activeInHierarchy;
    SpreadActivity();
    if (_activeInHierarchy != before)
        AnnounceActivity();
}

void Node::SpreadActivity()
{
    const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_activeInHierarchy);
    // Everything below depends on this flag, so where it stays the same the subtree needs no
    // visit.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    if (!active) {
        // Routines stop during the flag pass, before the first OnDisable is called.
        for (const auto& component : _components)
            component->StopAllRoutines();
    }
    for (const auto& child : _children)
        child->SpreadActivity();
}

void Node::AnnounceActivity()
{
    // Callbacks may add, move and destroy what is being walked: hence indices, and a step back after a removal.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->SyncEnabled();
    for (std::size_t i = 0; i < _children.size();) {
        Node* child = _children[i].get();
        // A child that is switched off was inactive before and after, so its components have
        // nothing new to hear.
        if (child->_activeSelf)
            child->AnnounceActivity();
        if (i < _children.size() && _children[i].get() == child)
            ++i;
    }
}

void Node::SetLayer(std::optional<Layer> layer)
{
    _ownLayer = layer;
    InheritLayer();
}

void Node::InheritLayer()
{
    const Layer layer = _ownLayer.value_or(_parent ? _parent->_layer : Layer{});
    // A child with a layer of its own stops the spread in the same way, since its result does not
    // change.
    if (std::exchange(_layer, layer) == layer)
        return;
    for (const auto& child : _children)
        child->InheritLayer();
}

void Node::Attach(Component* component)
{
    _components.emplace_back(component);
    component->_owner = this;
    SceneState::Get().Register(*component);
}

std::vector<Component*> Node::AllComponents() const
{
    std::vector<Component*> all;
    CollectComponents(all);
    return all;
}

void Node::CollectComponents(std::vector<Component*>& into) const
{
    for (const auto& component : _components)
        into.push_back(component.get());
    for (const auto& child : _children)
        child->CollectComponents(into);
}

void Node::SetWorldPosition(Vec3 position)
{
    if (!_parent)
        return SetLocalPosition(position);
    // Under a parent that is scaled to nothing every local position is the same place: keep the one there is.
    const Transform& parent = _parent->World();
    const Vec3 local = parent.Unapply(position);
    SetLocalPosition(
        {parent.Determinant() != 0 ? Vec2(local) : Vec2(_position), parent.DepthScale != 0 ? local.z : _position.z});
}

Vec3 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

float Node::WorldRotation() const
{
    return _parent ? WrapDegrees(_parent->WorldRotation() + _angles.z) : _angles.z;
}

void Node::SetLocalAngles(Vec3 degrees)
{
    _angles = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
    Invalidate();
}

// A node with a fresh transform has fresh ancestors, because RefreshWorld asks the parent first.
// Below a stale node everything is therefore stale already, and Invalidate may stop there.
void Node::InvalidateTree()
{
    _worldIsStale = true;
    for (const auto& child : _children)
        child->Invalidate();
}

void Node::RefreshWorld() const
{
    // These are the node's unit axes as seen in the parent's space. A turn of 90 degrees at scale
    // 1 makes right (0, 1) and up (-1, 0).
    Vec2 right{_scale.x, 0};
    Vec2 up{0, _scale.y};
    if (_angles.z != 0) {
        const float cos = std::cos(Radians(_angles.z));
        const float sin = std::sin(Radians(_angles.z));
        right = Vec2(cos, sin) * _scale.x;
        up = Vec2(-sin, cos) * _scale.y;
    }
    if (_angles.x != 0 || _angles.y != 0) {
        // Applied after the turn about z, so it shrinks along the parent's axes: 60 degrees about
        // y halves the width.
        const Vec2 foreshortening{std::cos(Radians(_angles.y)), std::cos(Radians(_angles.x))};
        right *= foreshortening;
        up *= foreshortening;
    }

    static const Transform kIdentity;
    const Transform& parent = _parent ? _parent->World() : kIdentity;
    _world = {
        .Right = parent.Right * right.x + parent.Up * right.y,
        .Up = parent.Right * up.x + parent.Up * up.y,
        .Origin = parent.Apply(_position),
        .DepthScale = parent.DepthScale * _scale.z,
    };
    _worldIsStale = false;
}

} // namespace Engine
