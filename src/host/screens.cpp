/*
 * Shows the host's own screens, each made from a template and kept across scene changes. The code
 * finds texts and buttons by the names of the template's descendants, so a name changed on one
 * side has to be changed on the other. The splash, the toast and the exit dialog are remembered in
 * shared references, so that a later call can find them; alerts and gates are known only to their
 * own button handlers, which pass the outcome to a callback.
 */
#include "host/screens.h"

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/reflect/data.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "host/host.h"

namespace Host {

using namespace Engine;

namespace {

constexpr float kSplashSeconds = 0.8f;
constexpr float kToastSeconds = 2;
constexpr float kFadeSeconds = 0.25f;

Ref<SceneObject> splash;
Ref<SceneObject> toast;
Ref<SceneObject> exitDialog;

Ref<SceneObject> Open(const std::string& name) {
    const auto screen = Instantiate(Assets::Load<Template>("host/" + name + ".template.json"));
    screen->MakePersistent();
    return screen;
}

void FadeAway(const Ref<SceneObject>& screen, float delay) {
    const auto group = screen->GetComponent<CanvasGroup>();
    // Touches pass through from this moment, before the delay is over, so a toast does not block
    // the game beneath it.
    group->takesHits = false;
    // Unscaled time lets the fade finish even while the game's time scale is 0.
    Tweens::Float(screen, 1, 0, kFadeSeconds, [group](float alpha) { group->alpha = alpha; })
        .SetDelay(delay)
        .SetUnscaled()
        .OnComplete({screen, [screen] { Destroy(screen); }});
}

// Answers a reference into the Text itself, so assigning to it changes the screen. The named
// descendant needs a Text on it or below it.
std::string& TextOf(const Ref<SceneObject>& screen, std::string_view name) {
    return screen->FindDescendant(name)->GetComponentInChildren<Text>()->text;
}

void OnClick(const Ref<SceneObject>& screen, std::string_view name, std::function<void()> action) {
    screen->FindDescendant(name)->GetComponent<Button>()->onClick.Add(screen, std::move(action));
}

void Close(const Ref<SceneObject>& screen, const Answer& onAnswer, bool answer) {
    DestroyNow(screen);
    onAnswer(answer);
}

/// One of the host's own texts, in the user's language or else in English.
std::string Say(std::string_view key) {
    const Data texts = AssetFile{"host/texts.json"}.ReadData();
    // A language without an entry of its own goes straight to English: "zht" does not try "zh".
    const Data* translated = texts[key].Find(Language());
    return (translated ? *translated : texts[key]["en"]).String();
}

Ref<SceneObject> OpenAlert(const AlertTexts& texts, Answer onAnswer) {
    const auto alert = Open("alert");
    TextOf(alert, "Title") = texts.title;
    TextOf(alert, "Message") = texts.message;
    TextOf(alert, "Ok") = texts.ok;
    TextOf(alert, "Cancel") = texts.cancel;
    OnClick(alert, "Ok", [=] { Close(alert, onAnswer, true); });
    OnClick(alert, "Cancel", [=] { Close(alert, onAnswer, false); });
    // Without a cancel text only the ok button remains; it moves to 0 across and keeps its height.
    if (texts.cancel.empty()) {
        alert->FindDescendant("Cancel")->SetActive(false);
        const auto ok = RectTransform::Of(alert->FindDescendant("Ok"));
        ok->SetAnchoredPosition({0, ok->AnchoredPosition().y});
    }
    return alert;
}

} // namespace

void ShowSplash() {
    if (!splash) splash = Open("splash");
    // Each call sends END_SPLASH after 0.8 seconds, even if the splash was already up. The picture
    // itself stays until RemoveSplash.
    Tweens::Sequence().AppendInterval(kSplashSeconds).SetUnscaled().OnComplete([] {
        PostMessage("END_SPLASH");
    });
}

void RemoveSplash() {
    // The reference is cleared before the fade starts, so a second call does nothing and
    // ShowSplash can open a new one meanwhile.
    if (splash) FadeAway(std::exchange(splash, nullptr), 0);
}

void ShowToast(const std::string& text) {
    // The old toast goes at once, without a fade, so two never overlap; an empty text does only
    // this.
    DestroyNow(toast);
    if (text.empty()) return;
    toast = Open("toast");
    TextOf(toast, "Message") = text;
    FadeAway(toast, kToastSeconds);
}

void ShowAlert(const AlertTexts& texts, Answer onAnswer) { OpenAlert(texts, std::move(onAnswer)); }

void ShowExitDialog() {
    // Nothing here clears exitDialog after an answer, so the check counts on a Ref testing false
    // once its object is destroyed.
    if (exitDialog) return;
    exitDialog = OpenAlert({"", Say("exit_question"), Say("exit"), Say("keep_playing")},
                           [](bool isConfirmed) {
                               if (isConfirmed) Application::Quit();
                           });
}

void ShowParentalGate(Answer onAnswer) {
    const int left = Random::Range(12, 20) * 2;
    const int right = Random::Range(6, 10);
    const std::string question = fmt::format("{} × {} = ", left, right);
    // With 26 and 7 the question is "26 × 7 = " and the solved text "26 × 7 = 182".
    const std::string solved = question + std::to_string(left * right);

    const auto gate = Open("gate");
    TextOf(gate, "Title") = Say("for_grown_ups");
    TextOf(gate, "Question") = question;
    OnClick(gate, "Close", [=] { Close(gate, onAnswer, false); });
    for (char digit = '0'; digit <= '9'; ++digit) {
        // The digit is captured by value, so each key keeps its own while the loop goes on.
        OnClick(gate, fmt::format("Key{}", digit), [=] {
            // Digits are added to the shown question, and none can be taken back. The gate closes
            // at the solution's length: after 26 × 7, typing 1, 8, 2 passes and 1, 8, 3 fails at
            // the third key.
            const std::string typed = TextOf(gate, "Question") += digit;
            if (typed.size() == solved.size()) Close(gate, onAnswer, typed == solved);
        });
    }
}

} // namespace Host
