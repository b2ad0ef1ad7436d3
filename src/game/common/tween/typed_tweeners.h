/// The tweener components, one for each thing that can be moved. One whose target is missing keeps
/// time and calls back, but reads and writes nothing.
#pragma once

#include "game/common/tween/krell_tween_base.h"

namespace Engine {
// Declarations are enough here, since this header only refers to these types; the source file
// includes their definitions.
class Camera;
class CanvasGroup;
class Graphic;
class LayoutElement;
class Material;
class SpriteImage;
struct Module;
} // namespace Engine

namespace Krell::Tween {

void RegisterTweeners(Engine::Module& module);

// Flattens a value into the base's channel list, x first. `KrellTweenOf::Current` reads the
// channels back in the same order, so the two must change together.
struct KrellTweenExtension {
    static std::vector<float> ToFloatArray(float value) { return {value}; }
    static std::vector<float> ToFloatArray(Engine::Vec2 v) { return {v.x, v.y}; }
    static std::vector<float> ToFloatArray(Engine::Vec3 v) { return {v.x, v.y, v.z}; }
    static std::vector<float> ToFloatArray(Engine::Vec4 v) { return {v.x, v.y, v.z, v.w}; }
};

/// A tweener whose channels are the elements of a float or a vector.
template <class T>
class KrellTweenOf : public KrellTweenBase {
public:
    // Hides the base's list version of `Init`. Since both ends have the type `T`, the lists always
    // match in length and the base's null answer for unequal lengths cannot occur.
    Self Init(T from, T to, float seconds, float delay, bool autoStart, Engine::Action onEnd = {},
              bool destroyComponent = false, bool destroyObject = false) {
        // The qualified name is needed; a plain `Init` would look in this class first.
        return KrellTweenBase::Init(KrellTweenExtension::ToFloatArray(from),
                                    KrellTweenExtension::ToFloatArray(to), seconds, delay,
                                    autoStart, std::move(onEnd), destroyComponent, destroyObject);
    }

protected:
    // A float has no `length()`, so `glm::vec1` stands in for it and gives 1; a `Vec3` gives 3.
    static constexpr int kChannels =
        std::conditional_t<std::is_scalar_v<T>, glm::vec1, T>::length();

    // Leaves `curveCount` alone, which is what sets it apart from `StartWith`.
    void SetStartingValue(T value) { startingValue = KrellTweenExtension::ToFloatArray(value); }
    /// For a tweener that works from scene data alone; the others have no channels until `Init`.
    void StartWith(T value) {
        curveCount = kChannels;
        SetStartingValue(value);
    }

    /// Nothing while there are too few channels.
    std::optional<T> Current() const {
        // Channels beyond `kChannels` are ignored; only a shortage gives nothing, as before the
        // first values are computed.
        if (std::ssize(currentValue) < kChannels) return std::nullopt;
        // A four-element buffer fits every `T` in use. The conversion at the end drops the unused
        // tail, so for a `Vec2` only x and y survive.
        Engine::Vec4 all(0);
        for (int i = 0; i < kChannels; ++i) all[i] = currentValue[i];
        // Decided at compile time, because a float cannot be built from a `Vec4` and the other
        // branch must not be compiled for it.
        if constexpr (kChannels == 1) {
            return all.x;
        } else {
            return T(all);
        }
    }
};

using KrellTweenBaseOne = KrellTweenOf<float>;
using KrellTweenBaseTwo = KrellTweenOf<Engine::Vec2>;
using KrellTweenBaseThree = KrellTweenOf<Engine::Vec3>;
using KrellTweenBaseFour = KrellTweenOf<Engine::Vec4>;

/// Moves one vector of the target's pose.
template <auto Get, auto Set>
class PoseTweener : public KrellTweenBaseThree {
    // `Get` and `Set` are member pointers fixed at compile time; they must name the same vector in
    // the same space, or the start would not match what is written. The target is used unchecked
    // here, so it has to be bound first.
    void PreStart() override { StartWith(((*targetTransform).*Get)()); }
    void PostCurrentValueCalculation() override {
        if (const auto value = Current(); value && targetTransform)
            ((*targetTransform).*Set)(*value);
    }
};

class KrellTweenPosition : public PoseTweener<&Engine::SceneObject::LocalPosition,
                                              &Engine::SceneObject::SetLocalPosition> {};
// The three angles are separate channels with no wrap-around: halfway between 350 and 10 lies 180,
// not 0. To turn the short way, give 350 and 370.
class KrellTweenRotation
    : public PoseTweener<&Engine::SceneObject::LocalEuler, &Engine::SceneObject::SetLocalEuler> {};
class KrellTweenScale
    : public PoseTweener<&Engine::SceneObject::LocalScale, &Engine::SceneObject::SetLocalScale> {};
// Reads and writes in world space, so a parent that moves during the run does not carry the target
// along at the steps.
class KrellTweenWorldPosition
    : public PoseTweener<&Engine::SceneObject::Position, &Engine::SceneObject::SetPosition> {};
class KrellTweenWorldRotation
    : public PoseTweener<&Engine::SceneObject::Euler, &Engine::SceneObject::SetEuler> {};

class KrellTweenUIAnchoredPosition : public KrellTweenBaseTwo {
private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
};

// Both overrides use the `targetTransform` declared here. Setting the field through a reference to
// the base changes the other one, which this class does not read.
class KrellTweenUICanvasGroup : public KrellTweenBaseOne {
public:
    static void Describe(Engine::TypeBuilder<KrellTweenUICanvasGroup>& type);

    /// Hides the base's field of the same name.
    Engine::Ref<Engine::CanvasGroup> targetTransform;

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
};

/// Its channels run from 0 to 255.
class KrellTweenUIColor : public KrellTweenBaseFour {
private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;

    // Found in `PreStart` and kept for the steps, so a new `targetTransform` counts only after the
    // next `PreStart`.
    Engine::Ref<Engine::Graphic> graphic;
};

class KrellTweenUIImageFilledRate : public KrellTweenBaseOne {
public:
    static void Describe(Engine::TypeBuilder<KrellTweenUIImageFilledRate>& type);

    Engine::Ref<KrellTweenUIImageFilledRate> SetTargetImage(Engine::Ref<Engine::SpriteImage> image);

    // The image that is read and written. `targetTransform` only helps to find it at creation, so
    // changing that field later does not change the image.
    Engine::Ref<Engine::SpriteImage> targetImage;

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
    void OnCreate() override;
};

// The values index the size table in the source file, so a new entry needs its row at the same
// position there.
enum class LayoutElementTweenTarget {
    MinWidth,
    MinHeight,
    PreferredWidth,
    PreferredHeight,
    FlexibleWidth,
    FlexibleHeight
};
void Describe(Engine::TypeBuilder<LayoutElementTweenTarget>& type);

class KrellTweenUILayoutElement : public KrellTweenBaseOne {
public:
    static void Describe(Engine::TypeBuilder<KrellTweenUILayoutElement>& type);

    Engine::Ref<KrellTweenUILayoutElement>
    SetLayoutElementTweenTarget(LayoutElementTweenTarget size);

    Engine::Ref<Engine::LayoutElement> target;
    LayoutElementTweenTarget layoutTweenTarget = LayoutElementTweenTarget::MinWidth;

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
    void OnCreate() override;
    // Points into the live element, or is null when there is no target or the choice is out of
    // range. Use it at once and do not store it.
    float* ChosenSize() const;
};

// Has no `Describe` of its own, so the base's template serves it and the camera is not a described
// field: it comes from the tweener's own object or from `SetCamera`.
class KrellTweenCameraFieldOfView : public KrellTweenBaseOne {
public:
    Engine::Ref<KrellTweenCameraFieldOfView> SetCamera(Engine::Ref<Engine::Camera> cam);

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
    void OnCreate() override;

    Engine::Ref<Engine::Camera> targetCamera;
};

/// Tiles a texture about its centre.
class KrellTweenUV : public KrellTweenBaseTwo {
public:
    static void Describe(Engine::TypeBuilder<KrellTweenUV>& type);

    Engine::Ref<KrellTweenUV> SetTextureName(std::string name);

    // Has to be supplied, as nothing here looks it up. It is written directly, so everything that
    // shares this material shows the new tiling.
    std::shared_ptr<Engine::Material> material;
    std::string textureName = "_MainTex";

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
};

// Selects the setter used for each write. `FLOAT` and `INT` use the x channel alone.
enum class ShaderVariableType { FLOAT, INT, COLOR, VECTOR4 };

/// Moves a property of the target renderer's own material.
class KrellTweenShader : public KrellTweenBaseFour {
public:
    static void Describe(Engine::TypeBuilder<KrellTweenShader>& type);

    // Takes integers and hides the inherited `Init`. Floats passed here convert silently, so 0.5
    // becomes 0; `InitFloat` is the one for them.
    Self Init(int from, int to, std::string name, float seconds, float delay, bool autoStart,
              Engine::Action onEnd = {}, bool destroyComponent = false, bool destroyObject = false);
    Self InitFloat(float from, float to, std::string name, float seconds, float delay,
                   bool autoStart, Engine::Action onEnd = {}, bool destroyComponent = false,
                   bool destroyObject = false);
    Self InitColor(Engine::Color from, Engine::Color to, std::string name, float seconds,
                   float delay, bool autoStart, Engine::Action onEnd = {},
                   bool destroyComponent = false, bool destroyObject = false);
    Self InitVector4(Engine::Vec4 from, Engine::Vec4 to, std::string name, float seconds,
                     float delay, bool autoStart, Engine::Action onEnd = {},
                     bool destroyComponent = false, bool destroyObject = false);

    std::string shaderVariableName;
    // Replaced in `PreStart` when the target has a renderer.
    std::shared_ptr<Engine::Material> targetMaterial;

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;

    // Not a described field, so without one of the `Init` calls above the property is written as a
    // float.
    ShaderVariableType shaderVariableType = ShaderVariableType::FLOAT;
};

struct KrellTweenEmptyEvent {
    // A fraction of the run, so 0.5 is halfway. The comparison is strict: an event at 0 waits for
    // the first step beyond 0.
    float targetPercentage = 0;
    Engine::Action eventAction;
};

/// A timeline: each event fires once, when the run has passed its point. One at 1 never does.
class KrellTweenEmpty : public KrellTweenBaseOne {
public:
    // Takes no end action, unlike the `Init` it hides; use `SetEndAction` for that.
    Engine::Ref<KrellTweenEmpty> Init(float time, float delay,
                                      std::vector<KrellTweenEmptyEvent> eventList, bool autoStart);
    Engine::Ref<KrellTweenEmpty> SetTargetEventList(std::vector<KrellTweenEmptyEvent> eventList);
    // An event added behind the current point sorts to the front and fires at the next step.
    Engine::Ref<KrellTweenEmpty> AddEvent(KrellTweenEmptyEvent tweenEvent);

    /// Those still to come, in order.
    std::vector<KrellTweenEmptyEvent> targetEventList;

private:
    void PreStart() override;
    void PostCurrentValueCalculation() override;
    void SortEvents();
};

} // namespace Krell::Tween
