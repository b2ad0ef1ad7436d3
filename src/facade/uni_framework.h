/// The framework's services, for child games that are built without it. A method whose target is
/// missing or fails answers nothing, false or zero, unless it names a default of its own. Misspelt
/// names are the targets' own.
#pragma once

#include "engine/assets/bundle.h"
#include "engine/input/pointer_events.h"
#include "engine/physics/collider.h"
#include "facade/uni_types.h"
#include "framework/calendar/chinese_lunisolar_calendar.h"
#include "framework/calendar/holiday_util.h"
#include "framework/platform/quib_channel.h"
#include "framework/routines/timer_system.h"
#include "framework/util/tuple.h"

namespace UNI {

using Zandrel::Orvo::DateTime;

/// A `defaultValue` is for an absent key: a failing store answers zero all the same.
class AppSettings {
    // The names are looked up as text at run time, so a wrong one compiles and shows only as a
    // call without an answer. Each method passes its own name as well: renaming a method here
    // changes which target method is sought.
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.AppSettingsUniApi"};

public:
    static bool HasKey(Text key) { return kTarget.Call<bool>(__func__, key); }
    static OptionalText GetString(Text key) { return kTarget.Call<OptionalText>(__func__, key); }
    static OptionalText GetString(Text key, OptionalText defulatValue) {
        return kTarget.Call<OptionalText>(__func__, key, defulatValue);
    }
    static bool GetBool(Text key) { return kTarget.Call<bool>(__func__, key); }
    // The default travels as an ordinary second argument for the target to use. It is not the
    // fallback of the call itself.
    static bool GetBool(Text key, bool defaultValue) {
        return kTarget.Call<bool>(__func__, key, defaultValue);
    }
    static int GetInt(Text key) { return kTarget.Call<int>(__func__, key); }
    // With a missing target `GetInt(key, 5)` gives 0, not 5. The answer must be an int: another
    // type of number throws `InvalidCastError`, which reaches the caller.
    static int GetInt(Text key, int defaultValue) {
        return kTarget.Call<int>(__func__, key, defaultValue);
    }
    static float GetFloat(Text key) { return kTarget.Call<float>(__func__, key); }
    static float GetFloat(Text key, float defaultValue) {
        return kTarget.Call<float>(__func__, key, defaultValue);
    }
    // `T` is both the type argument and the result, and cannot be deduced: callers write
    // `Get<int>(key)`. The target receives it as a parameter before the key.
    template <class T>
    static T Get(Text key) {
        return kTarget.CallFor<T, T>(__func__, key);
    }
    // Here `T` follows from the default when it is not named: 5 asks for an int, 5.0f for a float.
    template <class T>
    static T Get(Text key, T defaultValue) {
        return kTarget.CallFor<T, T>(__func__, key, defaultValue);
    }
    // `T` follows from the value, so name it where the stored type differs, as in `Set<float>(key,
    // 1)`. The caller is not told of a failure.
    template <class T>
    static void Set(Text key, T val) {
        kTarget.CallFor<T>(__func__, key, val);
    }
    static void DeleteKey(Text key) { kTarget.Call(__func__, key); }
    // The type is a plain value here, not a type argument, so the target method has one parameter
    // and no generic arity.
    static void ChangeProvider(const Engine::Type* providerType) {
        kTarget.Call(__func__, providerType);
    }
    static void ChangePersistantProvider(const Engine::Type* providerType) {
        kTarget.Call(__func__, providerType);
    }
};

// The configuration as a whole. Its section has a class of its own, which is only declared inside
// and defined below.
class Cfg {
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.OrvoCfgModuleClass"};

public:
    class App;

    // An empty optional means no answer; an empty map is an answer.
    static std::optional<StringMap> RawContent() {
        return kTarget.Call<std::optional<StringMap>>(__func__);
    }
    static void Reload() { kTarget.Call(__func__); }
};

/// Section "app" of the configuration.
class Cfg::App {
    // The section's methods are spread over several target classes. Each is sought only in the
    // class that its constant names, so a method that moves to another target class needs another
    // constant here.
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.OrvoCfgAppModuleClass"};
    static constexpr Target kBundles{UniApi::kFramework,
                                     "Zandrel.Orvo.AssetBundleManager.GoogleBundleExtension"};
    static constexpr Target kAudio{UniApi::kFramework, "Zandrel.Orvo.OrvoCfgAudioMasterExt"};
    static constexpr Target kStartUp{UniApi::kFramework, "Zandrel.Orvo.OrvoCfgAppIntiailzierExt"};
    static constexpr Target kScenes{UniApi::kFramework,
                                    "Zandrel.Orvo.OrvoCfgExtOrvoSceneLoaderEntry"};
    static constexpr Target kEntry{UniApi::kFrameworkInternal,
                                   "Zandrel.Orvo.OrvoConfExtZandrelEntry"};

public:
    // False both for a setting that is off and for a target that is missing. The same holds for
    // the other switches that use `Call`.
    static bool GoogleBundleEnabled() { return kBundles.Call<bool>(__func__); }
    static bool AudioMasterResourcesModeEnabled() { return kAudio.Call<bool>(__func__); }
    static bool DisableAudioMasterV2() { return kAudio.Call<bool>(__func__); }
    static bool DisplayAudioSubtitles() { return kAudio.Call<bool>(__func__); }
    static bool ManualInitialize() { return kStartUp.Call<bool>(__func__); }
    static OptionalText LoadingSceneName() { return kScenes.Call<OptionalText>(__func__); }
    static bool Has(Text key) { return kTarget.Call<bool>(__func__, key); }
    static bool GetBool(Text key) { return kTarget.Call<bool>(__func__, key); }
    static float GetFloat(Text key) { return kTarget.Call<float>(__func__, key); }
    static int GetInt(Text key) { return kTarget.Call<int>(__func__, key); }
    static OptionalText GetString(Text key) { return kTarget.Call<OptionalText>(__func__, key); }
    // `CallOr` gives its default when the target is missing or throws. A target that answers null
    // still yields an empty result, not the default.
    static OptionalText CodeName() { return kEntry.CallOr<OptionalText>(__func__, ""); }
    // Without a target the name counts as valid, where a plain `Call` would answer false.
    static bool IsCodeNameValid() { return kEntry.CallOr<bool>(__func__, true); }
    static bool NoZandrelAtAll() { return kEntry.Call<bool>(__func__); }
    static bool IsSuperApp() { return kEntry.Call<bool>(__func__); }
};

/// `T` is a kind of asset, such as `Engine::AudioClip`.
class AssetBundle {
    static constexpr Target kTarget{UniApi::kFramework,
                                    "Zandrel.Orvo.AssetBundleManager.AssetBundleManagerUniApi"};

public:
    using Request = std::shared_ptr<Engine::Loading<Engine::Asset>>;

    static bool IsReady() { return kTarget.Call<bool>(__func__); }
    // `T` goes to the target as the type argument and gives the pointer its type. The pointer is
    // null without an answer, so check it before use.
    template <class T>
    static std::shared_ptr<T> LoadAsset(Text asset) {
        return kTarget.CallFor<T, std::shared_ptr<T>>(__func__, asset);
    }
    // Each form with more flags leads to a separate target method, found by the number of
    // arguments.
    template <class T>
    static std::shared_ptr<T> LoadAsset(Text asset, bool unloadAssetBundle) {
        return kTarget.CallFor<T, std::shared_ptr<T>>(__func__, asset, unloadAssetBundle);
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(Text asset, bool unloadAssetBundle,
                                        bool unloadAllLoadedObjects) {
        return kTarget.CallFor<T, std::shared_ptr<T>>(__func__, asset, unloadAssetBundle,
                                                      unloadAllLoadedObjects);
    }
    // The request is for the base asset type whatever `T` is, so the loaded asset has to be cast.
    // Without an answer the request itself is null.
    template <class T>
    static Request LoadAssetAsync(Text asset) {
        return kTarget.CallFor<T, Request>(__func__, asset);
    }
    template <class T>
    static Request LoadAssetAsync(Text asset, bool unloadAssetBundle) {
        return kTarget.CallFor<T, Request>(__func__, asset, unloadAssetBundle);
    }
    template <class T>
    static Request LoadAssetAsync(Text asset, bool unloadAssetBundle, bool unloadAllLoadedObjects) {
        return kTarget.CallFor<T, Request>(__func__, asset, unloadAssetBundle,
                                           unloadAllLoadedObjects);
    }
    static bool CheckBundleExists(Text assetBundleName) {
        return kTarget.Call<bool>(__func__, assetBundleName);
    }
    // Both forms have one argument, so the target's overload is chosen by exact type: a list here,
    // a single text below. The list is copied into the call.
    static bool CheckPackageExists(const Strings& packageNames) {
        return kTarget.Call<bool>(__func__, packageNames);
    }
    static bool CheckPackageExists(Text packageName) {
        return kTarget.Call<bool>(__func__, packageName);
    }
    static bool IsAssetExists(Text asset) { return kTarget.Call<bool>(__func__, asset); }
    // An empty optional means no answer; an empty list is an answer that names nothing.
    static std::optional<Strings> FindAllAssetNames(Text assetBundleName) {
        return kTarget.Call<std::optional<Strings>>(__func__, assetBundleName);
    }
    static std::optional<Strings> FindAllAssetBundleNameByAsset(Text asset) {
        return kTarget.Call<std::optional<Strings>>(__func__, asset);
    }
    static void UnloadAllAssetBundle(bool unloadAllLoadedObjects) {
        kTarget.Call(__func__, unloadAllLoadedObjects);
    }
    static void UnloadAssetBundleCache(bool unloadAllLoadedObjects) {
        kTarget.Call(__func__, unloadAllLoadedObjects);
    }
    static void UnloadAssetBundle(Text assetBundleName, bool unloadAllLoadedObjects) {
        kTarget.Call(__func__, assetBundleName, unloadAllLoadedObjects);
    }
};

// Changes scenes by name and asks about the change under way. A false or empty answer may also
// mean that there is no target.
class Loading {
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.OrvoLoadingUniApi"};

public:
    static bool IsLoading() { return kTarget.Call<bool>(__func__); }
    static OptionalText NexeSceneName() { return kTarget.Call<OptionalText>(__func__); }
    static OptionalText LoadingSceneName() { return kTarget.Call<OptionalText>(__func__); }
    static void LoadScene(Text nextScene) { kTarget.Call(__func__, nextScene); }
    // Naming another loading scene makes a second argument and so leads to another target method.
    static void LoadScene(Text nextScene, Text otherLoadingSceneName) {
        kTarget.Call(__func__, nextScene, otherLoadingSceneName);
    }
};

class Log {
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.ULogUniApi"};

public:
    using Objects = const std::vector<Engine::Value>&;

    // The whole list is boxed as one value, so the target method has one parameter, however many
    // objects are passed.
    static void Info(Objects objs) { kTarget.Call(__func__, objs); }
    static void Debug(Objects objs) { kTarget.Call(__func__, objs); }
    static void Warning(Objects objs) { kTarget.Call(__func__, objs); }
    static void Error(Objects objs) { kTarget.Call(__func__, objs); }
    static void Excepiton(Objects objs) { kTarget.Call(__func__, objs); }
};

/// Routines, timers and the Chinese calendar.
class Tools {
    // Overloads that share a name and an argument count are told apart by exact type, so the types
    // in the signatures below decide which target method runs.
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.ToolsUniApi"};

public:
    using Calendar = std::optional<Zandrel::Orvo::ChineseLunisolarCalendar>;
    using ChineseHoliday = Zandrel::Orvo::ChineseHoliday;
    using RefObject = Zandrel::Orvo::RefObject;
    using Timer = std::shared_ptr<Zandrel::Orvo::SimpleTimer>;

    static Calendar CreateChineseCalendar(DateTime datetime) {
        return kTarget.Call<Calendar>(__func__, datetime);
    }
    // The routine is moved into the call, not copied. Without an answer the number is 0.
    static std::uint32_t CoroutineStart(Engine::Routine coroutine, RefObject refObj) {
        return kTarget.Call<std::uint32_t>(__func__, std::move(coroutine), refObj);
    }
    static void CoroutineStop(RefObject refObj) { kTarget.Call(__func__, refObj); }
    // The unsigned type matters: it tells this overload from the one above when the target is
    // chosen.
    static void CoroutineStop(std::uint32_t coroutineID) { kTarget.Call(__func__, coroutineID); }
    static bool IsInHoliday(DateTime datetime) { return kTarget.Call<bool>(__func__, datetime); }
    static ChineseHoliday GetHoliday(DateTime datetime) {
        return kTarget.Call<ChineseHoliday>(__func__, datetime);
    }
    // The timer is null without an answer, here and in the other timer functions below.
    static Timer TimerTimeout(float seconds, Action onComplete) {
        return kTarget.Call<Timer>(__func__, seconds, onComplete);
    }
    static Timer TimerTimeout(float seconds, Action onComplete, RefObject refObj) {
        return kTarget.Call<Timer>(__func__, seconds, onComplete, refObj);
    }
    static Timer TimerInterval(float seconds, Callback<void(int)> onTrigger) {
        return kTarget.Call<Timer>(__func__, seconds, onTrigger);
    }
    static Timer TimerInterval(float seconds, Callback<void(int)> onTrigger, RefObject refObj) {
        return kTarget.Call<Timer>(__func__, seconds, onTrigger, refObj);
    }
    static Timer TimerFrameLoop(Action onFrameLoop) {
        return kTarget.Call<Timer>(__func__, onFrameLoop);
    }
    static Timer TimerFrameLoop(Action onFrameLoop, RefObject refObj) {
        return kTarget.Call<Timer>(__func__, onFrameLoop, refObj);
    }
    static Timer TimerFixedFrameLoop(Action onFrameLoop) {
        return kTarget.Call<Timer>(__func__, onFrameLoop);
    }
    static Timer TimerFixedFrameLoop(Action onFrameLoop, RefObject refObj) {
        return kTarget.Call<Timer>(__func__, onFrameLoop, refObj);
    }
    // A timer and a `RefObject` each make one argument, so the boxed type alone selects between
    // the two ways to remove.
    static void TimerRemove(Timer timer) { kTarget.Call(__func__, timer); }
    static void TimerRemove(RefObject refObj) { kTarget.Call(__func__, refObj); }
};

// Gathers general services from three modules: the framework, its internal part and the
// application. The getters on `kEntry` carry defaults, so these basic questions get an answer even
// without a target.
class Global {
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.GlobalModule"};
    static constexpr Target kEntry{UniApi::kFrameworkInternal,
                                   "Zandrel.Orvo.BasicEntryInternalExt"};
    static constexpr Target kKeyChain{UniApi::kApplication, "Zandrel.Product.GlobalUniApi"};
    static constexpr Target kAudio{UniApi::kApplication, "Zandrel.Product.ZanAudio"};

public:
    using QuibChannel = Zandrel::Orvo::Internal::QuibChannel;

    // False also without a target, so it does not prove that the caller is on another thread.
    static bool IsInMainThread() { return kTarget.Call<bool>(__func__); }
    static OptionalText ToJson(const Engine::Value& obj) {
        return kTarget.Call<OptionalText>(__func__, obj);
    }
    // Not generic, so the lookup keeps it apart from the template of the same name, which has one
    // type argument.
    static ZanJsonObject FromJson(Text jsonStr) {
        return kTarget.Call<ZanJsonObject>(__func__, jsonStr);
    }
    // Callers must name `T`, as nothing in the arguments gives it. An answer that cannot become a
    // `T` throws `InvalidCastError`, while no answer gives an empty one.
    template <class T>
    static T FromJson(Text jsonStr) {
        return kTarget.CallFor<T, T>(__func__, jsonStr);
    }

    static OptionalText CodeName() { return kEntry.CallOr<OptionalText>(__func__, ""); }
    // The default is converted like any other answer, so it must fit `QuibChannel`. It agrees with
    // the text in `ChannelString`; change both together.
    static QuibChannel Channel() { return kEntry.CallOr<QuibChannel>(__func__, QuibChannel::A000); }
    static std::string ChannelString() { return kEntry.CallOr<std::string>(__func__, "A000"); }
    static bool IsChannelInternational() { return kEntry.CallOr<bool>(__func__, false); }
    static bool IsKindofInternational() { return kEntry.CallOr<bool>(__func__, false); }
    static bool IsChineseInternational() { return kEntry.CallOr<bool>(__func__, false); }
    static bool IsSimplifiedChineseOnly() { return kEntry.CallOr<bool>(__func__, false); }
    static bool IsLanguageKindofChinese() { return kEntry.CallOr<bool>(__func__, false); }
    // A plain string cannot show a null answer: that gives an empty string, while a missing target
    // gives "zh".
    static std::string GetLanguage() { return kEntry.CallOr<std::string>(__func__, "zh"); }

    // This game has no target for the next four.
    static void KeyChainSet(Text key, Text value) { kKeyChain.Call(__func__, key, value); }
    static OptionalText KeyChainGet(Text key) {
        return kKeyChain.Call<OptionalText>(__func__, key);
    }
    static void KeyChainDel(Text key) { kKeyChain.Call(__func__, key); }
    static void SetMuteAll(bool mute) { kAudio.Call(__func__, mute); }
    // The second flag makes this a different target method from the form with `mute` alone.
    static void SetMuteAll(bool mute, bool exceptZanAudio) {
        kAudio.Call(__func__, mute, exceptZanAudio);
    }
};

/// Paths, pointer rays, threads and time stamps.
class Util {
    static constexpr Target kTarget{UniApi::kFramework, "Zandrel.Orvo.UtilUniApi"};

public:
    using SceneObject = Engine::Ref<Engine::SceneObject>;
    using PointerHits = std::optional<std::vector<Engine::PointerHit>>;
    using Hit = std::optional<Zandrel::Orvo::Tuple<bool, Engine::RayHit>>;
    using Hits = std::optional<Zandrel::Orvo::Tuple<bool, std::vector<Engine::RayHit>>>;
    using Job = std::function<void(const Engine::Value& state)>;

    /// A scene object or any collider, boxed as the type that picks the target's overload.
    struct RayTarget {
        // Implicit, like the one below, so that callers pass an object or a collider as it is.
        RayTarget(SceneObject object) : boxed(object) {}
        // A reference to a derived collider becomes one to the base, since overloads are matched
        // by exact type. Boxed as it was, it would miss an overload for `Engine::Collider`, and
        // the first one declared would be taken.
        template <std::derived_from<Engine::Collider> T>
        RayTarget(Engine::Ref<T> collider) : boxed(Engine::Ref<Engine::Collider>(collider)) {}

        Engine::Value boxed;
    };

    // `paths` is boxed as one list, so the target has two parameters however many parts there are.
    static OptionalText BuildPath(Text path0, const Strings& paths) {
        return kTarget.Call<OptionalText>(__func__, path0, paths);
    }

    static PointerHits RayCast() { return kTarget.Call<PointerHits>(__func__); }
    static PointerHits RayCast(int layerMask) {
        return kTarget.Call<PointerHits>(__func__, layerMask);
    }
    static bool RayCastIsOnTop(SceneObject target) { return kTarget.Call<bool>(__func__, target); }
    static bool RayCastIsOnTop(SceneObject target, int layerMask) {
        return kTarget.Call<bool>(__func__, target, layerMask);
    }
    // The optional is empty without an answer; the bool and the hit inside are the target's. It is
    // `boxed` that is passed, so the target sees the object or collider and not the `RayTarget`
    // around it.
    static Hit RayHitByMouseDetail(RayTarget target) {
        return kTarget.Call<Hit>(__func__, target.boxed);
    }
    // Each form adds one argument. The target method is chosen first by their number and then by
    // the type of `boxed`.
    static Hit RayHitByMouseDetail(RayTarget target, float maxDistance) {
        return kTarget.Call<Hit>(__func__, target.boxed, maxDistance);
    }
    static Hit RayHitByMouseDetail(RayTarget target, float maxDistance, int layerMask) {
        return kTarget.Call<Hit>(__func__, target.boxed, maxDistance, layerMask);
    }
    // A bare bool: a false answer and a missing target look alike here, while the detailed form
    // above leaves its optional empty without an answer.
    static bool RayHitByMouse(RayTarget target) {
        return kTarget.Call<bool>(__func__, target.boxed);
    }
    static bool RayHitByMouse(RayTarget target, float maxDistance) {
        return kTarget.Call<bool>(__func__, target.boxed, maxDistance);
    }
    static bool RayHitByMouse(RayTarget target, float maxDistance, int layerMask) {
        return kTarget.Call<bool>(__func__, target.boxed, maxDistance, layerMask);
    }
    // One tuple with a list of hits, where `RayHitByMouseDetail` has a single hit.
    static Hits RayHitByMouseDetailAll(RayTarget target) {
        return kTarget.Call<Hits>(__func__, target.boxed);
    }
    static Hits RayHitByMouseDetailAll(RayTarget target, float maxDistance) {
        return kTarget.Call<Hits>(__func__, target.boxed, maxDistance);
    }
    static Hits RayHitByMouseDetailAll(RayTarget target, float maxDistance, int layerMask) {
        return kTarget.Call<Hits>(__func__, target.boxed, maxDistance, layerMask);
    }
    static bool RayHitByMouseAll(RayTarget target) {
        return kTarget.Call<bool>(__func__, target.boxed);
    }
    static bool RayHitByMouseAll(RayTarget target, float maxDistance) {
        return kTarget.Call<bool>(__func__, target.boxed, maxDistance);
    }
    static bool RayHitByMouseAll(RayTarget target, float maxDistance, int layerMask) {
        return kTarget.Call<bool>(__func__, target.boxed, maxDistance, layerMask);
    }

    // The job is copied into the call and may run after it has returned, so what it captures must
    // live that long. No result tells the caller if the job was never started.
    static void RunInNewThread(Job job, const Engine::Value& threadState) {
        kTarget.Call(__func__, job, threadState);
    }
    // As above, a missing target means that the job does not run, and the caller is not told.
    static void RunInMainThread(Action job) { kTarget.Call(__func__, job); }

    // Text and number forms share one name and one argument, so the boxed type selects the
    // target's overload.
    static DateTime DateTimeFromTimestamp(Text timestamp) {
        return kTarget.Call<DateTime>(__func__, timestamp);
    }
    static DateTime DateTimeFromTimestamp(std::uint32_t timestamp) {
        return kTarget.Call<DateTime>(__func__, timestamp);
    }
    static DateTime DateTimeFromTimestampMS(Text timestampMs) {
        return kTarget.Call<DateTime>(__func__, timestampMs);
    }
    // 64 bits because milliseconds outgrow 32: 1700000000000 is far above the largest unsigned
    // value, 4294967295.
    static DateTime DateTimeFromTimestampMS(std::int64_t timestampMs) {
        return kTarget.Call<DateTime>(__func__, timestampMs);
    }
    // Without an answer the optional is empty, where the functions above give a default
    // `DateTime`.
    static OptionalText DateTimeToTimeStamp(DateTime datetime) {
        return kTarget.Call<OptionalText>(__func__, datetime);
    }
    static OptionalText DateTimeToTimeStampMS(DateTime datetime) {
        return kTarget.Call<OptionalText>(__func__, datetime);
    }
};

} // namespace UNI
