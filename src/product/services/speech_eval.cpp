#include "product/services/speech_eval.h"

#include "framework/json/zan_json.h"
#include "framework/log/ulog.h"
#include "product/bridge/open_protocol.h"

namespace Zandrel::Product::SpeechEvaluation {

using Orvo::JsonRecord;
using Orvo::ZanJson;
using Argument = const std::string&;

namespace {

constexpr std::array<std::string_view, 4> kCoreTypes = {"ew", "cw", "es", "cs"};

void ReportEnd(Argument json) {
    int code = 999;
    std::string message = "应用层返回错误的json信息";
    try {
        const Orvo::ZanJsonObject report = ZanJson::Deserialize(json);
        if (!report["msg"].IsNull()) message = report["msg"].ToString();
        if (!report["code"].IsNull()) code = report["code"].AsInt();
    } catch (const std::exception& error) {
        ULog::Error(error);
    }
    SpeechEval::onEnd(code, message);
}

/// A message's name as a template argument, so that its handler can log it.
template <std::size_t N>
struct Name {
    constexpr Name(const char (&name)[N]) { std::copy_n(name, N, text); }

    char text[N]{};
};

template <Name name, class Handler>
SpeechEval::HostMessage Logged(Handler) {
    return {name.text, [](Argument argument) {
                ULog::Info(name.text);
                Handler()(argument);
            }};
}

} // namespace

void SpeechEvalInitArgs::Describe(Engine::TypeBuilder<SpeechEvalInitArgs>& type) {
    using Args = SpeechEvalInitArgs;
    type.Field("userId", &Args::userId).Field("logEnable", &Args::logEnable);
    type.Field("logLevel", &Args::logLevel).Field("isOutputLog", &Args::isOutputLog);
    type.Field("isOpenVad", &Args::isOpenVad).Field("frontVadTime", &Args::frontVadTime);
    type.Field("backVadTime", &Args::backVadTime).Field("isOpenVolume", &Args::isOpenVolume);
    type.Field("isOpenRealTimeMode", &Args::isOpenRealTimeMode);
    type.Field("serverTimeout", &Args::serverTimeout);
    type.Field("connectTimeout", &Args::connectTimeout).Field("sampleRate", &Args::sampleRate);
    type.Field("sampleBytes", &Args::sampleBytes).Field("channel", &Args::channel);
}

void SpeechEval::Initialize() {
    if (!_inited) _inited = OpenProtocol::Invoke("soundevaluation/init");
}

void SpeechEval::Initialize(bool isLogEnable, bool isOutputLog, int logLevel,
                            const std::string& userId, bool isOpenVAD, int frontVADTime,
                            int backVADTime, bool isOpenVolume, bool isOpenRealTimeMode,
                            int serverTimeout, int connectTimeout, int sampleRate, int sampleBytes,
                            int channel) {
    if (_inited) return;
    const SpeechEvalInitArgs args{
        userId,      isLogEnable,  logLevel,           isOutputLog,   isOpenVAD,      frontVADTime,
        backVADTime, isOpenVolume, isOpenRealTimeMode, serverTimeout, connectTimeout, sampleRate,
        sampleBytes, channel};
    ULog::Info(ZanJson::Serialize(args));
    _inited = OpenProtocol::Invoke("soundevaluation/init", args);
}

bool SpeechEval::IsAvailable() {
    return (_inited || _isReady) && OpenProtocol::AskFlag("soundevaluation/isEnable");
}

std::string SpeechEval::GetSoundPath() {
    return OpenProtocol::AskText("soundevaluation/getSoundPath").value_or("");
}

void SpeechEval::CheckInit() {
    if (!_inited) throw Engine::Error("必须先初始化SpeechEval!");
    if (!_isReady) throw Engine::Error("SpeechEval尚未初始化成功!");
}

bool SpeechEval::IsEvaluating() {
    CheckInit();
    return _isEvaluating;
}

void SpeechEval::RequestRecordPermission(Engine::Callback<void(bool)> onResult) {
    CheckInit();
    OpenProtocol::Invoke("soundevaluation/requestRecordAudioPermssion");
    _recordPermissionAction = std::move(onResult);
}

void SpeechEval::Start(EvalType evalType, const std::string& refText, int rank, bool symbol,
                       float precision, float rateScale, int typeThreshold, bool phdet,
                       bool feedback, bool syllable, bool syldet, const std::string& phones,
                       bool outputPhones, bool enableCompareAudio, const std::string& stdAudioUrl) {
    CheckInit();
    JsonRecord args = {{"coreType", SpeechEvalUtil::GetCoreType(evalType)},
                       {"refText", refText},
                       {"rank", rank},
                       {"symbol", int{symbol}},
                       {"precision", precision},
                       {"rateScale", rateScale},
                       {"typeThres", typeThreshold},
                       {"phdet", int{phdet}},
                       {"feedback", int{feedback}},
                       {"syllable", int{syllable}},
                       {"syldet", int{syldet}}};
    if (!phones.empty()) args["phones"] = phones;
    args["outputPhones"] = outputPhones;
    if (!stdAudioUrl.empty()) {
        args["std_audio_url"] = stdAudioUrl;
        args["enableCompareAudio"] = int{enableCompareAudio};
    }
    OpenProtocol::Invoke("soundevaluation/start", args);
    _isEvaluating = true;
}

void SpeechEval::End(const std::string& request) {
    if (!IsEvaluating()) return;
    OpenProtocol::Invoke(request);
    _isEvaluating = false;
}

void SpeechEval::Stop() { End("soundevaluation/stop"); }
void SpeechEval::Cancel() { End("soundevaluation/cancel"); }

void SpeechEval::PlaybackSpeech(const Engine::Action& /*onComplete*/) {
    CheckInit();
    OpenProtocol::Invoke("soundevaluation/playBack");
}

void SpeechEval::StopPlaybackSpeech() {
    CheckInit();
    OpenProtocol::Invoke("soundevaluation/stopPlayBack");
}

void SpeechEval::Destroy() {
    CheckInit();
    OpenProtocol::Invoke("soundevaluation/release");
    _inited = _isReady = _isEvaluating = false;
    for (auto* event : {&onReady, &onBegin, &onStop, &onPlaybackComplete, &onFrontVADTimeout,
                        &onBackVADTimeout, &onRecourdTimeout}) {
        event->Clear();
    }
    for (auto* event : {&onError, &onRealtimeEval, &onVolumeUpdate, &onResult, &onResultFileName}) {
        event->Clear();
    }
}

std::vector<SpeechEval::HostMessage> SpeechEval::HostMessages() {
    return {
        Logged<"SOUNDEVALUATION_CALLBACK_ONREADY">([](Argument) {
            _isReady = true;
            onReady();
        }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONBEGIN">([](Argument) { onBegin(); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONFRONTVADTIMEOUT">([](Argument) { onFrontVADTimeout(); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONBACKVADTIMEOUT">([](Argument) { onBackVADTimeout(); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONRECORDLENGTHOUT">([](Argument) { onRecourdTimeout(); }),
        Logged<"SOUNDEVALUATION_ONPLAYCOMPELETED">([](Argument) { onPlaybackComplete(); }),
        Logged<"SOUNDEVALUATION_ONRECORDSTOP">([](Argument) { onStop(); }),
        Logged<"SOUNDEVALUATION_CALLBACK_REQUESTPERMISSION">([](Argument result) {
            std::exchange(_recordPermissionAction, nullptr)(result == "1");
        }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONRESULT">([](Argument text) { onResult(text); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONREALTIMEEVAL">(
            [](Argument text) { onRealtimeEval(text); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONEND">([](Argument json) { ReportEnd(json); }),
        Logged<"SOUNDEVALUATION_CALLBACK_ONAUDIOERROR">([](Argument text) {
            _isEvaluating = false;
            onError(text);
        }),
        {"SOUNDEVALUATION_CALLBACK_ONUPDATEVOLUME",
         [](Argument volume) { onVolumeUpdate(volume); }},
        {"SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME",
         [](Argument name) {
             ULog::Info("SOUNDEVALUATION_CALLBACK_ONRESULTFILENAME:" + name);
             onResultFileName(name);
         }},
    };
}

std::string SpeechEvalUtil::GetCoreType(EvalType evalType) {
    const auto index = static_cast<std::size_t>(evalType);
    if (index >= kCoreTypes.size()) throw Engine::ArgumentError("wtf?");
    return std::string(kCoreTypes[index]);
}

EvalType SpeechEvalUtil::GetEvalType(const std::string& coreType) {
    const auto found = std::ranges::find(kCoreTypes, coreType);
    if (found == kCoreTypes.end()) throw Engine::ArgumentError("wtf?");
    return static_cast<EvalType>(found - kCoreTypes.begin());
}

void SpeechEvalUtil::NativeCallback(const std::string& callbackMethod,
                                    const std::optional<std::string>& data) {
    const Engine::FieldInfo* field = Engine::TypeOf<SpeechEval>().FindField(callbackMethod);
    if (!field) return;
    if (!data) return field->Get({}).Get<Engine::Action>()();
    field->Get({}).Get<Engine::Callback<void(Argument)>>()(*data);
}

} // namespace Zandrel::Product::SpeechEvaluation
