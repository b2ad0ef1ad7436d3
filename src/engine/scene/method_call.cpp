/*
 * Performs calls described in content by finding the named method on the target's components and
 * converting the one argument to the type it expects. If the method returns a routine, the
 * component it ran on starts it.
 */
#include "engine/scene/method_call.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

Value ArgumentFor(const Type& parameter, const MethodCall& call) {
    const Value value = parameter.Create();
    if (parameter.kind == Type::Kind::Ref) {
        // The object itself is tried first, then its components in order until one fits. With no
        // object the reference stays as created.
        if (!call.object || parameter.pointAt(value.Address(), call.object.Get())) return value;
        for (const auto& component : call.object->Components()) {
            if (parameter.pointAt(value.Address(), component.Get())) break;
        }
    } else if (parameter.kind == Type::Kind::Float) {
        value.SetDouble(call.argument.ToDouble());
    } else if (parameter.kind == Type::Kind::Integer || parameter.kind == Type::Kind::Enum) {
        // The fraction is cut off, so 2.9 arrives as 2.
        value.SetInteger(static_cast<std::int64_t>(call.argument.ToDouble()));
    } else {
        value.Assign(call.argument);
    }
    return value;
}

} // namespace

void MethodCall::Describe(TypeBuilder<MethodCall>& type) {
    type.Field("target", &MethodCall::target)
        .Field("method", &MethodCall::method)
        .Field("argument", &MethodCall::argument)
        .Field("object", &MethodCall::object);
}

void MethodCall::Invoke() const {
    if (!target) return;
    // An object alone also counts as an argument, so only methods with one parameter are looked up
    // then.
    const std::size_t count = object || !argument.IsNull() ? 1 : 0;
    bool wasFound = false;
    for (const auto& component : target->Components()) {
        const MethodInfo* receiver =
            component ? component->GetType().FindMethod(method, count) : nullptr;
        if (!receiver) continue;
        // Set before the call, so a method that throws is not reported as missing.
        wasFound = true;
        Guard([&] {
            const Value given = count ? ArgumentFor(receiver->parameters[0](), *this) : Value();
            const Value result = receiver->Invoke(Value::ViewObject(*component), {&given, count});
            if (auto* routine = result.TryGet<Routine>()) {
                component->StartRoutine(std::move(*routine));
            }
        });
    }
    if (!wasFound) Log::Missing(fmt::format("method {} on {}", method, target->Path()));
}

} // namespace Engine
