/*
 * Runs a visit as a loop: a food is created, strokes are drawn into one render texture that serves
 * as its skin, lifting the finger measures the result, and a finished painting starts a meal that
 * ends by creating the next food. Asking for a food also asks `CrayonManager2D` for a new crayon,
 * whose colour comes back as a message. `canPaint`, `isMouseDown` and `isEating` decide what a
 * touch may do. The meal is a routine that waits on `eatingStatus`, which the character's clips
 * move on through `EatAnimIsOver`.
 */
#include "game/feedlab/feeding/char_food_painter.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particles.h"
#include "engine/render/scenery/image_effect.h"
#include "engine/render/texture.h"
#include "engine/tween/object_tweens.h"
#include "framework/audio/game/sound_master.h"
#include "framework/extensions/array_extension.h"
#include "framework/text/parse.h"
#include "game/common/analytics/data_collection.h"
#include "game/common/flow/global_game_state.h"
#include "game/common/flow/scene_loader.h"
#include "game/common/input/gife_manage.h"
#include "game/common/input/gnotify.h"
#include "game/common/language/localization.h"
#include "game/common/tween/typed_tweeners.h"
#include "game/feedlab/character/char_interact_manager.h"
#include "game/feedlab/feed_helpers.h"
#include "game/feedlab/feeding/crayon_manager_2d.h"
#include "game/feedlab/feeding/feed_interface.h"
#include "game/feedlab/feeding/food_sound_type.h"
#include "game/hub/voice/char_echo_activity.h"
#include "game/hub/voice/sound_activity_recorder.h"

namespace Vodevez3::FeedScene {

using namespace Engine;
using namespace Common;
using Krell::Tween::KrellTweenEmpty;
using Krell::Tween::KrellTweenPosition;
using Krell::Tween::KrellTweenScale;
using Krell::Tween::KrellTweenShader;

namespace {

// This text is the stored key itself. Changing it would make every returning player count as a
// first-time visitor.
constexpr const char* kFirstVisitKey = "喂食首次进入的场景5次互动";
constexpr const char* kOutline = "_Outline2";
constexpr int kFeedingActivity = 0;
constexpr int kEatenLayer = 9;
constexpr float kReach = 10;
constexpr float kEraserScale = 1.5f;
constexpr Color kPlainCrumbs{0.8f, 0.8f, 0.8f, 0.5f};

// Values of `eatingStatus`.
constexpr int kSwallowed = 1;
// The meal waits with `<`, so a status of 2 passes the wait for 1 as well.
constexpr int kReacted = 2;

// Seconds.
constexpr float kRunInTime = 1.85f;
constexpr float kFetchFoodTime = 0.7f;
constexpr float kPauseBeforePainting = 0.5f;
constexpr float kFirstFoodRun = 5;
// A share of `kFirstFoodRun`: 0.9 of 5 seconds puts the food down after 4.5 seconds, and the
// flight then takes 1.5 more.
constexpr float kFirstFoodHeldShare = 0.9f;
constexpr float kFirstFoodFlight = 1.5f;
constexpr float kPopTime = 0.5f;
constexpr float kOkButtonSpringTime = 1.5f;
constexpr float kFreezeTime = 2.1f;
constexpr float kVeryColdTime = 2;

// The food must have a `Renderer`, for the call goes straight through it.
std::shared_ptr<Material> MaterialOf(const Ref<SceneObject>& food) {
    return food->GetComponent<Renderer>()->OwnMaterial();
}

} // namespace

// The values are local, so they depend on the parent at the moment of the call. Callers take a
// pose before they move the object to another parent.
CharFoodPainter::Pose CharFoodPainter::Pose::Of(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

void CharFoodPainter::Pose::ApplyTo(SceneObject& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void CharFoodPainter::Describe(TypeBuilder<CharFoodPainter>& type) {
    using Self = CharFoodPainter;
    // The names are plain text, so renaming a member does not rename its entry. `foodTargetCol` is
    // given out through a getter alone, and `testIndex` is not listed.
    type.Field("crayongManager2D", &Self::crayongManager2D)
        .Field("raycastCamera", &Self::raycastCamera)
        .Field("raycastLayerMask", &Self::raycastLayerMask)
        .Field("brushMaterial", &Self::brushMaterial)
        .Field("brushTex", &Self::brushTex)
        .Field("data", &Self::data)
        .Field("paintingTransform", &Self::paintingTransform)
        .Field("paintingParticles", &Self::paintingParticles)
        .Field("popParticles", &Self::popParticles)
        .Field("eatingParticleScript", &Self::eatingParticleScript)
        .Field("recorder", &Self::recorder)
        .Field("echoer", &Self::echoer)
        .Field("blurEffect", &Self::blurEffect)
        .Field("okButton", &Self::okButton)
        .Field("flower", &Self::flower)
        .Field("randomIndex", &Self::randomIndex)
        .Field("paintingCoverageTolerance", &Self::paintingCoverageTolerance)
        .Field("eatTriggers", &Self::eatTriggers)
        .Field("gapBetweenEatAndPaint", &Self::gapBetweenEatAndPaint)
        .Field("popDelay", &Self::popDelay)
        .Field("blurValue", &Self::blurValue)
        .Field("blurFadeInTime", &Self::blurFadeInTime)
        .Field("blurFadeOutTime", &Self::blurFadeOutTime)
        .Field("blurEffectEnabled", &Self::blurEffectEnabled)
        .Property("foodTargetCol", [](const Self& self) { return self.foodTargetCol; })
        .Method("PaintingFinish", &Self::PaintingFinish)
        .Method("IdleHungry", &Self::IdleHungry)
        .Method("EatAnimIsOver", &Self::EatAnimIsOver)
        .Method("DisplayOkButton", &Self::DisplayOkButton)
        .Method("ErasePainting", &Self::ErasePainting)
        .Method("FoodEaten", &Self::FoodEaten)
        .Method("PlayEatFoodEnd", &Self::PlayEatFoodEnd);
}

void CharFoodPainter::OnCreate() {
    GNotify::Env().Watch(EnvMessage::kCrayonColorChange,
                         {this, &CharFoodPainter::OnCrayonColorChange});
    // The key is read before it is written; the other way round, no visit would count as the
    // first.
    IsFirstEnterScene = !Preferences::Has(kFirstVisitKey);
    if (IsFirstEnterScene) Preferences::SetInt(kFirstVisitKey, 1);
    GifeManage::Ins()->ResgisterEnterAction({this, &CharFoodPainter::ShowFlower});
}

void CharFoodPainter::OnDestroy() {
    // Target and method must match the pair given to `Watch` in `OnCreate`.
    GNotify::Env().Unwatch(EnvMessage::kCrayonColorChange,
                           {this, &CharFoodPainter::OnCrayonColorChange});
}

void CharFoodPainter::OnFirstRun() {
    raycastCamera = CameraOrMain(raycastCamera);
    foodSoundType = GetComponent<FoodSoundType>();
    anim = GetComponent<Animator>();
    rendTex = std::make_shared<RenderTexture>(SIZE, SIZE);
    brushMaterial->SetMainTexture(brushTex);
    // `ChooseFood` steps on before it returns, so this is the food before the first one: a pick of
    // 3 starts the visit with item 4. A pick of 10 starts with 11, or with 0 if the list has no
    // item 11.
    if (!randomIndex)
        foodIndex = FIRST_FOOD_INDICES[Random::Range(0, int{FIRST_FOOD_INDICES.size()})];
    emptyTweener = Owner()->AddComponent<KrellTweenEmpty>();
    StartRoutine(IntroRoutine());
}

void CharFoodPainter::OnFrame() {
    if (!Input::PointerHeld() && Sparkles()->IsPlaying()) Sparkles()->Stop();
    if (Input::KeyDown(Key::G)) EndVisit();
    // The next `CreateNewFood` counts one further, finds the limit passed and ends the visit.
    if (Input::KeyDown(Key::E)) totalFoodCount = completeTime;
    // The keys above work at any time, during the intro and meals too. From here on there must be
    // a food that can be painted.
    if (!itemObj || isEating || !canPaint) return;

    if (Input::KeyDown(Key::P)) CreateNewFood();
    if (!isMouseDown) return;
    OnPointerDrag();
    // The input detector misses the end of a stroke that began on a crayon.
    if (Input::TouchCount() == 0) OnPointerUp();
}

// Foods.

Routine CharFoodPainter::IntroRoutine() {
    // The first food comes after 1.85 + 0.7 = 2.55 seconds. Painting opens once the speech and a
    // short pause are over, and `canPaint` then stays true for the rest of the visit.
    anim->SetTrigger("RunToScene");
    co_await Seconds(kRunInTime + kFetchFoodTime);
    CreateNewFood();
    co_await Seconds(SoundMaster::Ins()->GetObjectSoundLength("paint_me_speech"));
    anim->SetBool("paint_me_End", true);
    co_await Seconds(kPauseBeforePainting);
    canPaint = true;
}

void CharFoodPainter::CreateNewFood() {
    if (++totalFoodCount > 1) DataCollection::SendEvent(DataCollectionType::SecondScene_Feed);
    // The fifteenth meal leads to request 16, which ends the visit before anything is destroyed,
    // so the last presentation stays in the scene.
    if (totalFoodCount >= completeTime) return EndVisit();

    // On the first call both are still empty. After a meal both refer to the presentation, which
    // has the eaten food as its child.
    Destroy(itemObj);
    Destroy(itemObjWrapper);
    // The language may change the index that is served, but `foodIndex` keeps its own place in the
    // list, so the sequence does not shift.
    nowFoodIndex = Food::ForLanguage(ChooseFood(), Localization::LangFolder());
    const CrayonPaintingDataItem& item = data->items.at(nowFoodIndex);
    itemObj = Instantiate(item.foodTemplate);
    // `CurrentItem` finds the data of this food by name. Under another name the painting could not
    // be finished, neither by strokes nor by the button.
    itemObj->name = item.foodTemplate->name;
    itemObjWrapper = Instantiate(item.completeTemplate);
    // Taken before the wrapper gets its parent, as that may change the local values. The food
    // takes this pose inside the wrapper later on.
    poseInPresentation = Pose::Of(*itemObjWrapper);
    itemObjWrapper->SetParent(Owner());
    if (totalFoodCount <= 1) {
        HandOverFirstFood();
    } else {
        ServeFood();
    }

    SoundMaster::Ins()->PlaySound("food_show");
    // `CrayonManager2D` answers by selecting another crayon and sending its colour, which reaches
    // `OnCrayonColorChange`.
    GNotify::Env().Send(EnvMessage::kCrayonNewColor, this);
    if (blurEffectEnabled) {
        BlurTo(blurValue, blurFadeInTime).OnStart({this, [this] { blurEffect->SetEnabled(true); }});
    }
    MaterialOf(itemObj)->SetMainTexture(rendTex);
    // `RaycastSuccess` compares hits with this collider, so it has to change along with the food.
    foodTargetCol = itemObj->GetComponent<Collider>();
    // The same texture serves every food. Without this the new one would arrive wearing the last
    // painting.
    Clear();
    isMultiColor = false; // The OK button can serve this food without a stroke.
    scale = item.brushScale;
}

int CharFoodPainter::ChooseFood() {
    // A test index wins over the random choice, and that over the sequence. The sequence wraps:
    // with 12 items, 10 is followed by 11 and then 0. The random choice may bring the same food
    // twice running.
    const int count = static_cast<int>(data->items.size());
    if (testIndex >= 0) return testIndex;
    if (randomIndex) return Random::Range(0, count);
    foodIndex = foodIndex + 1 < count ? foodIndex + 1 : 0;
    return foodIndex;
}

/// Pello holds the first food while he asks for colours, and then puts it down.
void CharFoodPainter::HandOverFirstFood() {
    // The food has no new parent yet, so these are the template's own values, and they serve as
    // its place on the plate.
    const Pose onPlate = Pose::Of(*itemObj);
    itemObj->SetParent(itemObjWrapper);
    poseInPresentation.ApplyTo(*itemObj);
    // The outline is off while he holds the food. Its old strength is kept so that `PutOnPlate`
    // can fade it back in.
    const float outline = MaterialOf(itemObj)->GetFloat(kOutline);
    MaterialOf(itemObj)->SetFloat(kOutline, 0);

    const Action putDown(this, [this, onPlate, outline, food = itemObj] {
        // By now the food may have been replaced or be on its way to being eaten. `itemObj` then
        // refers to something else, and nothing is put down.
        if (food && food == itemObj) PutOnPlate(onPlate, outline);
    });
    emptyTweener->Init(kFirstFoodRun, 0, {{kFirstFoodHeldShare, putDown}}, true);
}

void CharFoodPainter::PutOnPlate(const Pose& onPlate, float outline) {
    // The parent changes first, so that the position and scale read below are relative to the
    // plate and the flight starts from where the food is.
    itemObj->SetParent(paintingTransform);
    foodSoundType->PlayFoodNameSound(nowFoodIndex);
    itemObj->AddComponent<KrellTweenShader>()->InitFloat(0, outline, kOutline, kFirstFoodFlight, 0,
                                                         true, {}, true);
    itemObj->AddComponent<KrellTweenPosition>()->Init(itemObj->LocalPosition(), onPlate.position,
                                                      kFirstFoodFlight, 0, true, {}, true);
    itemObj->AddComponent<KrellTweenScale>()->Init(itemObj->LocalScale(), onPlate.scale,
                                                   kFirstFoodFlight, 0, true, {}, true);
    // The rotation is set at once, while position, scale and outline take the whole flight.
    itemObj->SetLocalRotation(onPlate.rotation);
}

void CharFoodPainter::ServeFood() {
    foodSoundType->PlayFoodNameSound(nowFoodIndex);
    // `Keep::Local` makes the template's own values its pose on the plate.
    itemObj->SetParent(paintingTransform, Keep::Local);
    // Read before the line below overwrites it. The start is a fixed 0.5, not half the size: a
    // food of scale 2 grows from a quarter of its size.
    const Vec3 fullSize = itemObj->LocalScale();
    itemObj->SetLocalScale(Vec3(0.5f));
    Tweens::Scale(itemObj, fullSize, kPopTime).SetEase(Ease::OutBack);
}

void CharFoodPainter::EndVisit() {
    // Both `CreateNewFood` and a key lead here. A second call must not start the farewell again.
    if (std::exchange(isEnding, true)) return;
    CharInteractManager::Ins()->PlayEndSceneAnimator(
        {SceneLoader::instance, &SceneLoader::GotoTheMainScene});
}

Tween CharFoodPainter::BlurTo(float size, float seconds) {
    // Starts from the blur of this moment, so fading out of a half-finished blur does not jump.
    return Tweens::Float(this, blurEffect->blurSize, size, seconds,
                         [this](float value) { blurEffect->blurSize = value; });
}

// Strokes.

void CharFoodPainter::OnCrayonColorChange(const Zandrel::Orvo::Notifier::Args& args) {
    const auto* selection = args.data.TryGet<CrayonSelectionData>();
    // A message with any other content leaves the colour as it was.
    if (!selection) return;
    col = selection->color;
    crayonIndex = selection->index;
    brushMaterial->SetMainColor(col);
}

void CharFoodPainter::OnPointerDown() {
    // Noted even if the press misses the food. A finger that starts on a crayon and slides onto
    // the food then paints through `OnPointerDrag`.
    if (std::exchange(isMouseDown, true)) return;
    if (!canPaint || !DabAtPointer(scale)) return;
    SetInteractionAvailability(false);
    FollowPointer();
    Sparkles()->Play();
    SoundMaster::Ins()->PlaySound(RandomTake("paint", 0, 2));
}

void CharFoodPainter::OnPointerDrag() {
    if (!Input::PointerHeld()) return;
    FollowPointer();
    if (DabAtPointer(scale)) Sparkles()->Play();
}

void CharFoodPainter::OnPointerUp() {
    // The exchange lets one stroke be judged once, though both the input detector and `OnFrame`
    // may report its end. During a meal nothing is judged, as the button may already have served
    // this food.
    if (std::exchange(isMouseDown, false) && !isEating) {
        if (const CrayonPaintingDataItem* item = CheckPaintingFinished()) {
            Log::Info("PaintSuccess!: " + item->foodTemplate->name);
            StartRoutine(StartEating(*item));
        } else {
            SetInteractionAvailability(true);
        }
    }
    // Outside the condition, so that the crayon under the finger disappears in every case.
    crayongManager2D->SwitchPaintingCrayon(false);
}

void CharFoodPainter::FollowPointer() {
    const Vec2 pointer = Input::PointerPosition();
    paintingParticles->SetPosition(raycastCamera->ScreenToWorld(Vec3(pointer, 0)) - kForward);
    crayongManager2D->UpdatePaintingCrayonPosition(pointer);
}

std::optional<RayHit> CharFoodPainter::RaycastSuccess() const {
    const Ray ray = Camera::Main()->ScreenToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(ray, kReach, raycastLayerMask);
    // A hit on anything but the current food counts as a miss.
    return hit && hit->collider == foodTargetCol ? hit : std::nullopt;
}

bool CharFoodPainter::DabAtPointer(float brushScale) {
    const auto hit = RaycastSuccess();
    if (hit)
        DrawBrush(static_cast<int>(hit->uv.x * SIZE), static_cast<int>(hit->uv.y * SIZE),
                  brushScale);
    return hit.has_value();
}

void CharFoodPainter::DrawBrush(int x, int y, float brushScale) {
    // Sizes and places are shares of the texture. A brush of 32 pixels at scale 1 covers 32 / 128
    // = 0.25; centred on pixel 64 it starts at 0.5 - 0.125 = 0.375. Near an edge the corner may be
    // negative.
    const Vec2 size = Vec2(brushTex->Width(), brushTex->Height()) * brushScale / float{SIZE};
    const Vec2 corner = Vec2(x, y) / float{SIZE} - size / 2.0f;
    rendTex->DrawQuad({corner.x, corner.y, size.x, size.y}, *brushMaterial);
}

void CharFoodPainter::Clear() { rendTex->Clear(kWhite); }

void CharFoodPainter::ErasePainting() { DabAtPointer(scale * kEraserScale); }

Ref<Particles> CharFoodPainter::Sparkles() const {
    return paintingParticles->GetComponent<Particles>();
}

const CrayonPaintingDataItem* CharFoodPainter::CurrentItem() const {
    if (!itemObj) return nullptr;
    for (const CrayonPaintingDataItem& item : data->items) {
        if (item.foodTemplate && item.foodTemplate->name == itemObj->name) return &item;
    }
    return nullptr;
}

const CrayonPaintingDataItem* CharFoodPainter::CheckPaintingFinished() {
    const CrayonPaintingDataItem* item = CurrentItem();
    if (!item) return nullptr;

    // The pixels are read back once at the end of a stroke, not on every frame.
    const PaintEstimate estimate(rendTex->Pixels());
    if (eatingParticleScript) {
        const auto& colors = estimate.colors;
        // The crumbs take their colours from the painting even if it is not finished yet. Without
        // any colour the first stays as it was; with fewer than two the second becomes plain grey.
        if (!colors.empty()) eatingParticleScript->SetColor(colors[0].color);
        eatingParticleScript->SetColor1(colors.size() >= 2 ? colors[1].color : kPlainCrumbs);
    }
    isMultiColor = estimate.IsMultiColor();
    return estimate.Finishes(*item, paintingCoverageTolerance) ? item : nullptr;
}

void CharFoodPainter::SetInteractionAvailability(bool isAvailable) {
    CharInteractManager::Ins()->DisableInteraction = !isAvailable;
    // The recorder and the echoer may be missing from a scene; the interaction manager may not.
    if (recorder) recorder->SetEnabled(isAvailable);
    if (echoer) echoer->SetEnabled(isAvailable);
    // Sent as a `std::string` because `Says` looks for that type.
    GNotify::Env().Send(EnvMessage::kTourSetting, this, std::string(isAvailable ? "on" : "off"));
}

// Meals.

void CharFoodPainter::PaintingFinish() {
    const CrayonPaintingDataItem* item = CurrentItem();
    // Coverage is not asked for here, so even a white food is served. A second press during the
    // meal does nothing.
    if (item && !isEating) StartRoutine(StartEating(*item));
}

// The item comes by value, so the routine keeps its own copy across all its waits.
Routine CharFoodPainter::StartEating(CrayonPaintingDataItem item) {
    const auto sound = SoundMaster::Ins();
    const auto character = GetComponent<CharInteractManager>();
    isEating = true;
    // Must go back to 0 before the clips start. The 2 left by the last meal would otherwise pass
    // both waits at once.
    eatingStatus = 0;
    ++totalEatCount;
    anim->ResetTrigger("talkEnd");
    SetInteractionAvailability(false);
    CelebratePainting();
    co_await Seconds(popDelay);

    JumpIntoPresentation();
    PlayEating(item);
    while (eatingStatus < kSwallowed) co_await NextFrame();

    if (nowFoodIndex == Food::kIceLolly) {
        character->PlayEffect("ice");
        sound->PlaySound("DZ04_27佩洛吃冰棒");
        sound->PlaySound("CJ02_01结冰音效", kFreezeTime);
        sound->PlayObjectSound("VeryCold", kVeryColdTime);
    }
    GNotify::Env().Send(EnvMessage::kFoodEaten, this, item.foodTemplate->name);
    // The bun's reaction is started only after the voice line has ended, so the wait for the
    // second report comes after it.
    if (nowFoodIndex == Food::kSteamedBun) {
        foodSoundType->PlayTasty();
        character->PlayEffect("tasty");
        co_await Seconds(sound->GetObjectSoundLength("BaoZiGood"));
        anim->SetTrigger("baozi");
    }
    while (eatingStatus < kReacted) co_await NextFrame();

    const float delay = foodSoundType->GetSoundLenth(nowFoodIndex);
    co_await Seconds(delay);
    // A length of 0 means there was no talk to end.
    if (delay != 0) anim->SetTrigger("talkEnd");
    co_await Seconds(gapBetweenEatAndPaint);

    // The new food is in place before `isEating` falls, so no stroke is judged against the eaten
    // one.
    CreateNewFood();
    isEating = false;
    SetInteractionAvailability(true);
}

void CharFoodPainter::CelebratePainting() {
    Sparkles()->Stop();
    crayongManager2D->DestroyPaintingCrayon();
    // `isMultiColor` comes from the last judged stroke. A food served without one counts as a
    // single colour.
    DataCollection::SendEvent(DataCollectionType::Feed_Color,
                              isMultiColor ? "多色填充" : "单色填充");
    SoundMaster::Ins()->PlaySound("paint_ok");
    // The button may still be springing up from `DisplayOkButton`, and that tween would fight the
    // shrinking one.
    Tweens::Kill(okButton);
    const auto hideButton = [this] { okButton->SetActive(false); };
    Tweens::Scale(okButton, 0, kPopTime).SetEase(Ease::InBack).OnComplete({this, hideButton});
    if (blurEffectEnabled) {
        BlurTo(0, blurFadeOutTime).OnComplete({this, [this] { blurEffect->SetEnabled(false); }});
    }
    if (const auto plate = paintingTransform->GetComponent<Animator>()) plate->Play("complete");
}

void CharFoodPainter::JumpIntoPresentation() {
    // From here `itemObj` is the presentation. That makes `CurrentItem` find nothing, and
    // `FoodEaten` removes the presentation together with the food in it.
    const Ref<SceneObject> food = std::exchange(itemObj, itemObjWrapper);
    food->layer = kEatenLayer;
    for (const auto& effect : popParticles) effect->SetActive(true);
    if (food->GetComponent<Renderer>()) MaterialOf(food)->SetFloat(kOutline, 0);
    food->SetParent(itemObjWrapper);
    poseInPresentation.ApplyTo(*food);
    // The pose sets the full scale first; this takes it back to zero so that the food can spring
    // up to it.
    food->SetLocalScale(Vec3(0));
    Tweens::Scale(food, poseInPresentation.scale, kPopTime).SetEase(Ease::OutBack);
}

void CharFoodPainter::PlayEating(const CrayonPaintingDataItem& item) {
    // One trigger goes to both animators, so that the presentation and the character play the same
    // way of eating.
    const std::string trigger = Zandrel::ArrayExtension::GetRandom(eatTriggers);
    if (const auto presentation = itemObjWrapper->GetComponent<Animator>())
        presentation->SetTrigger(trigger);
    const auto reaction = std::ranges::find(REACTION_INDEX, item.reactionTrigger);
    const bool isKnown = reaction != REACTION_INDEX.end();
    // Set before the trigger, so that the value is there when the animation starts. "sour" gives
    // 3; an unknown reaction gives 0, the same as "tasty".
    anim->SetInteger("eating_reaction",
                     isKnown ? static_cast<int>(reaction - REACTION_INDEX.begin()) : 0);
    anim->SetTrigger(trigger);
}

void CharFoodPainter::EatAnimIsOver(const std::string& arg) {
    // Text that is not a number leaves the status alone. If a clip does not report, the meal goes
    // on waiting and touches stay off.
    eatingStatus = Zandrel::Text::TryParseInt(arg).value_or(eatingStatus);
}

void CharFoodPainter::FoodEaten() { Destroy(itemObj); }

Routine CharFoodPainter::PlayEatFoodEnd() { co_await Seconds(1); }

// The rest of the scene.

void CharFoodPainter::IdleHungry() {
    // The upper end is left out, so 0 and 1 are the two outcomes, one for each line.
    SoundMaster::Ins()->PlayObjectSound(Random::Range(0, 2) == 0 ? "to_eat" : "hungry_speech");
}

void CharFoodPainter::ShowFlower() {
    if (flower) flower->SetActive(true);
}

void CharFoodPainter::DisplayOkButton() {
    // A button already on show is not shrunk to zero and sprung up again.
    if (okButton->IsActive()) return;
    SoundMaster::Ins()->PlaySound("paint_ok_show");
    okButton->SetActive(true);
    okButton->SetLocalScale(Vec3(0));
    Tweens::Scale(okButton, 1, kOkButtonSpringTime).SetEase(Ease::OutElastic);
}

void CharFoodPainter::SendData() const {
    // Meals count from their start, so leaving during the third gives "3次".
    const std::string label =
        totalEatCount < completeTime ? fmt::format("{}次", totalEatCount) : "15次以上";
    // A count of 0 sends the first-time event and 2 the third-time one. Other counts send nothing.
    const int earlierVisits = GlobalGameState::GetSubSceneEnterCount(kFeedingActivity);
    if (earlierVisits == 0)
        DataCollection::SendEvent(DataCollectionType::Feed_FirstTimeExitScene, label);
    if (earlierVisits == 2)
        DataCollection::SendEvent(DataCollectionType::Feed_ThirdTimeExitScene, label);
}

} // namespace Vodevez3::FeedScene
