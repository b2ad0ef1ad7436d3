/*
 * Runs the panel that asks for the microphone and the opening scene that puts it up. On its first
 * run the panel loads the texts of the current language into a dictionary, fills its labels from
 * it and turns its backgrounds off; from then on each display call opens the panel and leaves one
 * background active. The scene control looks at a count kept in GlobalGameState: at zero it shows
 * the question and hangs its own action on the confirm button, otherwise it goes straight on. Both
 * ways end in LoadNextScene, which raises the count and asks the loader for the hub.
 */
#include "game/hub/panels/microphone_request.h"

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/template.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"
#include "game/common/extensions.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "product/bridge/native_entry.h"

using namespace Engine;

namespace Vodevez3::Common {

using Panel = MicrophoneRequestPanelController;
using Zandrel::StringExtension;

void Panel::Describe(TypeBuilder<Panel>& type) {
    type.ExecutionOrder(-1) // It hides its backgrounds before anybody shows one.
        .Field("initialHide", &Panel::initialHide)
        .Field("askForPermissionBackground", &Panel::askForPermissionBackground)
        .Field("askForPermissionText", &Panel::askForPermissionText)
        .Field("askForPermissionConfirmText", &Panel::askForPermissionConfirmText)
        .Field("cantHearBackground", &Panel::cantHearBackground)
        .Field("cantHearText", &Panel::cantHearText)
        .Field("cantHearConfirmText", &Panel::cantHearConfirmText)
        .Field("howToFixIOSBackground", &Panel::howToFixIOSBackground)
        .Field("howToFixIOSSettingsText", &Panel::howToFixIOSSettingsText)
        .Field("howToFixIOSPrivacyText", &Panel::howToFixIOSPrivacyText)
        .Field("howToFixIOSMicrophoneText", &Panel::howToFixIOSMicrophoneText)
        .Field("howToFixIOSConfirmText", &Panel::howToFixIOSConfirmText)
        .Field("howToFixAndroidBackground", &Panel::howToFixAndroidBackground)
        .Field("howToFixAndroidDeviceTypeTemplate", &Panel::howToFixAndroidDeviceTypeTemplate)
        .Field("howToFixAndroidScrollRect", &Panel::howToFixAndroidScrollRect)
        .Method("OnAskForPermissiongroundConfirmButtonClicked",
                &Panel::OnAskForPermissiongroundConfirmButtonClicked)
        .Method("OnCantHearBackgroundConfirmButtonClicked",
                &Panel::OnCantHearBackgroundConfirmButtonClicked)
        .Method("OnHowToFixBackgroundConfirmButtonClicked",
                &Panel::OnHowToFixBackgroundConfirmButtonClicked);
}

void Panel::OnFirstRun() {
    const std::string language = Zandrel::Orvo::BasicEntryInternalExt::GetLanguage();
    ReadTexts(language);
    // Pairs a key of the text file with the label it fills; "ok" serves two labels. A label that
    // is not set, or a key the file lacks, is passed over, and the label keeps the words it
    // already had.
    const std::pair<const char*, Label> labels[] = {
        {"need_mic", askForPermissionText},  {"cannot_record", cantHearText},
        {"repair", cantHearConfirmText},     {"set", howToFixIOSSettingsText},
        {"privacy", howToFixIOSPrivacyText}, {"microphone", howToFixIOSMicrophoneText},
        {"ok", howToFixIOSConfirmText},      {"ok", askForPermissionConfirmText}};
    for (const auto& [key, label] : labels) {
        if (label && textDictionary.contains(key)) label->text = textDictionary.at(key);
    }
    // Only "zh" has settings paths. In another language the list stays empty, and
    // DisplayHowToFixAndroidBackground then adds no rows.
    if (howToFixAndroidBackground && language == "zh") {
        howToFixAndroidDeviceInfo = {
            {"小米/红米", "安全中心-授权管理-应用权限管理-“佩洛乐园”-开启“录音”"},
            {"VIVO", "管家-软件管理-软件权限管理-录音-打开“佩洛乐园”开关"},
            {"OPPO", "手机管家-权限隐私-应用权限管理-录音-打开“佩洛乐园”开关"},
            {"其他安卓机型",
             "“设置”或“手机管家”等手机管理软件-应用权限管理-录音-打开“佩洛乐园”开关"}};
    }
    // Leaves every background off, whether or not the panel itself is shown. MicrophoneAuthControl
    // puts up the question in its own first run, so this must come earlier or the question would
    // vanish again.
    SwitchPanel(!initialHide);
    ShowOnly(nullptr);
}

// Must run before the labels are filled. A line such as "ok=Yes" stores "Yes" under "ok"; a line
// that does not split into two parts is skipped, and if a key comes twice, emplace keeps the
// first.
void Panel::ReadTexts(const std::string& language) {
    // A language without texts keeps the panel's own English.
    const auto resource = Resources::Find<TextAsset>("Text/" + language);
    if (!resource) return;
    for (const std::string& line : StringExtension::Split(resource->text, '\n')) {
        const std::vector<std::string> parts = StringExtension::Split(line, '=');
        if (parts.size() >= 2) textDictionary.emplace(parts[0], parts[1]);
    }
}

void Panel::SwitchPanel(bool state) {
    IsShowFixPanel = state;
    MainScene::ShowByScale(Owner(), state);
}

void Panel::Display(const Area& background) {
    SwitchPanel(true);
    ShowOnly(background);
}

// Each background is active only if it is the one passed in. Null therefore turns them all off,
// and a background the scene does not set is skipped.
void Panel::ShowOnly(const Area& background) {
    for (const Area& each : {askForPermissionBackground, cantHearBackground, howToFixIOSBackground,
                             howToFixAndroidBackground}) {
        if (each) each->Owner()->SetActive(each == background);
    }
}

void Panel::DisplayHowToFixBackground() {
    Log::Info("HowToFix");
    Zandrel::Orvo::BasicEntry::IsIOSPlatform() ? DisplayHowToFixIOSBackground()
                                               : DisplayHowToFixAndroidBackground();
}

void Panel::DisplayHowToFixAndroidBackground() {
    Display(howToFixAndroidBackground);
    const Ref<SceneObject> list = howToFixAndroidScrollRect->content->Owner();
    // The rows are built anew at each showing, so the old ones go first or the list would grow
    // every time. The template must lie outside the list's content, or it would be destroyed
    // before it is copied.
    Extensions::DestroyAllChildren(list);
    for (const auto& [maker, settingsPath] : howToFixAndroidDeviceInfo) {
        const Ref<SceneObject> row = Instantiate(howToFixAndroidDeviceTypeTemplate->Owner(), list);
        row->FindChild("DeviceType/Text")->GetComponent<Text>()->text = maker;
        row->FindChild("Text")->GetComponent<Text>()->text = settingsPath;
        row->SetLocalScale(Vec3(1));
        // The copy is switched on by itself, so the template may stay inactive in the scene.
        row->SetActive(true);
    }
}

// The check comes before the sound, so a button without an action is silent too.
void Panel::Confirm(const Action& action) {
    if (!action) return;
    MainScene::PlayClickSound();
    action();
}

} // namespace Vodevez3::Common

namespace Vodevez3::MicrophoneRequestScene {

using Common::GlobalGameState;

void MicrophoneAuthControl::Describe(TypeBuilder<MicrophoneAuthControl>& type) {
    using T = MicrophoneAuthControl;
    type.Field("micRequestPanelController", &T::micRequestPanelController)
        .Field("background", &T::background)
        .Field("background2", &T::background2)
        .Field("sceneLoader", &T::sceneLoader);
}

void MicrophoneAuthControl::OnEnable() {
    Log::Info(std::exchange(isWaitingForUserSettings, false) ? "True" : "False");
}

void MicrophoneAuthControl::CoverScreen() {
    // Again whenever the window's size changes, lest a strip of the screen show no backdrop.
    const Vec2 size = GetComponent<RectTransform>()->Size();
    // OnFrame calls this every frame, so an unchanged size ends it here. The remembered size
    // starts at zero, which also keeps a size of zero from scaling the backdrop away.
    if (std::exchange(coveredSize, size) == size) return;
    // The larger ratio wins, so the backdrop covers both sides and may overhang one. A 1280 by 720
    // screen over a 1000 by 750 picture gives 1.28 and 0.96; scaling by 1.28 makes it 1280 by 960.
    // Neither side of the picture may be zero.
    const Vec2 cover = size / background->Size();
    background->Owner()->SetLocalScale(Vec3(std::max(cover.x, cover.y)));
}

void MicrophoneAuthControl::OnFirstRun() {
    CoverScreen();
    // The name says time, but it is a count of passages. Anything above zero skips the question
    // and leaves the second background as the scene has it.
    if (GlobalGameState::GetMicrophoneRequestEnterTime() > 0) return LoadNextScene();

    background2->Owner()->SetActive(false);
    micRequestPanelController->DisplayAskForPermissionBackground();
    micRequestPanelController->onAskPermissionButtonClickedAction = {
        this, [this] {
            // A second tap while the scene is already leaving would otherwise ask for permission
            // again and raise the count twice.
            if (Common::SceneLoader::IsLeaving()) return;
            Zandrel::Product::NativeEntry::RequestRecordPermission();
            LoadNextScene();
        }};
}

// Counts every passage, also one that skipped the question: 0 becomes 1 after the first, 1 becomes
// 2 after the next. The count is raised before the loader is called.
void MicrophoneAuthControl::LoadNextScene() {
    GlobalGameState::SetMicrophoneRequestEnterTime(
        GlobalGameState::GetMicrophoneRequestEnterTime() + 1);
    Log::Info("=============== Load Next Scene");
    sceneLoader->GotoMainScene();
}

} // namespace Vodevez3::MicrophoneRequestScene
