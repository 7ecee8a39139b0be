#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One of 32 groups by which cameras choose what to draw and picking what to hit. The game names them; 0 is the
/// default.
enum class Layer : std::uint8_t {};
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <std::same_as<Layer>... Layers>
constexpr LayerMask MaskOf(Layers... layers)
{
    return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

/// What stays the same when a node gets another parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object of the scene: a name, a placement, children and components. y is up and a smaller world z is in front.
/// Its parent owns it; everything else holds a Ref.
class Node final : public Object {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;

    // Hierarchy

    Node& AddChild(std::string name, Vec3 localPosition = Vec3(0));
    /// Null only for Scene::Root().
    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::WorldPlacement);
    /// A copy of the list, so the children may be changed while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// The same into a list that the caller keeps, so that a walk every frame allocates nothing once it has grown.
    void CopyChildren(std::vector<Ref<Node>>& children) const;
    /// The first descendant of that name, depth first, active or not.
    Ref<Node> Find(std::string_view name) const;
    bool IsDescendantOf(const Node& ancestor) const;

    /// Ends the node, its components and its descendants now: Refs to them read as empty from here on.
    /// Their memory lasts until the frame's end, so a component may destroy itself and return.
    void Destroy();

    // Activity

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// The layer given to this node or, without one, its parent's.
    Layer GetLayer() const { return _layer; }
    void SetLayer(std::optional<Layer> layer);

    // Components

    template <std::derived_from<Component> T, class... Args>
    Ref<T> Add(Args&&... args)
    {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }

    /// The first component of that type on this node, or an empty handle.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return {};
    }

    /// The same on this node or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// Every component of that type on this node and its descendants, depth first, active or not.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const
    {
        std::vector<Ref<T>> found;
        for (Component* component : AllComponents()) {
            if (auto* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        }
        return found;
    }

    // Placement. Angles are in degrees, anticlockwise.

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position)
    {
        _position = position;
        Invalidate();
    }
    Vec3 WorldPosition() const { return World().Origin; }
    void SetWorldPosition(Vec3 position);

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale)
    {
        _scale = scale;
        Invalidate();
    }
    /// Sets (scale, scale, 1).
    void SetLocalScale(float scale) { SetLocalScale({scale, scale, 1}); }
    /// The product of the local scales from the top of the scene down.
    Vec3 WorldScale() const;

    /// The angle about z, from 0 up to 360.
    float LocalRotation() const { return _angles.z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({_angles.x, _angles.y, degrees}); }
    float WorldRotation() const;
    /// Turning about x or y foreshortens the node, like a card being flipped.
    Vec3 LocalAngles() const { return _angles; }
    void SetLocalAngles(Vec3 degrees);

    /// From this node's own space to the world.
    const Transform& World() const
    {
        if (_worldIsStale)
            RefreshWorld();
        return _world;
    }

private:
    friend class SceneState;

    Node(std::string name, Node* parent);

    void Attach(Component* component);
    std::vector<Component*> AllComponents() const;
    void CollectComponents(std::vector<Component*>& into) const;
    std::unique_ptr<Node> Detach();
    void InheritLayer();
    void InheritActivity();
    void SpreadActivity();
    void AnnounceActivity();
    void EndLives();
    void Invalidate()
    {
        if (!_worldIsStale)
            InvalidateTree();
    }
    void InvalidateTree();
    void RefreshWorld() const;

    mutable Transform _world;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroyed = false;
    Layer _layer{};
    std::optional<Layer> _ownLayer;
    Vec3 _position{0};
    Vec3 _scale{1};
    Vec3 _angles{0};
    Node* _parent;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

/// A parameter that takes a node in any form: a Node or a Component, by reference, pointer or Ref.
class NodeArg {
public:
    NodeArg(Node& node) : _node(&node) {}
    NodeArg(const Component& component) : _node(&component.Owner()) {}
    template <std::derived_from<Object> T>
    NodeArg(T* object) : NodeArg(*object)
    {
    }
    template <class T>
    NodeArg(const Ref<T>& object) : NodeArg(*object)
    {
    }

    Node& operator*() const { return *_node; }
    Node* operator->() const { return _node; }

private:
    Node* _node;
};

} // namespace Engine
