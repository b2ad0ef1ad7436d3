#include "framework/windows/orvo_window.h"

#include "engine/core/log.h"

namespace Zandrel::Orvo {

void OrvoWindow::Describe(Engine::TypeBuilder<OrvoWindow>& type) {
    type.Method("Open", &OrvoWindow::Open).Method("Close", &OrvoWindow::Close);
}

void OrvoWindow::Open() {
    if (isOpen) return;
    WindowSystem::Ins().CheckWindowsValidity();
    CancelableEventArgs args;
    OnOpen(this, args);
    if (args.Canceled) return;
    isOpen = true;
    Owner()->SetActive(true);
    PlayOpenAnimation({this, [this] { OnOpenComplete(this); }});
}

void OrvoWindow::Close() {
    if (!isOpen) return;
    CancelableEventArgs args;
    OnClose(this, args);
    if (args.Canceled) return;
    isOpen = false;
    PlayCloseAnimation({this, &OrvoWindow::CompleteClose});
}

void OrvoWindow::CompleteClose() {
    OnCloseComplete(this);
    if (!isOpen && Owner()) Owner()->SetActive(false); // It may have been reopened meanwhile.
}

WindowSystem::Window WindowSystem::TopWindow() const {
    const auto top = std::find_if(windowStack.rbegin(), windowStack.rend(),
                                  [](const Window& window) { return window != nullptr; });
    return top == windowStack.rend() ? nullptr : *top;
}

void WindowSystem::AddToStack(Window window) {
    const std::string& typeName = window->GetType().fullName;
    RemoveFromStack(window);
    windowStack.push_back(window);
    typeNames[window.Id()] = typeName;
}

void WindowSystem::RemoveFromStack(Window window) {
    std::erase_if(windowStack, [&](const Window& listed) { return listed.Id() == window.Id(); });
    typeNames.erase(window.Id());
}

void WindowSystem::CloseAll() {
    // Listeners may take windows off the stack meanwhile.
    for (std::size_t i = windowStack.size(); i-- > 0;) {
        if (i < windowStack.size() && windowStack[i]) windowStack[i]->Close();
    }
}

void WindowSystem::CheckWindowsValidity() const {
    for (const Window& window : windowStack) {
        if (window && window->IsOpen() && window->Owner()->IsActive()) continue;
        Engine::Log::Error("window:" + typeNames.at(window.Id()) +
                           "is wrongly closed, please check!.");
    }
}

} // namespace Zandrel::Orvo
