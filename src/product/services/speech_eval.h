/// Has the host score the child's pronunciation of a word or a sentence.
#pragma once

#include "engine/core/callback.h"
#include "engine/reflect/type.h"

namespace Zandrel::Product::SpeechEvaluation {

enum class EvalType { EnglishWord, ChineseWord, EnglishSentence, ChineseSentence };

using StringEvent = Engine::Event<const std::string&>;
using IntStringEvent = Engine::Event<int, const std::string&>;

struct SpeechEvalInitArgs {
    static void Describe(Engine::TypeBuilder<SpeechEvalInitArgs>& type);

    std::string userId;
    int logEnable = 0;
    int logLevel = 0;
    bool isOutputLog = false;
    bool isOpenVad = false;
    int frontVadTime = 0;
    int backVadTime = 0;
    bool isOpenVolume = false;
    bool isOpenRealTimeMode = false;
    int serverTimeout = 0;
    int connectTimeout = 0;
    int sampleRate = 0;
    int sampleBytes = 0;
    int channel = 0;
};

/// All but the first five operations throw until the host has reported the service ready.
class SpeechEval {
public:
    using HostMessage = std::pair<const char*, void (*)(const std::string&)>;

    static void Initialize();
    static void Initialize(bool isLogEnable, bool isOutputLog, int logLevel,
                           const std::string& userId, bool isOpenVAD, int frontVADTime,
                           int backVADTime, bool isOpenVolume, bool isOpenRealTimeMode,
                           int serverTimeout, int connectTimeout, int sampleRate, int sampleBytes,
                           int channel);
    static bool IsAvailable();
    static bool IsReady() { return _isReady; }
    static std::string GetSoundPath();

    static bool IsEvaluating();
    static void RequestRecordPermission(Engine::Callback<void(bool)> onResult);
    static void Start(EvalType evalType, const std::string& refText, int rank, bool symbol,
                      float precision, float rateScale, int typeThreshold, bool phdet,
                      bool feedback, bool syllable, bool syldet, const std::string& phones,
                      bool outputPhones, bool enableCompareAudio, const std::string& stdAudioUrl);
    static void Stop();
    static void Cancel();
    /// The end is reported only through `onPlaybackComplete`.
    static void PlaybackSpeech(const Engine::Action& onComplete = {});
    static void StopPlaybackSpeech();
    /// Removes every listener but those of `onEnd`.
    static void Destroy();

    /// The service's messages from the host, with their handlers.
    static std::vector<HostMessage> HostMessages();

    static inline Engine::Event<> onReady, onBegin, onStop, onPlaybackComplete, onFrontVADTimeout,
        onBackVADTimeout, onRecourdTimeout;
    static inline StringEvent onError, onRealtimeEval, onVolumeUpdate, onResult, onResultFileName;
    static inline IntStringEvent onEnd;

private:
    static void CheckInit();
    static void End(const std::string& request);

    static inline bool _inited = false;
    static inline bool _isReady = false;
    static inline bool _isEvaluating = false;
    static inline Engine::Callback<void(bool)> _recordPermissionAction;
};

class SpeechEvalUtil {
public:
    /// Both throw for a value outside the table.
    static std::string GetCoreType(EvalType evalType);
    static EvalType GetEvalType(const std::string& coreType);
    /// Calls a described callback field of `SpeechEval`, if it has one of that name.
    static void NativeCallback(const std::string& callbackMethod,
                               const std::optional<std::string>& data);
};

} // namespace Zandrel::Product::SpeechEvaluation
