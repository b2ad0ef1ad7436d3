// The road between the game and its Android host: Java classes and objects, reached by name and
// called with typed arguments. The host installs the one `JavaBridge`; the game goes through
// `JavaClass` and `JavaObject`, and offers its own callbacks as a `JavaListener`.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class JavaInstance;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;
using JavaBytes = std::vector<std::uint8_t>;

/// Any failure on the Java side: a missing class or method, a null object, a wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A shared handle of a Java object. It may be null; using a null one throws `JavaError`.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance(std::move(instance)) {}

    explicit operator bool() const { return instance != nullptr; }
    bool operator==(const JavaObject&) const = default;

    const std::string& ClassName() const;
    JavaValue Call(const std::string& method, const JavaArgs& args) const;
    JavaValue Call(const std::string& method) const;
    JavaValue Get(const std::string& field) const;

    /// Lets the side that made an object recognise it again; null for any other object.
    template <class T>
    std::shared_ptr<T> As() const {
        return std::dynamic_pointer_cast<T>(instance);
    }

private:
    JavaInstance& Instance() const;

    std::shared_ptr<JavaInstance> instance;
};

/// An argument or a result. A default one is Java's null, which is also what a void method answers.
class JavaValue {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                     JavaBytes, std::vector<std::int32_t>, std::vector<std::string>, JavaObject>;

    JavaValue() = default;
    template <class T>
        requires std::is_constructible_v<Storage, T>
    JavaValue(T value) : storage(std::move(value)) {}

    bool IsNull() const;
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(storage);
    }

    /// The value as exactly that type. Null reads as an empty `T`; any other type throws.
    template <class T>
    T As() const {
        if (const T* value = std::get_if<T>(&storage)) {
            return *value;
        }
        if (!IsNull()) {
            throw JavaError("the Java value " + ToString() + " has another type than expected");
        }
        return T{};
    }

    /// For logs: texts are quoted, and a byte array shows only its length.
    std::string ToString() const;
    bool operator==(const JavaValue&) const = default;

private:
    Storage storage;
};

/// For logs: `method("text", 3, true)`.
std::string DescribeJavaCall(const std::string& method, const JavaArgs& args);

/// What stands behind a `JavaObject`. Members that a subclass does not answer throw `JavaError`.
class JavaInstance {
public:
    explicit JavaInstance(std::string className) : className(std::move(className)) {}
    virtual ~JavaInstance() = default;

    const std::string& ClassName() const { return className; }
    virtual JavaValue Call(const std::string& method, const JavaArgs& args);
    virtual JavaValue Get(const std::string& field);

private:
    std::string className;
};

/// A Java interface implemented on the game's side. The host may call it on any thread, and long
/// after the call that passed it.
class JavaListener : public JavaInstance {
public:
    using Methods = std::map<std::string, std::function<void(const JavaArgs&)>>;

    static JavaObject Create(std::string interfaceName, Methods methods);
    /// A `java.lang.Runnable`; the host calls "run".
    static JavaObject Runnable(std::function<void()> action);

    JavaListener(std::string interfaceName, Methods methods);
    JavaValue Call(const std::string& method, const JavaArgs& args) override;

private:
    Methods methods;
};

/// The host's side. Calls are synchronous and may come from worker threads; failures are thrown as
/// `JavaError`. The game asks only for members of classes that `HasClass` admits.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The bridge must outlive its installation. With none installed every class is missing.
    static void Install(JavaBridge* bridge);
    static JavaBridge* Installed();

    virtual bool HasClass(const std::string& className) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const JavaArgs& args) = 0;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaObject New(const std::string& className, const JavaArgs& args) = 0;
    virtual JavaObject CurrentActivity() = 0;
};

/// A Java class by name. It costs nothing to make or keep: each use asks the installed bridge, and
/// throws `JavaError` when the host lacks the class.
class JavaClass {
public:
    explicit JavaClass(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    bool Exists() const;
    JavaValue CallStatic(const std::string& method, const JavaArgs& args = {}) const;
    JavaValue GetStatic(const std::string& field) const;
    JavaObject New(const JavaArgs& args = {}) const;

private:
    JavaBridge& Bridge() const;

    std::string name;
};

} // namespace Engine
