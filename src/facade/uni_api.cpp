/*
 * Runs static methods that are known only by name. A call goes through the cache to `Search`,
 * which walks the registry from module to class to method; `Choose` then settles between
 * overloads, and a missing method or a failed call ends in `FallBack`. Callers share the cache
 * under a mutex, while the chosen method runs outside it. `ConvertAnswer` is a separate step that
 * brings a result to the caller's type and throws when it cannot.
 */
#include "facade/uni_api.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/reflect/registry.h"
#include "framework/json/zan_json.h"
#include "framework/log/attempt.h"
#include "framework/uni_api/uni_api_attributes.h"

#include <map>
#include <mutex>

namespace Zandrel::Orvo::UniApi {

using namespace Engine;

namespace {

/// The methods of one name, argument count and generic arity, in declaration order.
using Overloads = std::vector<const MethodInfo*>;

class MethodCache {
public:
    /// The call's label, its argument count and its generic arity.
    using Key = std::tuple<std::string, std::size_t, std::size_t>;

    /// Entries are never removed or changed, so the answer may be used outside the lock.
    const Overloads& FindOr(const Key& key, const std::function<Overloads()>& search) {
        // The search runs under the lock, so it must not come back here: the mutex is not
        // recursive.
        const std::lock_guard lock(mutex);
        const auto found = entries.find(key);
        // A map's nodes stay in place as others are added, which keeps earlier references valid.
        // An empty result is stored too, so a module must be registered before the first call that
        // needs it.
        return found != entries.end() ? found->second : entries[key] = search();
    }

private:
    std::mutex mutex;
    std::map<Key, Overloads> entries;
};

Overloads Search(const std::string& asmName, const std::string& typeName,
                 const std::string& methodName, std::size_t argumentCount, std::size_t arity) {
    const auto module = std::ranges::find(Registry::Modules(), asmName, &Module::name);
    if (module == Registry::Modules().end()) return {};
    const auto type = std::ranges::find(module->types, typeName, &Type::fullName);
    if (type == module->types.end()) return {};
    Overloads overloads;
    for (const MethodInfo& method : (*type)->methods) {
        // Type arguments count as leading parameters: one type and two values need a method with
        // three.
        if (method.isStatic && method.name == methodName &&
            std::cmp_equal(method.genericArity, arity) &&
            method.parameters.size() == arity + argumentCount) {
            overloads.push_back(&method);
        }
    }
    return overloads;
}

const MethodInfo& Choose(const Overloads& overloads, const std::vector<Value>& arguments) {
    // Types are compared by address, without conversions: an int argument is no exact match for a
    // float parameter.
    const auto isExact = [](TypeGetter parameter, const Value& argument) {
        return &parameter() == argument.GetType();
    };
    for (const MethodInfo* method : overloads) {
        if (std::ranges::equal(method->parameters, arguments, isExact)) return *method;
    }
    // The list must not be empty; `ReflectInvoke` sees to that.
    return *overloads.front();
}

bool IsVerbose() { return Application::Facts().isDebugBuild; }

/// Throws for a value that contains itself.
bool HoldsEngineObject(const Value& boxed, int depth = 0) {
    // The depth limit stands in for tracking visited values, so a very deep value without a loop
    // throws as well.
    if (depth > ZanJson::kMaxDepth) throw RangeError("The result contains itself");
    if (boxed.AsObject()) return true;
    const Value value = boxed.Unwrapped();
    if (value.IsNull()) return false;

    const Type& type = *value.GetType();
    void* const self = value.Address();
    bool holds = type.kind == Type::Kind::Asset;
    // Once an engine object is found, the remaining parts are not descended into.
    const auto visit = [&](const Value& part) {
        holds = holds || HoldsEngineObject(part, depth + 1);
    };
    if (type.kind == Type::Kind::List) {
        for (std::size_t i = 0; i < type.count(self); ++i) {
            visit(Value::View(type.element(), type.at(self, i)));
        }
    } else if (type.kind == Type::Kind::Map) {
        for (const std::string& key : type.keys(self)) {
            visit(Value::View(type.element(), type.atKey(self, key)));
        }
    } else if (type.forEach) {
        type.forEach(self, [&](const Value&, const Value& element) { visit(element); });
    } else {
        for (const FieldInfo* field : JsonMembersOf(type)) visit(field->Get(value));
    }
    return holds;
}

/// An engine object leads to the whole scene, so a result that holds one is only named.
void LogResult(const Value& result) {
    Log::Info("接口调用成功,返回值:" +
              (HoldsEngineObject(result) ? result.ToString() : ZanJson::Serialize(result)));
}

Value FallBack(const std::string& reason, const Value& defaultVal) {
    if (IsVerbose()) Log::Info(reason + (defaultVal.IsNull() ? "" : defaultVal.ToString()));
    return defaultVal;
}

} // namespace

Value ReflectInvoke(const std::string& asmName, const std::string& typeName,
                    const std::string& methodName, const std::vector<Value>& args,
                    const TypeList& genericTypes, const Value& defaultVal) {
    static MethodCache& _methodCache = *new MethodCache; // Workers may call as the program ends.

    const std::string label = fmt::format("{}|{}|{}", asmName, typeName, methodName);
    if (IsVerbose()) Log::Info("正在使用UniApi调用接口：" + label);
    // The argument counts belong to the key, so overloads of other lengths have entries of their
    // own.
    const Overloads& overloads =
        _methodCache.FindOr({label, args.size(), genericTypes.size()}, [&] {
            return Search(asmName, typeName, methodName, args.size(), genericTypes.size());
        });
    if (overloads.empty()) return FallBack("终端接口不存在，返回默认值:", defaultVal);

    // Type arguments come first, to line up with the leading parameters of the method.
    std::vector<Value> arguments(genericTypes.begin(), genericTypes.end());
    arguments.insert(arguments.end(), args.begin(), args.end());
    Value result;
    if (!Attempt([&] { result = Choose(overloads, arguments).Invoke({}, arguments); })) {
        return FallBack("终端接口调用出现异常，返回默认值:", defaultVal);
    }
    // A result that cannot be written to the log is still returned.
    if (IsVerbose()) Attempt([&] { LogResult(result); });
    return result;
}

bool IsPlatform(int platform) {
    // Any build that is not iOS counts as Android.
    const bool isIOS = Application::Facts().platform == Platform::IOS;
    return platform == static_cast<int>(isIOS ? UniApiPlatform::iOS : UniApiPlatform::Android);
}

Value ConvertAnswer(const Value& answer, const Type& type) {
    const Value content = answer.Unwrapped();
    if (content.IsNull()) return {};
    // A number would be widened by `ConvertTo`; here it must be of the very type.
    const bool isNumber = type.kind == Type::Kind::Integer || type.kind == Type::Kind::Float;
    try {
        // An int answer is refused where a float is wanted, although it could be converted. Other
        // kinds go through `ConvertTo`, whose `ArgumentError` ends in the same exception below.
        if (!isNumber || content.GetType() == &type) return answer.ConvertTo(type);
    } catch (const ArgumentError&) {
    }
    throw InvalidCastError(
        fmt::format("expected {}, got {}", type.fullName, content.GetType()->fullName));
}

} // namespace Zandrel::Orvo::UniApi
