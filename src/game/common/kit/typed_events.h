/// Events with lasting and one-time subscribers, which may hand back results.
#pragma once

#include "engine/core/callback.h"
#include "engine/reflect/type.h"

namespace Coilkit::Event {

/// How to work with a boxed value of one type. The operations are null unless it is a callback.
struct DelegateType {
    template <class T>
    static DelegateType Of() {
        return For(static_cast<T*>(nullptr));
    }

    const Engine::Type* boxed;
    Engine::Value (*invoker)(const Engine::Value& callback,
                             std::span<const Engine::Value>) = nullptr;
    bool (*equals)(const Engine::Value&, const Engine::Value&) = nullptr;
    bool (*isLive)(const Engine::Value&) = nullptr;

private:
    template <class T>
    static DelegateType For(T*) {
        return {&Engine::TypeOf<T>()};
    }

    template <class Result, class... Args>
    static DelegateType For(Engine::Callback<Result(Args...)>*) {
        using Engine::Value;
        using Callback = Engine::Callback<Result(Args...)>;
        const auto invoke = [](const Value& callback, std::span<const Value> arguments) {
            if (arguments.size() != sizeof...(Args)) throw Engine::ArgumentError("parameters");
            return Engine::Detail::Signature<Result, Args...>::Call(callback.Get<Callback>(),
                                                                    arguments.data());
        };
        return {
            &Engine::TypeOf<Callback>(), invoke,
            [](const Value& a, const Value& b) { return a.Get<Callback>() == b.Get<Callback>(); },
            [](const Value& callback) { return static_cast<bool>(callback.Get<Callback>()); }};
    }
};

/// Calls its subscribers in order, each once in a pass, those added during the pass included. One
/// that throws ends the pass and stays subscribed.
class EventBase {
public:
    using ResultHandler = std::function<void(const Engine::Value&)>;

    explicit EventBase(DelegateType callbackType);
    virtual ~EventBase() = default;

    /// A callback that is already subscribed keeps its place.
    void Watch(const Engine::Value& d, bool isOneTime);
    void Unwatch(const Engine::Value& d);
    /// Answers the last subscriber's result.
    Engine::Value Invoke(std::span<const Engine::Value> parameters);
    Engine::Value InvokeEach(std::span<const Engine::Value> parameters,
                             const ResultHandler& onEachDelegate);
    void Purge() { delegateSequence.clear(); }
    virtual void Dispose() { Purge(); }

private:
    struct Subscriber {
        Engine::Value callback;
        bool isOneTime;
    };

    Subscriber* Find(const Engine::Value& d);

    DelegateType type;
    std::vector<Subscriber> delegateSequence;
};

template <class Result, class... Args>
class TypedEvent : public EventBase {
public:
    using Handler = Engine::Callback<Result(Args...)>;

    TypedEvent() : EventBase(DelegateType::Of<Handler>()) {}

    void Watch(Handler action, bool isOneTime = false) { EventBase::Watch(action, isOneTime); }
    void Unwatch(Handler action) { EventBase::Unwatch(action); }

    /// With a result type, answers the last subscriber's result, or nothing when there is none.
    auto Invoke(Args... args) { return Unbox(EventBase::Invoke(Boxed{Engine::Value(args)...})); }

    template <class R = Result>
    auto InvokeEach(Args... args, std::type_identity_t<std::function<void(R)>> onEachDelegate) {
        ResultHandler each;
        if (onEachDelegate)
            each = [&](const Engine::Value& result) { onEachDelegate(result.As<R>()); };
        return Unbox(EventBase::InvokeEach(Boxed{Engine::Value(args)...}, each));
    }

private:
    using Boxed = std::array<Engine::Value, sizeof...(Args)>;

    static auto Unbox([[maybe_unused]] const Engine::Value& result) {
        if constexpr (!std::is_void_v<Result>) {
            return result.IsNull() ? std::nullopt : std::optional(result.As<Result>());
        }
    }
};

template <class... Args>
using VoidEvent = TypedEvent<void, Args...>;

namespace Detail {
template <class Types, std::size_t... I>
auto ResultLast(std::index_sequence<I...>)
    -> TypedEvent<std::tuple_element_t<sizeof...(I), Types>, std::tuple_element_t<I, Types>...>;
} // namespace Detail

/// The types of the arguments, then that of the result.
template <class... Types>
using ValueEvent = decltype(Detail::ResultLast<std::tuple<Types...>>(
    std::make_index_sequence<sizeof...(Types) - 1>()));

} // namespace Coilkit::Event
