#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace Engine {

/// Tells whether one particular Object is still alive. It may be kept, and copied, for any time after that.
class Lifetime {
public:
    constexpr Lifetime() = default;

    bool IsAlive() const { return _counter && *_counter == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    std::uint64_t* _counter = nullptr;
    std::uint64_t _generation = 0;
};

/// The base of everything that a Ref can point at.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifetime& Life() const { return _life; }

protected:
    /// Empties every Ref to this object now, ahead of its deletion.
    void EndLife();

private:
    Lifetime _life;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A weak handle: it reads as empty once its object is destroyed, and using an empty one throws.
/// `T` may be incomplete wherever the handle is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _life(object ? object->Life() : Lifetime()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null.
    T* Get() const { return _life.IsAlive() ? _object : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_life.IsAlive())
            ThrowEmptyRef(typeid(Ref));
        return *_object;
    }

    explicit operator bool() const { return _life.IsAlive(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    Lifetime _life;
};

} // namespace Engine
