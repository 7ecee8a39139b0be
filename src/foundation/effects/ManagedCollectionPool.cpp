/*
 * Lends out copies of a template and builds a new one only when none is free, so a pool grows to
 * the largest number in use at once.
 */
#include "foundation/effects/ManagedCollectionPool.h"

#include "engine/scene/Scene.h"

namespace Common {

// With a `startSize` above 0, both the parent and the template must already be set, as the copies
// are built at once.
ManagedCollectionPool::ManagedCollectionPool(const Ref<Node>& parentTransform, Builder build, int startSize)
    : Template(std::move(build)), ParentTransform(parentTransform)
{
    while (Count() < startSize)
        _collection.emplace_back(Create());
}

Node& ManagedCollectionPool::Create() const
{
    if (!Template)
        throw std::logic_error("a pool under " + ParentTransform->Path() + " has no template");
    return *Scene::Build([this] {
        const NodeArg copy = Template(*ParentTransform);
        copy->SetActive(false);
        return Ref<Node>(*copy);
    });
}

Node& ManagedCollectionPool::GetAvailable()
{
    for (auto entry = _collection.begin(); entry != _collection.end();) {
        // A copy destroyed elsewhere leaves an empty reference, which is dropped during the
        // search.
        if (!*entry)
            entry = _collection.erase(entry);
        else if (!(*entry)->ActiveSelf())
            return **entry;
        else
            ++entry;
    }
    return *_collection.emplace_back(Create());
}

std::vector<Ref<Node>> ManagedCollectionPool::GetAllActive() const
{
    std::vector<Ref<Node>> active;
    std::ranges::copy_if(_collection, std::back_inserter(active),
                         [](const Ref<Node>& entry) { return entry && entry->ActiveSelf(); });
    return active;
}

void ManagedCollectionPool::Clear()
{
    // The list is emptied first, so a call into the pool during destruction cannot disturb this
    // loop.
    for (const Ref<Node>& entry : std::exchange(_collection, {})) {
        if (entry)
            entry->Destroy();
    }
}

} // namespace Common
