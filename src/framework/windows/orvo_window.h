/// Windows made of scene objects, and a stack that callers may keep them on.
#pragma once

#include "framework/objects/singletons.h"

#include <map>

namespace Zandrel::Orvo {

struct CancelableEventArgs {
    /// Any listener may set this to veto the step.
    bool Canceled = false;
};

class OrvoWindow : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OrvoWindow>& type);

    /// Activates the object and plays the opening. It does not put the window on the stack.
    void Open();
    /// The window counts as closed at once; its object is hidden when the closing has played.
    void Close();
    bool IsOpen() const { return isOpen; }

    Engine::Event<Engine::Ref<OrvoWindow>, CancelableEventArgs&> OnOpen;
    Engine::Event<Engine::Ref<OrvoWindow>> OnOpenComplete;
    Engine::Event<Engine::Ref<OrvoWindow>, CancelableEventArgs&> OnClose;
    Engine::Event<Engine::Ref<OrvoWindow>> OnCloseComplete;

protected:
    OrvoWindow() = default;

    /// Each must call `onComplete` exactly once, when its animation is over.
    virtual void PlayOpenAnimation(Engine::Action onComplete) { onComplete(); }
    virtual void PlayCloseAnimation(Engine::Action onComplete) { onComplete(); }

    bool isOpen = false;

private:
    void CompleteClose();
};

/// It owns no window: one that was destroyed with its scene stays listed, and is passed over.
class WindowSystem final : public LazyEasyAccess<WindowSystem> {
public:
    using Window = Engine::Ref<OrvoWindow>;

    /// Bottom first.
    const std::vector<Window>& WindowStack() const { return windowStack; }
    Window TopWindow() const;
    bool HasWindow(const Window& window) const { return typeNames.contains(window.Id()); }

    /// A window that is on the stack already moves to its top.
    void AddToStack(Window window);
    void RemoveFromStack(Window window);
    /// From the top down.
    void CloseAll();
    /// Logs each listed window that is closed, hidden or destroyed.
    void CheckWindowsValidity() const;

private:
    std::vector<Window> windowStack;
    /// By the windows' ids, to name one that is gone.
    std::map<std::uint64_t, std::string> typeNames;
};

} // namespace Zandrel::Orvo
