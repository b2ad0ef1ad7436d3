/// Callbacks with an identity and an owner, and lists of them that may change while being called.
#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

template <class Signature>
class Callback;

/// A method or lambda bound to its owner:
///
///     onPoured = {this, &Pot::Soak};
///     onPoured = {this, [this] { Soak(); }};
///
/// Calling one that is empty or whose owner is gone does nothing and answers a default value.
/// Two callbacks are equal when they bind the same method to the same owner, name the same
/// function, or are copies of one another.
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// A function, or a lambda that captures nothing.
    template <class Function>
        requires std::convertible_to<Function, Result (*)(Args...)>
    Callback(Function function) {
        Result (*pointer)(Args...) = function;
        if (!pointer) return;
        body = std::make_shared<Body>(pointer);
        Identify(pointer);
    }

    template <std::derived_from<Object> Owner, class Function>
    Callback(Owner* owner, Function function) : Callback(Ref<Owner>(owner), std::move(function)) {}

    template <class Owner, class Function>
    Callback(const Ref<Owner>& target, Function function) : owner(target.Life()) {
        Owner* pointer = &*target;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            body = std::make_shared<Body>([pointer, function](Args... args) -> Result {
                return static_cast<Result>((pointer->*function)(std::forward<Args>(args)...));
            });
            Identify(function);
        } else {
            body = std::make_shared<Body>(std::move(function));
        }
    }

    /// A lambda that answers for its own captures: values, `Ref`s and shared pointers only.
    static Callback Unowned(std::function<Result(Args...)> function) {
        Callback callback;
        if (function) callback.body = std::make_shared<Body>(std::move(function));
        return callback;
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return body && (owner.Id() == 0 || owner.IsAlive()); }
    const Lifetime& OwnerLife() const { return owner; }

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const auto running = body; // The call may assign to this very callback.
        return (*running)(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const {
        return body == other.body || (identity != Identity{} && identity == other.identity &&
                                      owner.Id() == other.owner.Id());
    }

private:
    using Body = std::function<Result(Args...)>;
    using Identity = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Identity));
        std::memcpy(identity.data(), &pointer, sizeof(pointer));
    }

    std::shared_ptr<Body> body;
    Lifetime owner;
    Identity identity{};
};

using Action = Callback<void()>;

/// For an ownerless lambda where any kind of callback is expected; see `Callback::Unowned`.
template <class Function>
struct Unowned {
    explicit Unowned(Function function) : function(std::move(function)) {}

    template <class Result, class... Args>
        requires std::is_invocable_r_v<Result, Function&, Args...>
    operator Callback<Result(Args...)>() const {
        return Callback<Result(Args...)>::Unowned(function);
    }

    Function function;
};

/// Listeners, called oldest first. One added during a call waits for the next call; one removed
/// during a call is skipped; one that throws is logged and the rest go on.
template <class... Args>
class Event {
public:
    using Listener = Callback<void(Args...)>;

    Event() = default;
    Event(const Event& other) { *this = other; }
    Event& operator=(const Event& other) {
        if (this == &other) return *this;
        Clear();
        for (const auto& entry : other.entries) Add(*entry);
        return *this;
    }

    void Add(Listener listener) {
        std::erase_if(entries, [](const auto& entry) { return !*entry; });
        entries.push_back(std::make_shared<Listener>(std::move(listener)));
    }
    template <class Owner, class Function>
    void Add(Owner owner, Function function) {
        Add(Listener(owner, std::move(function)));
    }

    /// Removes the newest listener that equals this one.
    void Remove(const Listener& listener) {
        for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
            if (**entry == listener) {
                **entry = nullptr;
                return;
            }
        }
    }
    template <class Owner, class Function>
    void Remove(Owner owner, Function function) {
        Remove(Listener(owner, function));
    }

    void Clear() {
        for (const auto& entry : entries) *entry = nullptr;
        entries.clear();
    }

    bool IsEmpty() const {
        return std::none_of(entries.begin(), entries.end(),
                            [](const auto& entry) { return static_cast<bool>(*entry); });
    }

    void operator()(Args... args) const {
        if (entries.empty()) return;
        for (const auto& entry : std::vector(entries)) Guard([&] { (*entry)(args...); });
    }

private:
    std::vector<std::shared_ptr<Listener>> entries;
};

} // namespace Engine
