/// The product layer's services, for child games that are built without it. This game holds none of
/// their targets, so here every method answers nothing, false or zero, and calls no callback.
#pragma once

#include "facade/data_convert.h"
#include "facade/uni_types.h"
#include "framework/uni_api/uni_api_attributes.h"

namespace UNI {

using namespace UniApi::DataConvert;

// Static wrappers let game code reach product services without holding an object. Each class keeps
// one constexpr target naming a receiver, and most methods pass `__func__` and their arguments
// straight to `Call`, naming the result type when one is wanted. The method's own spelling is
// therefore the name sent, and overloads of one method differ only in the arguments that follow
// it. No class here stores anything between calls, so none of them checks the order in which its
// methods are used.
class Ads {
    // The string, not the C++ class name, selects the receiver, so renaming the class is harmless
    // but editing the string is not. A static constexpr member is implicitly inline, so the header
    // can be included widely without a separate definition.
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.AdsUniApi"};

public:
    // `__func__` is the bare method name, here "BannerADShow", with no class or parameter types.
    // Renaming a wrapper changes what is sent, and moving the call into a shared helper would send
    // the helper's name instead.
    static void BannerADShow() { kTarget.Call(__func__); }
    static void BannerADHide() { kTarget.Call(__func__); }
    static bool BannerADIsShown() { return kTarget.Call<bool>(__func__); }
    static bool RewardVideoEnabled() { return kTarget.Call<bool>(__func__); }
    static bool RewardVideoLoaded(Text sceneID) { return kTarget.Call<bool>(__func__, sceneID); }
    // This form sends just these three arguments. It supplies no value for the two validation
    // flags of the longer overload, so the choice is left to the receiver rather than set to false
    // here.
    static void RewardVideoShow(Text sceneID, Callback<void(bool)> rewardCallback,
                                Action closeCallback) {
        kTarget.Call(__func__, sceneID, rewardCallback, closeCallback);
    }
    // The two flags are neighbouring bools, so swapping them at a call site still compiles. Keep
    // the order network, then traffic.
    static void RewardVideoShow(Text sceneID, Callback<void(bool)> rewardCallback,
                                Action closeCallback, bool openNetworkValidation,
                                bool openTrafficValidation) {
        kTarget.Call(__func__, sceneID, rewardCallback, closeCallback, openNetworkValidation,
                     openTrafficValidation);
    }
    static void RewardVideoReportAllow(Text sceneID) { kTarget.Call(__func__, sceneID); }
    static void RewardVideoReportReject(Text sceneID) { kTarget.Call(__func__, sceneID); }
    static void InsertVideoShow() { kTarget.Call(__func__); }
    static void InsertADShow() { kTarget.Call(__func__); }
};

/// The maker's own event service.
class Zephro {
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.ZephroUniApi"};

public:
    // Text is a const reference. A string literal becomes a temporary that lives only until the
    // caller's full expression ends, so whatever must outlast the call needs its own copy.
    static void Event(Text par0) { kTarget.Call(__func__, par0); }
    static void Event(Text par0, Text par1) { kTarget.Call(__func__, par0, par1); }
    static void Event(Text par0, Text par1, Text par2) { kTarget.Call(__func__, par0, par1, par2); }
    static void EventBegin(Text par0) { kTarget.Call(__func__, par0); }
    static void EventBegin(Text par0, Text par1) { kTarget.Call(__func__, par0, par1); }
    static void EventBegin(Text par0, Text par1, Text par2) {
        kTarget.Call(__func__, par0, par1, par2);
    }
    // Takes the first string only, although EventBegin accepts up to three. The further strings
    // given at the beginning are not repeated at the end.
    static void EventEnd(Text par0) { kTarget.Call(__func__, par0); }
    static void ActivateView(Text sceneName) { kTarget.Call(__func__, sceneName); }
    static void ActivateView(Text sceneName, Text elemName) {
        kTarget.Call(__func__, sceneName, elemName);
    }
    static void Event(Text par0, Text par1, Text par2, Text par3) {
        kTarget.Call(__func__, par0, par1, par2, par3);
    }
    // The key and value are the last two arguments in both overloads, so the meaning of a position
    // depends on the count. With three strings the second is the key; with four the second is par1
    // and the third is the key.
    static void TrackMap(Text par0, Text key, Text value) {
        kTarget.Call(__func__, par0, key, value);
    }
    static void TrackMap(Text par0, Text par1, Text key, Text value) {
        kTarget.Call(__func__, par0, par1, key, value);
    }
    static void Track(Text par0, Text par1) { kTarget.Call(__func__, par0, par1); }
    static void Track(Text par0, Text par1, Text par2) { kTarget.Call(__func__, par0, par1, par2); }
};

/// `toHash` takes only a real `bool`, or a string literal would pass for it.
class Umeng {
    // Methods below that share a name also share this target and the name sent, so the number and
    // types of the arguments are all that tells their calls apart.
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.UmengUniApi"};

public:
    // The amounts sit on either side of the source here, while Bonus puts the coin first and the
    // source second. Numbers convert silently between int and float, so a swapped call such as
    // Pay(6, 60, 2) compiles and sends 60 as the source.
    static void Pay(float cash, int source, float coin) {
        kTarget.Call(__func__, cash, source, coin);
    }
    static void Buy(Text item, int amount, float price) {
        kTarget.Call(__func__, item, amount, price);
    }
    static void Use(Text item, int amount, float price) {
        kTarget.Call(__func__, item, amount, price);
    }
    static void StartLevel(Text level) { kTarget.Call(__func__, level); }
    static void FinishLevel(Text level) { kTarget.Call(__func__, level); }
    static void FailLevel(Text level) { kTarget.Call(__func__, level); }
    static void SetUserLevel(int level) { kTarget.Call(__func__, level); }
    // The two Bonus forms differ in argument count, so they cannot be confused: two numbers for
    // coins, four arguments for an item. The source comes last in both.
    static void Bonus(float coin, int source) { kTarget.Call(__func__, coin, source); }
    static void Bonus(Text item, int amount, float price, int source) {
        kTarget.Call(__func__, item, amount, price, source);
    }

    static void Event(Text eventName) { kTarget.Call(__func__, eventName); }
    // With a plain bool parameter, Event("level", "three") would land here, because pointer to
    // bool is a standard conversion and outranks the user-defined one to std::string. The
    // constraint rejects the deduced pointer type, so that call reaches the label overload. An int
    // such as 1 is rejected too.
    static void Event(Text eventName, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, toHash);
    }
    static void Event(Text eventName, Text label) { kTarget.Call(__func__, eventName, label); }
    static void Event(Text eventName, Text label, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, label, toHash);
    }
    static void Event(Text eventName, const StringMap& attributes) {
        kTarget.Call(__func__, eventName, attributes);
    }
    // This competes with the overload taking an int value. For a third argument of true, this one
    // matches exactly and beats the promotion of bool to int; for 1 the constraint fails and the
    // int overload is taken. Loosening the constraint would blur that split.
    static void Event(Text eventName, const StringMap& attributes, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, attributes, toHash);
    }
    static void Event(Text eventName, Text key, Text value) {
        kTarget.Call(__func__, eventName, key, value);
    }
    // Four arguments keep this apart from the label form: ("buy", "gem", true) is a label with a
    // flag, while ("buy", "gem", "red", true) is a key and value with a flag.
    static void Event(Text eventName, Text key, Text value, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, key, value, toHash);
    }
    static void Event(Text eventName, const StringMap& attributes, int value) {
        kTarget.Call(__func__, eventName, attributes, value);
    }
    static void Event(Text eventName, const StringMap& attributes, int value,
                      std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, attributes, value, toHash);
    }
    // Sends the same arguments as the two-argument Event with a map, but under the name
    // EventWithDict, so the two are separate calls to the receiver and merging them would change
    // what is sent.
    static void EventWithDict(Text eventName, const StringMap& attributes) {
        kTarget.Call(__func__, eventName, attributes);
    }

    static void EventBegin(Text eventName) { kTarget.Call(__func__, eventName); }
    static void EventBegin(Text eventName, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, toHash);
    }
    static void EventBegin(Text eventName, Text label) { kTarget.Call(__func__, eventName, label); }
    // The flag stays last in the begin and end forms alike, after the optional label. A label
    // therefore cannot follow a flag.
    static void EventBegin(Text eventName, Text label, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, label, toHash);
    }
    static void EventEnd(Text eventName) { kTarget.Call(__func__, eventName); }
    static void EventEnd(Text eventName, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, toHash);
    }
    static void EventEnd(Text eventName, Text label) { kTarget.Call(__func__, eventName, label); }
    static void EventEnd(Text eventName, Text label, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, label, toHash);
    }
    static void EventDuration(Text eventName, int milliseconds) {
        kTarget.Call(__func__, eventName, milliseconds);
    }
    // Both this and the label form without a flag take three arguments, and the second one
    // decides. ("load", 250, true) comes here, since 250 is no string, while ("load", "menu", 250)
    // goes to the label form.
    static void EventDuration(Text eventName, int milliseconds, std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, milliseconds, toHash);
    }
    static void EventDuration(Text eventName, Text label, int milliseconds) {
        kTarget.Call(__func__, eventName, label, milliseconds);
    }
    static void EventDuration(Text eventName, Text label, int milliseconds,
                              std::same_as<bool> auto toHash) {
        kTarget.Call(__func__, eventName, label, milliseconds, toHash);
    }

    static void PageBegin(Text pageName) { kTarget.Call(__func__, pageName); }
    static void PageEnd(Text pageName) { kTarget.Call(__func__, pageName); }
};

class Native {
    // The methods here answer through their return value and take no callback, so a caller has its
    // result, or an empty one, as soon as the call returns.
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.NativeUniApi"};

public:
    static ZanJsonObject OpenProtocolForData(Text url, const Engine::Value& keyValueObject) {
        return kTarget.Call<ZanJsonObject>(__func__, url, keyValueObject);
    }
    // Takes the same input as OpenProtocolForData but asks for a bool, so it suits callers that
    // need only the outcome and not the reply's content.
    static bool OpenProtocolForSuccess(Text url, const Engine::Value& keyValueObject) {
        return kTarget.Call<bool>(__func__, url, keyValueObject);
    }
    /// Does nothing in any build.
    static void ShowAppStore(Text /*id*/, Text /*appkey*/) {}
    static bool IsInstalled(Text appkey) { return kTarget.Call<bool>(__func__, appkey); }
    static void ShowToast(Text message) { kTarget.Call(__func__, message); }
    // The result is a plain int with no separate mark for failure. A caller that compares it with
    // a required size should expect zero and treat it as not enough room.
    static int GetFreeDiskSpaceInMB() { return kTarget.Call<int>(__func__); }
    static int GetTotoalDiskSpaceInMB() { return kTarget.Call<int>(__func__); }
    static void JoinQQGroup() { kTarget.Call(__func__); }
    // An empty optional and an empty string are different answers: the first means no value came
    // back, the second a value with no characters. Test the optional before reading it.
    static OptionalText GetBasicConfig(Text key) {
        return kTarget.Call<OptionalText>(__func__, key);
    }
    // This one-argument overload is the one that reaches the target. Adding a second string to a
    // call selects the other overload, which still compiles but sends nothing.
    static void ShowAppStore(Text appKey) { kTarget.Call(__func__, appKey); }
    static bool HasSDCardPermission() { return kTarget.Call<bool>(__func__); }
    static OptionalText GetZandrelFolderPath() { return kTarget.Call<OptionalText>(__func__); }
    static OptionalText GetSDCardPath() { return kTarget.Call<OptionalText>(__func__); }
    // The optional separates no data from a file of zero length, which would be a present but
    // empty vector. Checking only the size after a default such as value_or would lose that
    // difference.
    static std::optional<Bytes> ReadFromAssets(Text path) {
        return kTarget.Call<std::optional<Bytes>>(__func__, path);
    }
    static bool IsFileExistsInAppDir(Text path) { return kTarget.Call<bool>(__func__, path); }
    static std::optional<Bytes> ReadFileFromAppDir(Text path) {
        return kTarget.Call<std::optional<Bytes>>(__func__, path);
    }
    // Returns nothing, so the call alone does not tell the caller whether the bytes were stored.
    // The bytes are passed by reference and not copied by this wrapper.
    static void WriteFileToAppDir(Text path, const Bytes& bytes) {
        kTarget.Call(__func__, path, bytes);
    }
};

/// The parental gate, the account and cloud saves.
class GameCenter {
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.GameCenterUniApi"};
    // The enum value is converted to int once here, for the platform test shared by the two
    // template methods below.
    static constexpr int kAndroid = static_cast<int>(UniApi::UniApiPlatform::Android);

public:
    using OnFailed = Callback<void(Text)>;

    static void VerifyShow(Action onComplete, Action onCancel) {
        kTarget.Call(__func__, onComplete, onCancel);
    }
    // The type goes first, ahead of the callbacks, and the shorter overload sends no type at all
    // rather than a default one.
    static void VerifyShow(ParentCenterVerifyType type, Action onComplete, Action onCancel) {
        kTarget.Call(__func__, type, onComplete, onCancel);
    }
    static bool VerifyIsShown() { return kTarget.Call<bool>(__func__); }
    static bool IsLogin() { return kTarget.Call<bool>(__func__); }
    static void FefreshLoginStat() { kTarget.Call(__func__); }
    // The platform is tested before anything is sent. Elsewhere than on Android the call is
    // skipped whole, so neither onSuccess nor onFailed runs, and a caller must not wait on them. T
    // is deduced from the data and passed on explicitly through CallFor.
    template <class T>
    static void UploadGameData(const T& data, Action onSuccess, OnFailed onFailed) {
        if (UniApi::IsPlatform(kAndroid)) kTarget.CallFor<T>(__func__, data, onSuccess, onFailed);
    }
    // Unlike the typed upload, this has no platform test in front of it and uses plain Call,
    // because the data type is fixed as bytes.
    static void UploadGameDataBinary(const Bytes& data, Action onSuccess, OnFailed onFailed) {
        kTarget.Call(__func__, data, onSuccess, onFailed);
    }
    // T occurs only inside the callback's signature, so it cannot be deduced from a lambda and the
    // caller has to name it, as in FetchGameData<Save>(...). The platform test matches the typed
    // upload's: off Android neither callback runs.
    template <class T>
    static void FetchGameData(Callback<void(const T&)> onData, OnFailed onFailed) {
        if (UniApi::IsPlatform(kAndroid)) kTarget.CallFor<T>(__func__, onData, onFailed);
    }
    static void FetchGameDataBinary(Callback<void(const Bytes&)> onData, OnFailed onFailed) {
        kTarget.Call(__func__, onData, onFailed);
    }
};

class Social {
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.SocialUniApi"};

public:
    using OnShared = Callback<void(UniApiSocialPlatform, int, Text)>;

    // The three forms grow by appending, first the url and then the callback, so earlier positions
    // keep their meaning. Title, content, image path and url are all strings, and the compiler
    // will not notice if they are exchanged.
    static void DirectShare(UniApiSocialPlatform platform, Text title, Text content,
                            Text imagePath) {
        kTarget.Call(__func__, platform, title, content, imagePath);
    }
    static void DirectShare(UniApiSocialPlatform platform, Text title, Text content, Text imagePath,
                            Text url) {
        kTarget.Call(__func__, platform, title, content, imagePath, url);
    }
    // Only this form can report an outcome, and the callback needs a url argument before it. A
    // caller with no link still has to pass some string there.
    static void DirectShare(UniApiSocialPlatform platform, Text title, Text content, Text imagePath,
                            Text url, OnShared shareCallback) {
        kTarget.Call(__func__, platform, title, content, imagePath, url, shareCallback);
    }
};

class SpeechEval {
    static constexpr Target kTarget{UniApi::kApplication,
                                    "Zandrel.Product.SpeechEvaluation.SpeechEvalUniApi"};

public:
    using Signal = std::shared_ptr<Engine::Event<>>;
    using TextSignal = std::shared_ptr<Engine::Event<Text>>;
    using EndSignal = std::shared_ptr<Engine::Event<int, Text>>;

    static bool IsAvaliable() { return kTarget.Call<bool>(__func__); }
    static bool IsEvaluating() { return kTarget.Call<bool>(__func__); }
    // Sends no settings at all. The long overload has no default arguments, so a caller changing
    // one setting must supply all fourteen.
    static void Initialize() { kTarget.Call(__func__); }
    // The order must stay the same in the signature and in the forwarded list. Neighbouring ints
    // and bools convert into each other silently, so swapping the front and back times, or the two
    // timeouts, would compile and send wrong settings.
    static void Initialize(bool isLogEnable, bool isOutputLog, int logLevel, Text userId,
                           bool isOpenVAD, int frontVADTime, int backVADTime, bool isOpenVolume,
                           bool isOpenRealTimeMode, int serverTimeout, int connectTimeout,
                           int sampleRate, int sampleBytes, int channel) {
        kTarget.Call(__func__, isLogEnable, isOutputLog, logLevel, userId, isOpenVAD, frontVADTime,
                     backVADTime, isOpenVolume, isOpenRealTimeMode, serverTimeout, connectTimeout,
                     sampleRate, sampleBytes, channel);
    }
    static void Start(int evalType, Text refText) { kTarget.Call(__func__, evalType, refText); }
    // Here enableCompareAudio is an int among bool switches. Passing true turns it into 1 before
    // Call sees it, so the receiver is handed an int; changing the parameter to bool would change
    // the argument type sent.
    static void Start(int evalType, Text refText, int rank, bool symbol, float precision,
                      float rateScale, int typeThreshold, bool phdet, bool feedback, bool syllable,
                      bool syldet, Text phones, bool outputPhones, int enableCompareAudio,
                      Text stdAudioUrl) {
        kTarget.Call(__func__, evalType, refText, rank, symbol, precision, rateScale, typeThreshold,
                     phdet, feedback, syllable, syldet, phones, outputPhones, enableCompareAudio,
                     stdAudioUrl);
    }
    // The answer arrives through the callback and not as a return value, so code that depends on
    // the permission belongs inside onResult.
    static void RequestRecordPermission(Callback<void(bool)> onResult) {
        kTarget.Call(__func__, onResult);
    }
    static void Stop() { kTarget.Call(__func__); }
    static void Cancel() { kTarget.Call(__func__); }
    static OptionalText GetSoundPath() { return kTarget.Call<OptionalText>(__func__); }
    static void PlaybackSpeech(Action onComplete) { kTarget.Call(__func__, onComplete); }
    static void StopPlaybackSpeech() { kTarget.Call(__func__); }
    static void Destroy() { kTarget.Call(__func__); }

    // The events are handed out as shared pointers, which can be empty, so test the pointer before
    // subscribing. Holding a non-empty one keeps the event object alive.
    static Signal GetReadyEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetBeginEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetStopEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetPlaybackCompleteEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetFrontVADTimeoutEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetBackVADTimeoutEvent() { return kTarget.Call<Signal>(__func__); }
    static Signal GetRecordTimeoutEvent() { return kTarget.Call<Signal>(__func__); }
    static TextSignal GetErrorEvent() { return kTarget.Call<TextSignal>(__func__); }
    static TextSignal GetRealtimeEvalEvent() { return kTarget.Call<TextSignal>(__func__); }
    // The volume arrives as text, like the results and errors, so a listener takes a string and
    // has to parse it if it needs a number.
    static TextSignal GetVolumeUpdateEvent() { return kTarget.Call<TextSignal>(__func__); }
    static TextSignal GetResultEvent() { return kTarget.Call<TextSignal>(__func__); }
    // This is the one event here with two values, an int followed by a string. A listener written
    // for the text events does not fit its signature.
    static EndSignal GetEndEvent() { return kTarget.Call<EndSignal>(__func__); }
    static TextSignal GetResultFileNameEvent() { return kTarget.Call<TextSignal>(__func__); }
};

class SubPkgManager {
    // The receiver's name differs from this class's name, so search for the string when tracing
    // calls to the other side.
    static constexpr Target kTarget{UniApi::kApplication,
                                    "Zandrel.Product.SubPackageHandlerUniApi"};

public:
    static void SetPlayTime(Text name, Text settings) { kTarget.Call(__func__, name, settings); }
    // Carries no name, unlike SetPlayTime, so the call itself does not say which play is ending.
    static void EndPlay() { kTarget.Call(__func__); }
};

class SelfAD {
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.SuperApp.SelfADUniApi"};

public:
    static bool IsAvaliable() { return kTarget.Call<bool>(__func__); }
    // Empty means there is no launch data, which is distinct from a record whose fields are blank.
    // Test it before reading fields.
    static std::optional<SelfADLaunchUniData> GetLaunchData() {
        return kTarget.Call<std::optional<SelfADLaunchUniData>>(__func__);
    }
    // The output is returned directly and not through a callback. It too may be empty, so a caller
    // must handle having no output before using it.
    static std::optional<SelfADOutputUniData> ShowSelfAD() {
        return kTarget.Call<std::optional<SelfADOutputUniData>>(__func__);
    }
    static void AcceptAD() { kTarget.Call(__func__); }
    static void RejectAD() { kTarget.Call(__func__); }
    // Modules are identified by this string alone, so the same spelling should be used when
    // calling RemoveModule.
    static void AddModule(Text name) { kTarget.Call(__func__, name); }
    static void RemoveModule(Text name) { kTarget.Call(__func__, name); }
    static void RecordPlayTime() { kTarget.Call(__func__); }
};

class Welcome {
    // The target string ends in WelcomeSceneUniApi, not in this class's name. Entering, leaving
    // and closing the splash screen are three separate calls, and none of these wrappers triggers
    // another.
    static constexpr Target kTarget{UniApi::kApplication, "Zandrel.Product.WelcomeSceneUniApi"};

public:
    static void Enter() { kTarget.Call(__func__); }
    static void Leave() { kTarget.Call(__func__); }
    static void CloseSplashScreen() { kTarget.Call(__func__); }
};

} // namespace UNI
