/*
 * Answers the game's Java calls from tables of C++ functions, so that a call becomes a lookup by
 * name. Static calls enter through DesktopBridge and calls on made objects through Instance; both
 * end in Dispatch, which traces and runs the method. What varies between devices is read from the
 * one Profile at the moment of the call, so a change to it shows in the next answer. Messages to
 * the game go the other way, through the main thread's queue to a scene object found by name.
 */
#include "host/host.h"

#include "engine/audio/microphone.h"
#include "engine/core/log.h"
#include "engine/core/thread_pool.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "host/java_classes.h"

namespace Host {

using namespace Engine;

namespace {

constexpr int kSdkLevel = 28;
constexpr int kGetMetaData = 128;

// An unknown name throws before anything is traced. The trace is written before the method runs,
// so a method that throws has still left its event.
JavaValue Dispatch(const std::string& className, const Methods& methods, const std::string& method,
                   const JavaArgs& args) {
    const auto found = methods.find(method);
    if (found == methods.end()) throw JavaError(className + " has no method " + method);
    // The language is asked for with every sound, and the debug panel gets every line of the log.
    if (method != "getLanguage" && method != "addGameLog") {
        Trace::Emit(TraceKind::Host, DescribeJavaCall(method, args));
    }
    try {
        return found->second(args);
    } catch (const std::out_of_range&) {
        throw JavaError(fmt::format("{} does not take {} arguments", method, args.size()));
    }
}

class Instance : public JavaInstance {
public:
    Instance(std::string className, Methods methods, std::map<std::string, JavaValue> fields)
        : JavaInstance(std::move(className)), methods(std::move(methods)),
          fields(std::move(fields)) {}

    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        return Dispatch(ClassName(), methods, method, args);
    }

    JavaValue Get(const std::string& field) override {
        // Fields given to MakeObject come first; the base class decides about the rest.
        return fields.contains(field) ? fields.at(field) : JavaInstance::Get(field);
    }

private:
    Methods methods;
    std::map<std::string, JavaValue> fields;
};

JavaObject MakeObject(std::string className, Methods methods = {},
                      std::map<std::string, JavaValue> fields = {}) {
    return JavaObject(
        std::make_shared<Instance>(std::move(className), std::move(methods), std::move(fields)));
}

/// Read with every question for the channel, and so kept out of the trace.
struct MetaDataBundle : JavaInstance {
    MetaDataBundle() : JavaInstance("android.os.Bundle") {}

    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // Only the getters that take a key and a default are answered here; other calls are left
        // to the base class.
        if (!method.starts_with("get") || args.size() != 2) return JavaInstance::Call(method, args);
        const auto found = TheProfile().metaData.find(TextAt(args, 0));
        // The caller's own default comes back for a key that the profile lacks, as with Android's
        // Bundle.
        return found == TheProfile().metaData.end() ? args[1] : found->second;
    }
};

JavaObject MakeActivity() {
    const JavaObject info =
        MakeObject("android.content.pm.ApplicationInfo", {},
                   {{"metaData", JavaObject(std::make_shared<MetaDataBundle>())}});
    const JavaObject packageManager =
        MakeObject("android.content.pm.PackageManager", {{"getApplicationInfo", Always(info)}});
    // The Runnable is queued rather than run on the spot, so the code after the call goes on
    // before it.
    const auto runOnUiThread = [](const JavaArgs& args) {
        CallBack(args.at(0), "run", {});
        return JavaValue();
    };
    // A phone's settings are where a parent lets the game hear; here the microphone that they
    // may have plugged in meanwhile is looked for again.
    const auto startActivity = [](const JavaArgs& args) {
        const JavaObject intent = args.at(0).As<JavaObject>();
        if (intent && intent.Get("action") == JavaValue(std::string("android.settings.SETTINGS"))) {
            Microphone::FindDevices();
        }
        return JavaValue();
    };
    // A check of 0 is Android's PERMISSION_GRANTED, so every permission that the game asks about
    // counts as given.
    return MakeObject("android.app.Activity", {{"getPackageManager", Always(packageManager)},
                                               {"runOnUiThread", runOnUiThread},
                                               {"checkSelfPermission", Always(0)},
                                               {"requestPermissions", Always({})},
                                               {"startActivity", startActivity},
                                               {"startActivityForResult", Always({})},
                                               {"onBackPressed", Always({})}});
}

class DesktopBridge : public JavaBridge {
public:
    // Every name under android. or java. counts as present, even without a table of methods, and
    // the host's own classes count if they are listed below. An entry in missingClasses overrules
    // both.
    bool HasClass(const std::string& className) override {
        const bool isAndroidsOwn =
            className.starts_with("android.") || className.starts_with("java.");
        return (isAndroidsOwn || classes.contains(className)) &&
               !TheProfile().missingClasses.contains(className);
    }

    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const JavaArgs& args) override {
        // An Android class may pass HasClass and still have no table, so a static call on it ends
        // here.
        if (!classes.contains(className)) throw JavaError(className + " has no method " + method);
        return Dispatch(className, classes.at(className), method, args);
    }

    // The class is used only in the error text: SDK_INT is 28 whichever class is asked.
    JavaValue GetStatic(const std::string& className, const std::string& field) override {
        if (field == "SDK_INT") return kSdkLevel;
        if (field == "GET_META_DATA") return kGetMetaData;
        throw JavaError(className + " has no field " + field);
    }

    // An Intent keeps its first argument as the field "action", by which startActivity knows the
    // settings page. A HashMap accepts put but drops the entries. Other classes give an object
    // without methods, on which any call throws.
    JavaObject New(const std::string& className, const JavaArgs& args) override {
        Trace::Emit(TraceKind::Host, DescribeJavaCall("new " + className, args));
        if (className == "java.util.HashMap") return MakeObject(className, {{"put", Always({})}});
        if (className == "android.content.Intent" && !args.empty()) {
            return MakeObject(className, {}, {{"action", args[0]}});
        }
        return MakeObject(className);
    }

    JavaObject CurrentActivity() override { return activity; }

private:
    std::map<std::string, Methods> classes = {
        {"com.zandrel.zanmodule.system.jni.PlatformSystem", PlatformSystem()},
        {"com.vantrel.zandrel.plugins.PluginSystem", PluginSystem()},
        {"com.vantrel.zandrel.plugins.PluginAlertDialog", PluginAlertDialog()},
    };
    JavaObject activity = MakeActivity();
};

} // namespace

Profile& TheProfile() {
    // Made on first use, so it can be filled in before Install is called.
    static Profile profile;
    return profile;
}

void Install() {
    // The bridge is handed over by address and so has to outlive this function. A second call
    // installs the same object again.
    static DesktopBridge bridge;
    JavaBridge::Install(&bridge);
}

void PostMessage(std::string name, std::string data) {
    // The task owns both strings, because it runs after this function has returned. The receiver
    // is looked up on delivery, not here; a message that finds no taker is logged and dropped, not
    // kept for later.
    ThreadPool::PostToMainThread([name = std::move(name), data = std::move(data)] {
        const auto receiver = SceneObject::Find("NativePluginEventHandler");
        if (!receiver || !receiver->SendMessage(name, data)) {
            Log::Warning("nothing takes the host message " + name);
        }
    });
}

void SetInBackground(bool isInBackground) {
    // The world stops or goes on at once, while the message waits in the queue. On the way back
    // the world is therefore already running when the game hears "resume".
    World::SetPaused(isInBackground);
    PostMessage(isInBackground ? "pause" : "resume");
}

// "en_US" gives "en", "zh_CN" gives "zh", "zh_TW" and "zh-Hant-HK" give "zht", and an empty locale
// gives "en". The region is searched only after the first separator, and only for Chinese.
std::string Language() {
    const std::string& locale = Application::Facts().systemLanguage;
    const std::size_t end = locale.find_first_of("_-");
    const std::string language = locale.substr(0, end);
    if (language == "zh" && end != locale.npos) {
        for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
            if (locale.find(traditional, end) != locale.npos) return "zht";
        }
    }
    return language.empty() ? "en" : language;
}

} // namespace Host
