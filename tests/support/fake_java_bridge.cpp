/*
 * Plays the Java side from one table of handlers keyed by member name. Static calls, constructors
 * and calls on ordinary objects pass through CallStatic, which records them and then asks Respond
 * for the answer; field reads go straight to Respond and leave no record. The constructor installs
 * the bridge and the destructor puts the previous one back, so nested bridges must end in reverse
 * order. One mutex guards handlers and record, and is released before a handler runs.
 */
#include "support/fake_java_bridge.h"

namespace Testing {

using Engine::JavaArgs;
using Engine::JavaObject;
using Engine::JavaValue;

// Holds only a reference to the bridge, so an object must not be used once its bridge is gone.
class FakeJavaBridge::Instance : public Engine::JavaInstance {
public:
    Instance(FakeJavaBridge& bridge, std::string className)
        : JavaInstance(std::move(className)), bridge(bridge) {}

    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        return bridge.CallStatic(ClassName(), method, args);
    }
    JavaValue Get(const std::string& field) override { return bridge.Respond(field, {}); }

private:
    FakeJavaBridge& bridge;
};

/// Its reads stay out of the record: the sales channel is asked for all the time.
class FakeJavaBridge::MetaDataBundle : public Engine::JavaInstance {
public:
    explicit MetaDataBundle(FakeJavaBridge& bridge)
        : JavaInstance("android.os.Bundle"), bridge(bridge) {}

    JavaValue Call(const std::string&, const JavaArgs& args) override {
        // The arguments are a key and a default: a key missing from metaData gives back the
        // default the caller passed.
        const auto found = bridge.metaData.find(args.at(0).As<std::string>());
        return found == bridge.metaData.end() ? args.at(1) : found->second;
    }

private:
    FakeJavaBridge& bridge;
};

// MakeObject runs here before the handlers are constructed, which works because the new object
// merely stores the reference to the bridge.
FakeJavaBridge::FakeJavaBridge()
    : previous(Installed()), activity(MakeObject("android.app.Activity")) {
    Answer("SDK_INT", 28);
    Answer("GET_META_DATA", 128);
    Answer("getPackageManager", MakeObject("android.content.pm.PackageManager"));
    Answer("getApplicationInfo", MakeObject("android.content.pm.ApplicationInfo"));
    Answer("metaData", JavaObject(std::make_shared<MetaDataBundle>(*this)));
    On("runOnUiThread",
       [](const JavaArgs& args) { return args.at(0).As<JavaObject>().Call("run"); });
    // Comes last, so that nobody reaches the bridge before its default answers are arranged.
    Install(this);
}

FakeJavaBridge::~FakeJavaBridge() { Install(previous); }

void FakeJavaBridge::Answer(const std::string& member, JavaValue value) {
    On(member, [value = std::move(value)](const JavaArgs&) { return value; });
}

void FakeJavaBridge::On(const std::string& method, Handler handler) {
    const std::scoped_lock lock(mutex);
    // A later arrangement replaces an earlier one of the same name, the defaults included:
    // Answer("SDK_INT", 30) takes the place of 28.
    handlers[method] = std::move(handler);
}

void FakeJavaBridge::Fail(const std::string& method) {
    // The return type is spelled out because a body that only throws would be deduced as void and
    // not fit Handler. A failing call is still recorded, since CallStatic records before it
    // responds.
    On(method,
       [method](const JavaArgs&) -> JavaValue { throw Engine::JavaError(method + " failed"); });
}

std::vector<FakeJavaBridge::RecordedCall> FakeJavaBridge::Calls() const {
    const std::scoped_lock lock(mutex);
    return calls;
}

std::vector<FakeJavaBridge::RecordedCall> FakeJavaBridge::CallsTo(const std::string& method) const {
    // Works on the copy that Calls made under the lock, so filtering needs no lock and leaves the
    // record whole.
    auto matching = Calls();
    std::erase_if(matching, [&](const RecordedCall& call) { return call.method != method; });
    return matching;
}

std::vector<std::string> FakeJavaBridge::Trace() const {
    std::vector<std::string> lines;
    for (const RecordedCall& call : Calls()) {
        lines.push_back(Engine::DescribeJavaCall(call.method, call.args));
    }
    return lines;
}

void FakeJavaBridge::ClearCalls() {
    const std::scoped_lock lock(mutex);
    calls.clear();
}

bool FakeJavaBridge::HasClass(const std::string& className) {
    return !missingClasses.contains(className);
}

JavaValue FakeJavaBridge::CallStatic(const std::string& className, const std::string& method,
                                     const JavaArgs& args) {
    {
        // The lock ends with this block. A handler may call back into the bridge, and locking this
        // mutex twice on one thread would deadlock.
        const std::scoped_lock lock(mutex);
        calls.push_back({className, method, args});
    }
    return Respond(method, args);
}

JavaValue FakeJavaBridge::GetStatic(const std::string&, const std::string& field) {
    return Respond(field, {});
}

JavaObject FakeJavaBridge::New(const std::string& className, const JavaArgs& args) {
    // The answer is discarded, but an exception passes through, so Fail("<init>") makes every
    // construction throw.
    CallStatic(className, "<init>", args);
    return MakeObject(className);
}

JavaObject FakeJavaBridge::CurrentActivity() { return activity; }

JavaObject FakeJavaBridge::MakeObject(const std::string& className) {
    return JavaObject(std::make_shared<Instance>(*this, className));
}

JavaValue FakeJavaBridge::Respond(const std::string& member, const JavaArgs& args) {
    // A copy, so that On can replace the entry while the handler is still running.
    Handler handler;
    {
        const std::scoped_lock lock(mutex);
        if (const auto found = handlers.find(member); found != handlers.end()) {
            handler = found->second;
        }
    }
    return handler ? handler(args) : JavaValue();
}

} // namespace Testing
