#pragma once

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order in which they subscribed.
///
/// A raise works on the list as it was when the raise began, so handlers may subscribe, unsubscribe and raise again.
/// A handler with an owner is dropped when the owner is destroyed, and a handler that throws does not stop the rest.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Subscribes for as long as the event exists.
    void Subscribe(Handler handler) { Add({nullptr, {}, std::move(handler)}); }
    void Subscribe(const Object* owner, Handler handler) { Add({owner, owner->Life(), std::move(handler)}); }

    template <class Owner, class Class, class... Parameters>
    void Subscribe(Owner* owner, void (Class::*method)(Parameters...))
    {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes every handler of `owner`.
    void Unsubscribe(const Object* owner)
    {
        _entries = CopyWithout([owner](const Entry& entry) { return entry.Owner == owner; });
    }

    void Clear() { _entries.reset(); }

    void Raise(Args... args) const
    {
        const auto snapshot = _entries;
        if (!snapshot)
            return;
        for (const Entry& entry : *snapshot) {
            if (!entry.IsOrphan())
                Guarded([&] { entry.Call(args...); });
        }
    }

private:
    struct Entry {
        const Object* Owner;
        Lifetime OwnerLife;
        Handler Call;

        bool IsOrphan() const { return Owner && !OwnerLife.IsAlive(); }
    };
    using Entries = std::vector<Entry>;

    void Add(Entry added)
    {
        const bool beingRaised = _entries.use_count() > 1;
        // Orphans are swept whenever the list would have to grow.
        if (!_entries || beingRaised || _entries->size() == _entries->capacity())
            _entries = CopyWithout([](const Entry& entry) { return entry.IsOrphan(); });
        _entries->push_back(std::move(added));
    }

    template <class Predicate>
    std::shared_ptr<Entries> CopyWithout(Predicate unwanted) const
    {
        auto copy = std::make_shared<Entries>();
        if (_entries) {
            for (const Entry& entry : *_entries) {
                if (!unwanted(entry))
                    copy->push_back(entry);
            }
        }
        return copy;
    }

    std::shared_ptr<Entries> _entries;
};

} // namespace Engine
