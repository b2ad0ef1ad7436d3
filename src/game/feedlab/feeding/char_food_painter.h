/// The feeding scene's flow: a white food comes, the child colours it in, Pello eats it, and after
/// fifteen he is full. It sits beside his animator, `CharInteractManager` and `FoodSoundType`.
#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "framework/events/notifier.h"
#include "game/feedlab/feeding/crayon_painting_data.h"

namespace Engine {
class Animator;
class BlurEffect;
class Camera;
class Material;
class Particles;
class RenderTexture;
class Texture;
class Tween;
} // namespace Engine

namespace Krell::Tween {
class KrellTweenEmpty;
}

namespace Vodevez3::MainScene {
class CharEchoActivity;
class SoundActivityRecorder;
} // namespace Vodevez3::MainScene

namespace Vodevez3::FeedScene {

class CrayonManager2D;
class EatingParticleSetColor;
class FoodSoundType;

class CharFoodPainter : public Engine::Component {
public:
    static constexpr int SIZE = 128; ///< The paint texture's side.
    /// The values of the animator's "eating_reaction".
    static constexpr std::array<std::string_view, 6> REACTION_INDEX{"tasty", "bitter", "hot",
                                                                    "sour",  "ice",    "baozi"};
    /// A visit begins with the food after one of these.
    static constexpr std::array FIRST_FOOD_INDICES{3, 6, 7, 8, 10};

    static void Describe(Engine::TypeBuilder<CharFoodPainter>& type);

    /// Brings the next food, or ends the visit after the last.
    void CreateNewFood();
    void OnPointerDown();
    void OnPointerUp();
    /// Reports how far the child got, on leaving by the back button.
    void SendData() const;

    // For the scene's buttons and the character's clips.
    /// Feeds him the food as it is.
    void PaintingFinish();
    void IdleHungry();
    void ShowFlower();
    /// Every meal must report "1" when he has swallowed, and then "2" when he has reacted.
    void EatAnimIsOver(const std::string& arg);
    void DisplayOkButton();
    /// A larger dab, in the current colour.
    void ErasePainting();
    void FoodEaten();
    Engine::Routine PlayEatFoodEnd();

    int nowFoodIndex = 0;
    bool IsFirstEnterScene = false; ///< The first visit ever.

private:
    struct Pose {
        static Pose Of(const Engine::SceneObject& object);
        void ApplyTo(Engine::SceneObject& object) const;

        Engine::Vec3 position{0};
        Engine::Quat rotation = Engine::kNoRotation;
        Engine::Vec3 scale{1};
    };

    void OnCreate() override;
    void OnFirstRun() override;
    void OnFrame() override;
    void OnDestroy() override;

    Engine::Routine IntroRoutine();
    int ChooseFood();
    void HandOverFirstFood();
    void PutOnPlate(const Pose& onPlate, float outline);
    void ServeFood();
    void EndVisit();
    Engine::Tween BlurTo(float size, float seconds);

    void OnCrayonColorChange(const Zandrel::Orvo::Notifier::Args& args);
    void OnPointerDrag();
    void FollowPointer();
    std::optional<Engine::RayHit> RaycastSuccess() const;
    /// False when the finger is off the food.
    bool DabAtPointer(float brushScale);
    void DrawBrush(int x, int y, float brushScale);
    void Clear();
    Engine::Ref<Engine::Particles> Sparkles() const;

    /// Null once the food has left the plate.
    const CrayonPaintingDataItem* CurrentItem() const;
    const CrayonPaintingDataItem* CheckPaintingFinished();
    /// Touches on Pello, his listening and the hint rest while the child paints or he eats.
    void SetInteractionAvailability(bool isAvailable);

    Engine::Routine StartEating(CrayonPaintingDataItem item);
    void CelebratePainting();
    void JumpIntoPresentation();
    void PlayEating(const CrayonPaintingDataItem& item);

    Engine::Ref<CrayonManager2D> crayongManager2D;
    /// Places the sparkles. Only an orthographic one keeps them under the finger.
    Engine::Ref<Engine::Camera> raycastCamera;
    Engine::LayerMask raycastLayerMask;
    std::shared_ptr<Engine::Material> brushMaterial;
    std::shared_ptr<Engine::Texture> brushTex;
    std::shared_ptr<CrayonPaintingData> data;
    Engine::Ref<Engine::SceneObject> paintingTransform;
    Engine::Ref<Engine::SceneObject> paintingParticles;
    std::vector<Engine::Ref<Engine::SceneObject>> popParticles;
    Engine::Ref<EatingParticleSetColor> eatingParticleScript;
    Engine::Ref<MainScene::SoundActivityRecorder> recorder;
    Engine::Ref<MainScene::CharEchoActivity> echoer;
    Engine::Ref<Engine::BlurEffect> blurEffect;
    Engine::Ref<Engine::SceneObject> okButton;
    Engine::Ref<Engine::SceneObject> flower;

    bool randomIndex = false;
    float paintingCoverageTolerance = 0.15f;
    std::vector<std::string> eatTriggers;
    float gapBetweenEatAndPaint = 1.5f;
    float popDelay = 0;
    float blurValue = 1.5f;
    float blurFadeInTime = 1;
    float blurFadeOutTime = 0.5f;
    bool blurEffectEnabled = false;
    static constexpr int completeTime = 16; ///< The request for this food ends the visit.
    int testIndex = -1;                     ///< Set it in a debugger to get one food only.

    std::shared_ptr<Engine::RenderTexture> rendTex;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<FoodSoundType> foodSoundType;
    Engine::Ref<Krell::Tween::KrellTweenEmpty> emptyTweener;

    /// The food; from its jump on, the presentation that holds it.
    Engine::Ref<Engine::SceneObject> itemObj;
    Engine::Ref<Engine::SceneObject> itemObjWrapper;
    Engine::Ref<Engine::Collider> foodTargetCol;
    Pose poseInPresentation;
    float scale = 1;
    Engine::Color col;
    int crayonIndex = 0;

    int foodIndex = 0;
    int totalFoodCount = 0;
    int totalEatCount = 0;
    int eatingStatus = 0;
    bool canPaint = false;
    bool isMouseDown = false;
    bool isEating = false;
    bool isMultiColor = false;
    bool isEnding = false;
};

} // namespace Vodevez3::FeedScene
