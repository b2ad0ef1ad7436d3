/*
 * Deals the costumes out to a row of buttons, passes on the one that is tapped, and clears the row
 * away while a costume has its time. PaneControl starts that absence by attaching a PaneAttribute,
 * whose destruction ends it, so the attribute's life is the only record that the row is away.
 * ClickManager and PaneAttribute send stop messages while things move, and MainCanvasControl turns
 * each readable one into a timed block on touches.
 */
#include "game/dress/legacy/click_manager.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/texture.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/sprite_image.h"
#include "framework/text/parse.h"
#include "game/common/helpers/sort_list_manager.h"
#include "game/common/input/gnotify.h"
#include "game/dress/flow/game_manager.h"
#include "game/dress/panel/dress_ui_loader.h"

using namespace Engine;
using namespace Vodevez3::Common;
using namespace Vodevez3::DressScene;

namespace {

constexpr const char* kFirstCostume = "ID";
constexpr float kPulseInterval = 10;
constexpr float kPulsePauseAfterTap = 21;

/// The first two in view, or as many as there are.
std::vector<Ref<SceneObject>> LeadingButtons() {
    // Without a live row the static list serves instead. The size test matters, since resizing a
    // shorter list to two would add null references.
    const Ref<SortListManager> row = SortListManager::Instance();
    auto buttons = row ? row->Shake() : SortListManager::Objects();
    if (buttons.size() > 2) buttons.resize(2);
    return buttons;
}

void LetTouch(const Ref<SceneObject>& pane, bool takesHits) {
    if (const auto group = pane ? pane->GetComponent<CanvasGroup>() : nullptr)
        group->takesHits = takesHits;
}

} // namespace

void ClickManager::Describe(TypeBuilder<ClickManager>& type) {
    type.Field("keyValue", &ClickManager::keyValue)
        .Field("leftButton", &ClickManager::leftButton)
        .Field("rightButton", &ClickManager::rightButton);
}

void ClickManager::OnFirstRun() {
    idPlay = Random::Range(0, 2);
    GetKeyOrRandom();
    InitialSprite(randomNum);
    GNotify::Player().Send(PlayerMessage::kStopInteraction, "2.0");
    CallLater(2, [this] { InitialAnimator(); });
}

void ClickManager::GetKeyOrRandom() {
    // The random number counts only on a first visit, when nothing is stored. The double remainder
    // brings any stored value into range, even a negative one: with five costumes, -1 becomes 4,
    // and the next visit is then set to start at 1.
    const int stored = Preferences::GetInt(kFirstCostume, Random::Range(0, kCostumeCount));
    randomNum = (stored % kCostumeCount + kCostumeCount) % kCostumeCount;
    Preferences::SetInt(kFirstCostume, (randomNum + 2) % kCostumeCount);
}

void ClickManager::InitialSprite(int random) {
    for (int i = 0; i < kCostumeCount; ++i) {
        const Ref<SceneObject> button = Owner()->Child(i);
        // The name is more than a label: OnPointerClick parses it as the index into `keyValue`.
        // From a start of 3, five buttons are named 3, 4, 0, 1 and 2.
        button->name = std::to_string((random + i) % kCostumeCount);
        button->Child(0)->GetComponent<SpriteImage>()->sprite =
            Resources::Load<Texture>(kCostumePictures + button->name);
    }
}

void ClickManager::InitialAnimator() {
    for (int i = 0; i < kCostumeCount; ++i)
        Owner()->Child(i)->GetComponent<Animator>()->SetEnabled(true);
}

void ClickManager::OnFrame() {
    // The wait starts at zero, so the first pulse comes almost at once, and later ones every ten
    // seconds unless a tap puts them off.
    waitTime -= Time::Delta();
    if (waitTime >= 0) return;
    waitTime = kPulseInterval;
    idPlay = (idPlay + 1) % 2;
    const auto buttons = LeadingButtons();
    // The buttons are asked for anew at each pulse, as scrolling may have changed them. The
    // remainder keeps the index valid when just one is in view.
    if (!buttons.empty())
        buttons.at(idPlay % buttons.size())->GetComponent<Animator>()->Play("Scale");
}

void ClickManager::OnPointerClick(const PointerEvent& event) {
    if (Input::TouchCount() > 1 || !canClick || FindUnder(event.position, "遮罩1")) return;
    const Ref<SceneObject> face = FindUnder(event.position, "按钮");
    if (!face) return;
    const Ref<SceneObject> button = face->Parent();
    // A name that is no number becomes -1, and is dropped along with numbers that have no entry in
    // `keyValue`.
    const int id = Zandrel::Text::TryParseInt(button->name).value_or(-1);
    if (id < 0 || id >= std::ssize(keyValue)) return;

    waitTime = kPulsePauseAfterTap;
    Log::Info("ID img" + button->name);
    button->GetComponent<Animator>()->Play("Pressed");
    AnnounceCostume(*this, keyValue[id]);
}

void ClickManager::PlayButton(int mode) {
    const bool isUp = mode == kButtonsUp;
    for (const Ref<RectTransform>& button : {leftButton, rightButton}) {
        if (!button) continue;
        const Ref<Animator> animator = button->GetComponent<Animator>();
        // The animator rests during the slide so that it can't write to the position that the
        // tween is moving. It wakes when the tween completes, after 1.65 seconds on the way up or
        // 0.25 on the way down.
        animator->SetEnabled(false);
        Tweens::MoveAnchored(button, Axis::Y, isUp ? 74 : -93, isUp ? 1.65f : 0.25f)
            .OnComplete({animator, [animator] { animator->SetEnabled(true); }});
    }
}

void Messages::Describe(TypeBuilder<Messages>& type) {
    type.Field("dress", &Messages::dress).Field("life", &Messages::life);
}

void PaneAttribute::BeginReplace() {
    ClickManager::Instance()->PlayButton(ClickManager::kButtonsDown);
    LetTouch(Owner(), false);
    // The buttons are remembered here because the leading two may be different ones by the time
    // EndReplace has to revive them.
    list = LeadingButtons();
    for (const Ref<SceneObject>& button : list) {
        button->GetComponent<Animator>()->SetEnabled(false);
        Tweens::MoveAnchored(RectTransform::Of(button), Axis::Y, -400, 2);
    }
}

void PaneAttribute::OnFrame() {
    lifeTime -= Time::Delta();
    // Destroying the component runs OnDestroy, which calls EndReplace. Running out of time and
    // being destroyed early by PaneControl therefore restore the row in the same way.
    if (lifeTime <= 0) Destroy(this);
}

void PaneAttribute::EndReplace() {
    LetTouch(Owner(), true);
    // This also runs when the scene is torn down, when the row or its buttons may already be gone,
    // hence the null checks.
    if (const auto row = ClickManager::Instance()) row->PlayButton(ClickManager::kButtonsUp);
    for (const Ref<SceneObject>& button : list) {
        const Ref<Animator> animator = button ? button->GetComponent<Animator>() : nullptr;
        if (!animator) continue;
        animator->SetEnabled(true);
        animator->Play("ShowButton");
    }
    // The block lasts as long as the scroll buttons take to rise in PlayButton, so the two times
    // must change together.
    GNotify::Player().Send(PlayerMessage::kStopInteraction, "1.65");
}

void PaneControl::Describe(TypeBuilder<PaneControl>& type) {
    type.Field("dic", &PaneControl::dic)
        .Field("Buttons", &PaneControl::Buttons)
        .Field("Canvas", &PaneControl::Canvas)
        .Method("AddAttribute", &PaneControl::AddAttribute);
}

void PaneControl::AddAttribute(const std::string& key) {
    // Works as a toggle: while an attribute exists, the key isn't even looked at. Otherwise an
    // unknown key does nothing.
    if (const auto running = GetComponent<PaneAttribute>()) return Destroy(running);
    const auto entry = std::ranges::find(dic, key, &Messages::dress);
    if (entry == dic.end()) return;

    const Ref<PaneAttribute> attribute = Owner()->AddComponent<PaneAttribute>();
    // The life must be set before the attribute's first frame, since OnFrame destroys it as soon
    // as its time is zero or less.
    attribute->lifeTime = entry->life;
    attribute->myTransform = Buttons;
    attribute->canvas = Canvas;
    attribute->BeginReplace();
}

void MainCanvasControl::Describe(TypeBuilder<MainCanvasControl>& type) {
    type.Field("paneControl", &MainCanvasControl::paneControl);
}

void MainCanvasControl::OnCreate() {
    GNotify::Player().Watch(PlayerMessage::kStopInteraction,
                            {this, &MainCanvasControl::StopInteractive});
}

void MainCanvasControl::OnDestroy() {
    GNotify::Player().Unwatch(PlayerMessage::kStopInteraction,
                              {this, &MainCanvasControl::StopInteractive});
}

void MainCanvasControl::StopInteractive(const Zandrel::Orvo::Notifier::Args& args) {
    float seconds = 0;
    try {
        // Parsing comes before the block, so text that is no number leaves the touches as they
        // were instead of blocking them with no end.
        seconds = Zandrel::Text::ParseFloat(args.SenderText());
    } catch (const FormatError&) {
        return;
    }
    Log::Info(args.SenderText());
    LetTouch(paneControl, false);
    CallLater(seconds, [this] { LetTouch(paneControl, true); });
}
