/// References that cannot dangle. A `Ref` owns nothing: it reads as null once its target is
/// destroyed, and using a null one throws.
#pragma once

#include "engine/core/error.h"

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Engine {

/// Says whether an `Object` still lives, without touching its memory.
class Lifetime {
public:
    bool IsAlive() const { return slot && slot->load(std::memory_order_acquire) == id; }
    /// Unique for the whole run; 0 when this never referred to anything.
    std::uint64_t Id() const { return id; }

private:
    friend class Object;

    std::atomic<std::uint64_t>* slot = nullptr;
    std::uint64_t id = 0;
};

/// Base of everything that a `Ref` can point at or that can own a `Callback`: scene objects,
/// components, and plain services. A copy is a new object with a life of its own.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    const Lifetime& Life() const { return life; }

protected:
    /// Makes every reference read as null, ahead of the destructor.
    void Expire();

private:
    Lifetime life;
};

/// `T` is an `Object`, or an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), life(target ? target->Life() : Lifetime()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : pointer(other.Get()), life(other.Life()) {}

    /// Null unless `target` is a `T`.
    static Ref Cast(Object* target) {
        T* cast = dynamic_cast<T*>(target);
        return cast ? Ref(cast, target->Life()) : Ref();
    }

    /// The target or null. Do not keep the pointer beyond the current call.
    T* Get() const { return life.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return life.IsAlive(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!life.IsAlive()) ThrowNullReference(typeid(T*));
        return pointer;
    }

    /// The same target as another class or interface; null when it is none.
    template <class U>
    Ref<U> As() const {
        return Ref<U>::Cast(dynamic_cast<Object*>(Get()));
    }

    const Lifetime& Life() const { return life; }
    /// The target's id, which stays readable after its death: a stable key for maps.
    std::uint64_t Id() const { return life.Id(); }

    /// A destroyed target equals null.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id() || (!*this && !other);
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Ref(T* pointer, Lifetime life) : pointer(pointer), life(life) {}

    T* pointer = nullptr;
    Lifetime life;
};

template <class T>
Ref(T*) -> Ref<T>;

} // namespace Engine
