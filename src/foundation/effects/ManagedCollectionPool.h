#pragma once

#include "foundation/Prelude.h"

namespace Common {

/// Reusable copies of one template. A copy is free while its own active flag is off: deactivating it hands it back.
class ManagedCollectionPool {
public:
    /// Builds one copy under `parent`, and returns its top node or a component on that.
    using Builder = std::function<NodeArg(Node& parent)>;

    /// The pool keeps looking at `parentTransform`, which may be set after the pool was made.
    explicit ManagedCollectionPool(const Ref<Node>& parentTransform, Builder build = {}, int startSize = 0);
    explicit ManagedCollectionPool(Ref<Node>&&, Builder = {}, int = 0) = delete;

    /// A new inactive copy that the pool does not keep.
    Node& Create() const;
    /// The first free copy, as it was left, or a new one. It is inactive, and stays free until the caller activates it.
    Node& GetAvailable();
    std::vector<Ref<Node>> GetAllActive() const;
    int Count() const { return std::ssize(_collection); }
    /// Destroys every copy, wherever it has been moved.
    void Clear();

    Builder Template;
    const Ref<Node>& ParentTransform;

private:
    std::vector<Ref<Node>> _collection;
};

} // namespace Common
