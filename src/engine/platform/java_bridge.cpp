/*
 * Carries calls from the game to Java by name, and calls from the host back to the game's
 * listeners. A `JavaClass` looks up the installed bridge at each use and forwards to it, while a
 * `JavaObject` forwards to the instance it shares. Whatever cannot be reached, be it a null
 * object, a missing class or an unanswered member, ends in a `JavaError`.
 */
#include "engine/platform/java_bridge.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>

namespace Engine {
namespace {

std::atomic<JavaBridge*> installedBridge = nullptr;

// Visits the alternatives of a `JavaValue`. The plain overloads win over the templates, so bytes
// show their count and not their contents, and a text gets its quotes. Texts within a list go
// through `fmt::join` and stay unquoted.
struct ValueText {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& text) const { return '"' + text + '"'; }
    std::string operator()(const JavaBytes& bytes) const {
        return fmt::format("byte[{}]", bytes.size());
    }
    std::string operator()(const JavaObject& object) const {
        // `ClassName` throws on a null handle, and logging a null argument must not.
        return object ? object.ClassName() : "null";
    }
    template <class T>
    std::string operator()(const std::vector<T>& items) const {
        return fmt::format("[{}]", fmt::join(items, ", "));
    }
    template <class T>
    std::string operator()(const T& number) const {
        return fmt::format("{}", number);
    }
};

} // namespace

JavaInstance& JavaObject::Instance() const {
    if (!instance) {
        throw JavaError("the Java object is null");
    }
    return *instance;
}

const std::string& JavaObject::ClassName() const { return Instance().ClassName(); }

JavaValue JavaObject::Call(const std::string& method, const JavaArgs& args) const {
    const JavaObject keepAlive = *this; // A listener may drop the last handle of itself.
    return keepAlive.Instance().Call(method, args);
}

JavaValue JavaObject::Call(const std::string& method) const { return Call(method, {}); }

JavaValue JavaObject::Get(const std::string& field) const { return Instance().Get(field); }

bool JavaValue::IsNull() const {
    // Null has two forms: no value at all, and an object handle with nothing behind it.
    const auto* object = std::get_if<JavaObject>(&storage);
    return Is<std::monostate>() || (object && !*object);
}

std::string JavaValue::ToString() const { return std::visit(ValueText{}, storage); }

std::string DescribeJavaCall(const std::string& method, const JavaArgs& args) {
    std::vector<std::string> texts;
    for (const JavaValue& arg : args) {
        texts.push_back(arg.ToString());
    }
    return fmt::format("{}({})", method, fmt::join(texts, ", "));
}

JavaValue JavaInstance::Call(const std::string& method, const JavaArgs&) {
    // Reached when a subclass has no override, or when its override passes an unknown name on.
    throw JavaError(fmt::format("no Java method {}.{}", className, method));
}

JavaValue JavaInstance::Get(const std::string& field) {
    throw JavaError(fmt::format("no Java field {}.{}", className, field));
}

JavaListener::JavaListener(std::string interfaceName, Methods methods)
    : JavaInstance(std::move(interfaceName)), methods(std::move(methods)) {}

JavaObject JavaListener::Create(std::string interfaceName, Methods methods) {
    return JavaObject(std::make_shared<JavaListener>(std::move(interfaceName), std::move(methods)));
}

JavaObject JavaListener::Runnable(std::function<void()> action) {
    // The action moves into the listener, which owns it for as long as a handle remains. Arguments
    // from the host are ignored.
    return Create("java.lang.Runnable",
                  {{"run", [action = std::move(action)](const JavaArgs&) { action(); }}});
}

JavaValue JavaListener::Call(const std::string& method, const JavaArgs& args) {
    // Only the name is matched; the arguments reach the callback unchecked, in the host's order.
    const auto found = methods.find(method);
    if (found == methods.end()) {
        return JavaInstance::Call(method, args);
    }
    found->second(args);
    // Callbacks return nothing, so the host gets Java's null.
    return {};
}

// Keeps the bare pointer without owning it; null uninstalls the bridge.
void JavaBridge::Install(JavaBridge* bridge) { installedBridge = bridge; }

JavaBridge* JavaBridge::Installed() { return installedBridge; }

bool JavaClass::Exists() const {
    JavaBridge* bridge = JavaBridge::Installed();
    return bridge && bridge->HasClass(name);
}

JavaBridge& JavaClass::Bridge() const {
    // Every static call, field read and construction passes here first, so the host is never asked
    // about a class it lacks.
    if (!Exists()) {
        throw JavaError("no Java class " + name);
    }
    return *JavaBridge::Installed();
}

JavaValue JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
    return Bridge().CallStatic(name, method, args);
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    return Bridge().GetStatic(name, field);
}

JavaObject JavaClass::New(const JavaArgs& args) const { return Bridge().New(name, args); }

} // namespace Engine
