// A stand-in for the Android host that records every call and answers what the test has arranged.
#pragma once

#include <mutex>
#include <set>

#include "engine/platform/java_bridge.h"

namespace Testing {

/// Installed for as long as it lives. Answers are arranged by member name alone, whichever class or
/// object is asked; anything not arranged answers null. Out of the box it is an Android 9 device
/// with manifest meta-data, whose UI thread runs a posted action at once.
class FakeJavaBridge : public Engine::JavaBridge {
public:
    using Handler = std::function<Engine::JavaValue(const Engine::JavaArgs&)>;

    struct RecordedCall {
        std::string className;
        std::string method; ///< "<init>" for a constructor.
        Engine::JavaArgs args;
    };

    FakeJavaBridge();
    ~FakeJavaBridge() override;

    /// Arranges the answer of a method, or the value of a field.
    void Answer(const std::string& member, Engine::JavaValue value);
    void On(const std::string& method, Handler handler);
    void Fail(const std::string& method);

    std::vector<RecordedCall> Calls() const;
    std::vector<RecordedCall> CallsTo(const std::string& method) const;
    /// Every call as text, oldest first: `readFromAssets("orvo.cfg")`.
    std::vector<std::string> Trace() const;
    void ClearCalls();

    std::set<std::string> missingClasses;
    std::map<std::string, Engine::JavaValue> metaData = {{"UMENG_CHANNEL", "A005"}};

    bool HasClass(const std::string& className) override;
    Engine::JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const Engine::JavaArgs& args) override;
    Engine::JavaValue GetStatic(const std::string& className, const std::string& field) override;
    Engine::JavaObject New(const std::string& className, const Engine::JavaArgs& args) override;
    Engine::JavaObject CurrentActivity() override;

private:
    class Instance;
    class MetaDataBundle;

    Engine::JavaObject MakeObject(const std::string& className);
    Engine::JavaValue Respond(const std::string& member, const Engine::JavaArgs& args);

    Engine::JavaBridge* previous;
    Engine::JavaObject activity;
    mutable std::mutex mutex;
    std::map<std::string, Handler> handlers;
    std::vector<RecordedCall> calls;
};

} // namespace Testing
