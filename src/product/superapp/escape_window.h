/// The exit dialog of the multi-game build. The game goes on behind it.
#pragma once

#include "framework/objects/singletons.h"
#include "product/superapp/escape.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class RectTransform;
class Text;
} // namespace Engine

namespace Zandrel::Orvo {
class AntiSpamClicker;
}

namespace Zandrel::Product {

class ImageAnimation;

/// Made for each opening, and destroyed once it has faded out.
class SuperAppEscapeWindow : public Orvo::MonoSingleton<SuperAppEscapeWindow> {
public:
    static void Describe(Engine::TypeBuilder<SuperAppEscapeWindow>& type);

    static bool IsOpen() { return instance && instance->isOpen; }
    static void Open();
    static void Close();

    /// Recommends that app.
    void SetInfo(std::optional<SuperAppEscapeData> app, std::shared_ptr<Engine::Texture> image);
    /// Only asks whether to leave.
    void ChangeToNoInfoMode();
    /// Both do nothing during a fade.
    void OpenWindow();
    void CloseWindow();

private:
    enum class Mode { Recommendation, PlainQuestion };

    static void CreateInstance();

    void OnAwake() override;
    void OnDestroying() override;
    void SetMode(Mode mode);
    void Fade(float alpha, Engine::Action onEnd);
    void OnClosed();
    void OnConfirm(Engine::Ref<Engine::Component> sender);
    void OnExit(Engine::Ref<Engine::Component> sender);

    static inline double _startTime = 0;

    Engine::Ref<Engine::RectTransform> selfWin;
    Engine::Ref<Engine::Text> titleLabel;
    Engine::Ref<Engine::SceneObject> confirmBtn;
    Engine::Ref<Engine::SceneObject> exitBtn;
    Engine::Ref<Orvo::AntiSpamClicker> closeBtn;
    Engine::Ref<Engine::RawImage> contentImg;
    Engine::Ref<Engine::RectTransform> seperator;

    Engine::Ref<Engine::CanvasGroup> cg;
    Mode currentMode = Mode::Recommendation;
    std::optional<SuperAppEscapeData> data;
    bool isAnimating = false;
    bool isOpen = false;
    bool lastWelcomeSceneState = false;
};

/// A hand that taps, rests, and taps again.
class SuperAppEscapeClicker : public Engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    Engine::Routine KeepTapping();

    Engine::Ref<ImageAnimation> ia;
};

} // namespace Zandrel::Product
