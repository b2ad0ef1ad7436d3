/*
 * Decides what the Escape key does. At start the controller adds one module to its own object,
 * chosen by platform and channel. That module polls the key, offers a press to the registered
 * handlers from newest to oldest, and falls back on its own OnEscapeClick when none of them takes
 * it. The modules differ mainly in that last step: a second press to leave, a closing advert or a
 * brief warning.
 */
#include "product/backkey/escape_modules.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/template.h"
#include "framework/config/orvo_cfg.h"
#include "framework/json/zan_json.h"
#include "framework/log/ulog.h"
#include "framework/platform/basic_entry.h"
#include "framework/routines/timer_system.h"
#include "framework/startup/reflection_util.h"
#include "product/backkey/plist.h"
#include "product/bridge/open_protocol.h"
#include "product/bridge/quib_android.h"

namespace Zandrel::Product {

using namespace Engine;
using namespace Orvo;

namespace {

constexpr float kCleanUpInterval = 10;
constexpr float kSecondPressWindow = 2;
constexpr float kWarningSeconds = 3;
constexpr int kFirstGameScene = 1;

/// Answers whether the handler takes the press for itself.
bool RunHandler(const QuibEscapeExtraObject::Handler& handler) {
    // Only a handler that returns a bool can stop the press. A plain action, or a handler that
    // throws, yields false, so the older handlers still get their turn.
    try {
        if (const auto* interrupt = std::get_if<Callback<bool()>>(&handler)) return (*interrupt)();
        std::get<Action>(handler)();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return false;
}

const Type& InternationalModule() {
    // Found by its class name through reflection, so this code needs no include for it. If no
    // concrete class bears exactly that name, the fallback below is used.
    for (const Type* type : ReflectionUtil::FindSubTypesInAllAssemblies<QuibEscapeModuleBase>()) {
        if (!type->isAbstract && type->name == "GoogleChannelBack") return *type;
    }
    return TypeOf<QuibEscapeEmpty>();
}

} // namespace

void QuibEscapeModuleBase::Describe(TypeBuilder<QuibEscapeModuleBase>& type) {
    type.Field("IsActive", &QuibEscapeModuleBase::IsActive);
}

void QuibEscapeModuleBase::AddExtraEscape(Owning thisObj, Action action) {
    extraObjs.push_back(std::make_shared<QuibEscapeExtraObject>(thisObj, std::move(action)));
}

void QuibEscapeModuleBase::AddExtraEscapeWithInterupt(Owning thisObj, Callback<bool()> interuptFn) {
    extraObjs.push_back(std::make_shared<QuibEscapeExtraObject>(thisObj, std::move(interuptFn)));
}

void QuibEscapeModuleBase::RemoveExtraEscape(Owning thisObj) {
    std::erase_if(extraObjs, [&](const auto& extra) { return extra->Ref == thisObj; });
}

void QuibEscapeModuleBase::RemoveExtraEscape(Owning thisObj,
                                             const QuibEscapeExtraObject::Handler& fn) {
    std::erase_if(extraObjs, [&](const auto& extra) {
        // Both must match, so the owner's other handlers stay registered.
        return extra->Ref == thisObj && extra->OnEscape == fn;
    });
}

// An entry counts as dead when its Ref equals null, so one registered with a null owner goes as
// well.
void QuibEscapeModuleBase::ClearDeadObjs() { RemoveExtraEscape(nullptr); }

void QuibEscapeModuleBase::OnFirstRun() {
    Init();
    TimerSystem::Interval(this, kCleanUpInterval, {this, [this](int) { ClearDeadObjs(); }});
}

void QuibEscapeModuleBase::OnDestroy() { Log::Info("Android Escape Destroying!!!"); }

void QuibEscapeModuleBase::PollEscapeKey() {
    if (!Input::KeyDown(Key::Escape)) return;
    Log::Info("Android Escape Handling!!!");
    EscapeHandler();
}

void QuibEscapeModuleBase::EscapeHandler() {
    if (!IsActive) return;
    // Walks a reversed copy, because a handler may add or remove entries while it runs. Entries A,
    // B, C are tried as C, B, A. The cleaning and the count before each call skip those that an
    // earlier handler removed or whose owner it destroyed; entries added meanwhile wait for the
    // next press.
    for (const auto& extra : std::vector(extraObjs.rbegin(), extraObjs.rend())) {
        ClearDeadObjs();
        if (std::ranges::count(extraObjs, extra) > 0 && RunHandler(extra->OnEscape)) return;
    }
    OnEscapeClick();
}

void QuibEscapeInternationalModuleBase::Describe(
    TypeBuilder<QuibEscapeInternationalModuleBase>& type) {
    type.Base<QuibEscapeModuleBase>();
}

void QuibEscapeInternationalModuleBase::OnEscapeClick() {
    const std::string& scene = SceneManager::ActiveScene();
    if (SceneManager::IndexOf(scene) != kFirstGameScene)
        return OnEscape(scene.substr(scene.rfind('/') + 1));
    DoublePressEscapeModule::OnEscapeClick();
}

void DoublePressEscapeModule::OnEscapeClick() {
    // The flag flips with each press: the first shows the tip, and a second while the flag still
    // stands asks the host to exit.
    m_IsClicked = !m_IsClicked;
    if (m_IsClicked) {
        QuibAndroid::ShowToast(EscapeTipManager::GetTip());
    } else {
        OpenProtocol::Invoke("base/exit");
    }
}

void DoublePressEscapeModule::PollEscapeKey() {
    // Runs first, so a press in this frame already starts the count below.
    QuibEscapeModuleBase::PollEscapeKey();
    if (!m_IsClicked) return;
    m_EscTime += Time::Delta();
    if (m_EscTime <= kSecondPressWindow) return;
    m_EscTime = 0;
    m_IsClicked = false;
}

void QuibEscapeAndroid::Describe(TypeBuilder<QuibEscapeAndroid>& type) {
    type.Base<QuibEscapeModuleBase>();
}

void QuibEscapeAndroid::OnFirstRun() {
    const auto appKey = OrvoCfg::App().GetString(SUPER_APP_ESCAPE_KEY);
    ULog::Info("super-app-escape:", appKey.has_value());
    if (!appKey) return;
    // The setting holds text, so the record is serialized before it is stored. Without a
    // configured key nothing is written.
    const std::string target = ZanJson::Serialize(JsonRecord{{"appKey", *appKey}, {"params", ""}});
    OpenProtocol::Invoke("base/setSharedPreferences",
                         KeyValueArgs{"back_panel_and_elect_app_data", target});
}

void QuibEscapeAndroid::OnEscapeClick() {
    if (!BasicEntry::IsEditor()) QuibAndroid::ShowClosingAdvertisement();
}

void QuibEscapeEmpty::Describe(TypeBuilder<QuibEscapeEmpty>& type) {
    type.Base<QuibEscapeModuleBase>();
}

void QuibEscapeEmpty::OnEscapeClick() {
    // While a warning is showing, further presses neither add another nor prolong it.
    if (warningObj) return;
    warningObj = Instantiate(Assets::Load<Template>("product/escape_warning.template.json"));
    CallLater(kWarningSeconds, [this] { DestroyWarningObj(); });
}

void QuibAndroidEscapeController::OnFirstRun() {
    SelectChaneelBack();
    Owner()->MakePersistent();
}

void QuibAndroidEscapeController::SelectChaneelBack() {
    // On iOS no module is added and current stays unset.
    if (BasicEntry::IsIOSPlatform()) return;
    const Type& module = BasicEntryInternalExt::IsChannelInternational()
                             ? InternationalModule()
                             : TypeOf<QuibEscapeAndroid>();
    current = Owner()->AddComponent(module).As<QuibEscapeModuleBase>();
    current->InitEscape();
}

} // namespace Zandrel::Product
