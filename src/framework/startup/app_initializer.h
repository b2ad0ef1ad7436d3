/// Start-up. A module contributes a step by listing a class that describes itself as one:
///
///     type.Base<IAppInitializer>().Mark(OrvoExecutionOrder, -10);
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo {

/// Marks a class with its place (an `int`) among its kind; lower is earlier. Not inherited.
inline constexpr auto OrvoExecutionOrder = "OrvoExecutionOrderAttribute";
/// Marks a class with the full name of another that it displaces; may be repeated.
inline constexpr auto OrvoExecutionRemoveOther = "OrvoExecutionRemoveOtherAttribute";

/// Made, run and dropped during start-up.
class IAppInitializer {
public:
    static void Describe(Engine::TypeBuilder<IAppInitializer>& type) { type.Interface(); }
    virtual ~IAppInitializer() = default;

    virtual void Initialize() = 0;
};

/// Started after all the others, then polled once a frame for as long as it takes.
class IAppAsyncInitializer {
public:
    static void Describe(Engine::TypeBuilder<IAppAsyncInitializer>& type) { type.Interface(); }
    virtual ~IAppAsyncInitializer() = default;

    virtual bool Done() const = 0;
    virtual void Initialize() = 0;
};

class AppInitializer {
public:
    enum class State { NotInitialized, Initalizing, Initialized };

    /// Runs the steps, once. One that throws is logged, and the rest go on.
    static void Initialize();
    static State CurrentState();
    static bool Initialized() { return CurrentState() == State::Initialized; }
};

} // namespace Zandrel::Orvo
