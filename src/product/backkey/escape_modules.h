/// The back key. One module, chosen at start-up by the sales channel, polls it; other code may
/// stack handlers on that module.
#pragma once

#include "engine/scene/component.h"

namespace Zandrel::Product {

struct QuibEscapeExtraObject {
    /// An interrupting handler stops the whole press by answering true.
    using Handler = std::variant<Engine::Action, Engine::Callback<bool()>>;

    Engine::Ref<Engine::Object> Ref;
    Handler OnEscape;
};

class QuibEscapeModuleBase : public Engine::Component {
public:
    using Owning = Engine::Ref<Engine::Object>;

    static void Describe(Engine::TypeBuilder<QuibEscapeModuleBase>& type);

    /// The newest handler runs first, and all run before the module's own action.
    void AddExtraEscape(Owning thisObj, Engine::Action action);
    void AddExtraEscapeWithInterupt(Owning thisObj, Engine::Callback<bool()> interuptFn);
    void RemoveExtraEscape(Owning thisObj);
    void RemoveExtraEscape(Owning thisObj, const QuibEscapeExtraObject::Handler& fn);
    void InitEscape() { IsActive = true; }

    bool IsActive = false;

protected:
    virtual void Init() {}
    virtual void OnEscapeClick() = 0;
    virtual void PollEscapeKey();

    void OnFirstRun() override;
    void OnFrame() override { PollEscapeKey(); }
    void OnDestroy() override;

private:
    void EscapeHandler();
    void ClearDeadObjs();

    std::vector<std::shared_ptr<QuibEscapeExtraObject>> extraObjs;
};

/// The first press shows a tip, and a second one within 2 s quits.
class DoublePressEscapeModule : public QuibEscapeModuleBase {
protected:
    void OnEscapeClick() override;
    void PollEscapeKey() override;

    float m_EscTime = 0;
    bool m_IsClicked = false;
};

/// In the first scene a double press quits; elsewhere the game decides.
class QuibEscapeInternationalModuleBase : public DoublePressEscapeModule {
public:
    static void Describe(Engine::TypeBuilder<QuibEscapeInternationalModuleBase>& type);

protected:
    void OnEscapeClick() override;
    virtual void OnEscape(const std::string& sceneName) = 0;
};

/// Asks the host for its exit dialog.
class QuibEscapeAndroid : public QuibEscapeModuleBase {
public:
    static constexpr auto SUPER_APP_ESCAPE_KEY = "super_app_selfad_target_and";

    static void Describe(Engine::TypeBuilder<QuibEscapeAndroid>& type);

private:
    void OnFirstRun() override;
    void OnEscapeClick() override;
};

/// Tells the developer that an international build has no back-key module of its own.
class QuibEscapeEmpty : public QuibEscapeModuleBase {
public:
    static void Describe(Engine::TypeBuilder<QuibEscapeEmpty>& type);

private:
    void OnEscapeClick() override;
    void DestroyWarningObj() { Engine::Destroy(warningObj); }

    Engine::Ref<Engine::SceneObject> warningObj;
};

class QuibAndroidEscapeController : public Engine::Component {
public:
    /// Null before the first frame, and on iOS.
    static Engine::Ref<QuibEscapeModuleBase> CurrentInstance() { return current; }

private:
    void OnFirstRun() override;
    void SelectChaneelBack();

    static inline Engine::Ref<QuibEscapeModuleBase> current;
};

} // namespace Zandrel::Product
