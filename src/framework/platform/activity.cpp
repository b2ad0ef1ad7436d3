#include "framework/platform/activity.h"

#include "engine/core/error.h"
#include "framework/platform/basic_entry.h"

namespace Zandrel::Orvo::Internal {
namespace {

using Engine::JavaClass;
using Engine::JavaObject;

constexpr int kFirstSdkThatAsksPermission = 23;

struct Device {
    JavaObject activity;
    int sdkVersion = 0;
};

const Device& TheDevice() {
    static const Device device = []() -> Device {
        Engine::JavaBridge* bridge = Engine::JavaBridge::Installed();
        if (BasicEntry::IsEditor() || !bridge) return {};
        return {bridge->CurrentActivity(),
                JavaClass("android.os.Build$VERSION").GetStatic("SDK_INT").As<int>()};
    }();
    return device;
}

JavaObject MakeIntent(const std::string& action) {
    return JavaClass("android.content.Intent").New({action});
}

JavaObject ReadMetaDataBundle() {
    JavaObject bundle;
    Engine::Guard([&] {
        const auto flag = JavaClass("android.content.pm.PackageManager").GetStatic("GET_META_DATA");
        const auto manager = Activity::CurrentActivity().Call("getPackageManager").As<JavaObject>();
        const auto info = manager.Call("getApplicationInfo", {BasicEntry::Identifier(), flag});
        bundle = info.As<JavaObject>().Get("metaData").As<JavaObject>();
    });
    return bundle;
}

const JavaObject& MetaDataBundle() {
    static const JavaObject bundle = ReadMetaDataBundle();
    return bundle;
}

template <class T>
T ReadMetaData(const char* method, const std::string& key, const T& defaultValue) {
    T value{};
    Engine::Guard(
        [&] {
            value = MetaDataBundle().Call(method, {key, defaultValue}).template As<T>();
        },
        "the manifest value " + key);
    return value;
}

} // namespace

JavaObject Activity::CurrentActivity() { return TheDevice().activity; }

void Activity::RunOnUiThread(std::function<void()> action) {
    if (BasicEntry::IsEditor()) return;
    CurrentActivity().Call("runOnUiThread", {Engine::JavaListener::Runnable(std::move(action))});
}

int Activity::CheckSelfPermission(const std::string& permission) {
    if (TheDevice().sdkVersion < kFirstSdkThatAsksPermission) {
        return PackageManager::PERMISSION_GRANTED;
    }
    return CurrentActivity().Call("checkSelfPermission", {permission}).As<int>();
}

void Activity::RequestPermission(const std::string& permission, int requestCode) {
    RequestPermissions({permission}, requestCode);
}

void Activity::RequestPermissions(std::vector<std::string> permissions, int requestCode) {
    std::erase_if(permissions, [](const std::string& permission) {
        return CheckSelfPermission(permission) == PackageManager::PERMISSION_GRANTED;
    });
    if (permissions.empty()) return;
    CurrentActivity().Call("requestPermissions", {std::move(permissions), requestCode});
}

void Activity::BackPressed() { CurrentActivity().Call("onBackPressed"); }

void Activity::StartActivity(const std::string& action) {
    Engine::Guard([&] { CurrentActivity().Call("startActivity", {MakeIntent(action)}); });
}

void Activity::StartActivityForResult(const std::string& action, int requestCode) {
    CurrentActivity().Call("startActivityForResult", {MakeIntent(action), requestCode});
}

std::string ApplicationMetaData::GetString(const std::string& key,
                                           const std::string& defaultValue) {
    return ReadMetaData("getString", key, defaultValue);
}

bool ApplicationMetaData::GetBoolean(const std::string& key, bool defaultValue) {
    return ReadMetaData("getBoolean", key, defaultValue);
}

int ApplicationMetaData::GetInt(const std::string& key, int defaultValue) {
    return ReadMetaData("getInt", key, defaultValue);
}

float ApplicationMetaData::GetFloat(const std::string& key, float defaultValue) {
    return ReadMetaData("getFloat", key, defaultValue);
}

} // namespace Zandrel::Orvo::Internal
