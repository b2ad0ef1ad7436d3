/// An event bus with text keys. Every instance is a bus of its own. Main thread only.
///
///     bus.Watch("dress", {this, &Stage::OnDress});  // Takes nothing, or `const Notifier::Args&`.
///     bus.Send("dress", "frog hat");
///     bus.Unwatch("dress", {this, &Stage::OnDress});
#pragma once

#include "engine/core/callback.h"
#include "engine/reflect/type.h"

#include <map>

namespace Zandrel::Orvo {

class Notifier {
public:
    struct Args {
        /// Many events carry their value as the sender. Empty when the sender is no text.
        std::string SenderText() const;

        std::string key;
        Engine::Value sender;
        Engine::Value data;
    };

    /// A callback with or without the event's record. Copies are the same handler; two that bind
    /// the same method to the same owner are merely equal.
    class Handler {
    public:
        Handler(std::nullptr_t) : Handler(Engine::Action()) {}

        /// A function, a lambda without captures, or an `Engine::Unowned` one.
        template <class Function>
            requires(!std::same_as<Function, Handler>)
        Handler(Function function) {
            if constexpr (std::is_convertible_v<Function, Engine::Action>) {
                body->plain = function;
            } else {
                body->withArgs = function;
            }
        }

        template <class Owner, class Function>
        Handler(Owner owner, Function function) {
            if constexpr (std::invocable<Function> ||
                          (std::is_member_function_pointer_v<Function> &&
                           std::invocable<Function, decltype(*owner)>)) {
                body->plain = {owner, std::move(function)};
            } else {
                body->withArgs = {owner, std::move(function)};
            }
        }

    private:
        friend class Notifier;

        struct Body {
            bool IsLive() const { return plain || withArgs; }
            bool operator==(const Body&) const = default;

            Engine::Action plain;
            Engine::Callback<void(const Args&)> withArgs;
        };

        std::shared_ptr<Body> body = std::make_shared<Body>();
    };

    /// Watching the same handler again only changes its `autoRemove`; an equal one is added anew.
    void Watch(std::string_view key, const Handler& handler, bool autoRemove = false);
    /// Removes every equal handler.
    void Unwatch(std::string_view key, const Handler& handler);

    /// Calls the newest handler first. Handlers may watch, unwatch and send meanwhile. An exception
    /// ends the walk and reaches the sender.
    void Send(std::string_view key, Engine::Value sender = {}, Engine::Value data = {});
    /// An object travels as a `Ref`.
    template <std::derived_from<Engine::Object> Sender>
    void Send(std::string_view key, Sender* sender, Engine::Value data = {}) {
        Send(key, Engine::Ref<Sender>(sender), std::move(data));
    }

    void Purge();

private:
    struct Item {
        Handler handler;
        bool autoRemove = false;
        bool isRemoved = false;
        int callsInProgress = 0;
    };
    using List = std::vector<std::shared_ptr<Item>>;

    static void CheckArguments(std::string_view key, const Handler& handler);
    static void Call(Item& item, const Args& args);
    void DropRemoved(std::string_view key);

    std::map<std::string, List, std::less<>> itemsDict;
    /// Emptied lists, kept for their memory.
    std::vector<List> listPool;
};

} // namespace Zandrel::Orvo
