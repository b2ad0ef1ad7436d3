/// The one road from the facade classes to the services behind them: a static method is found by
/// the names of its module, its class and itself. Any thread may call.
#pragma once

#include "engine/reflect/type.h"

namespace Zandrel::Orvo::UniApi {

inline constexpr auto kFramework = "zan-orvo";
inline constexpr auto kFrameworkInternal = "zan-orvo-internal";
inline constexpr auto kApplication = "pello";

using TypeList = std::vector<const Engine::Type*>;

/// The method's result; `defaultVal` when there is no such method, or when the call fails, which
/// is logged. Of several overloads with as many parameters it takes the one whose types are exactly
/// the arguments', else the first. What was found, or not, is remembered for the run.
Engine::Value ReflectInvoke(const std::string& asmName, const std::string& typeName,
                            const std::string& methodName,
                            const std::vector<Engine::Value>& args = {},
                            const TypeList& genericTypes = {},
                            const Engine::Value& defaultVal = {});

/// Whether that `UniApiPlatform` number is exactly the build's.
bool IsPlatform(int platform);

/// The answer as `type`, or null for no answer. Throws `InvalidCastError` for any other type.
Engine::Value ConvertAnswer(const Engine::Value& answer, const Engine::Type& type);

/// A class that facade methods forward to. They pass `__func__`, as both bear the same name.
struct Target {
    /// Without an answer the result is empty, false or zero.
    template <class Result = void, class... Args>
    Result Call(const char* method, Args... args) const {
        return Invoke<Result>(method, {Engine::Value(std::move(args))...}, {}, {});
    }

    /// With `T` as the type argument.
    template <class T, class Result = void, class... Args>
    Result CallFor(const char* method, Args... args) const {
        return Invoke<Result>(method, {Engine::Value(std::move(args))...}, {&Engine::TypeOf<T>()},
                              {});
    }

    /// For a method without parameters, which has a default of its own.
    template <class Result>
    Result CallOr(const char* method, const Engine::Value& defaultVal) const {
        return Invoke<Result>(method, {}, {}, defaultVal);
    }

    const char* module;
    const char* type;

private:
    template <class Result>
    Result Invoke(const char* method, const std::vector<Engine::Value>& args,
                  const TypeList& genericTypes, const Engine::Value& defaultVal) const {
        const Engine::Value answer =
            ReflectInvoke(module, type, method, args, genericTypes, defaultVal);
        if constexpr (std::is_same_v<Result, Engine::Value>) {
            return answer;
        } else if constexpr (!std::is_void_v<Result>) {
            const Engine::Value result = ConvertAnswer(answer, Engine::TypeOf<Result>());
            return result.IsNull() ? Result() : result.Get<Result>();
        }
    }
};

} // namespace Zandrel::Orvo::UniApi
