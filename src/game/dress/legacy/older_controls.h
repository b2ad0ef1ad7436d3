/// The controls of the older dress-up screen.
#pragma once

#include "game/common/kit/singleton_two.h"
#include "game/dress/stagecraft.h"

#include <map>

namespace Engine {
class RectTransform;
}

struct DressInfo {
    static constexpr const char* replace = "换装";
};

namespace Zandrel::Velmar {

struct MenuName {
    static constexpr const char* Delete = "删除";
    static constexpr const char* left = "左键";
    static constexpr const char* right = "右键";
};

/// Keeps taps on its menu from what lies behind, and has the button that takes a costume off.
class MainUiManager : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<MainUiManager>& type);

    void OnPointerClick(const Engine::PointerEvent&) override {}
    /// Nothing brings the costume panel back afterwards.
    void DeleteDress();

private:
    Engine::Ref<Engine::SceneObject> deleteButton;
};

/// A carousel of images that pages by two. Of its six slots, the middle two are in view.
class SliderControl : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<SliderControl>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void LeftButton();
    void RightButton();

    int currentIndex = 0;
    bool isCanOperator = true; ///< False while a page moves.

private:
    void OnCreate() override;

    void Page(int leaveTo, int step, int enterFrom);
    void DoMove();
    /// The current image and the next go to that slot and the next, at once or in their time.
    void PlacePair(int slot);
    void MovePair(int slot, Engine::Action onArrival = {});
    Engine::Ref<Engine::RectTransform> Image(int offset) const;

    std::vector<Engine::Ref<Engine::RectTransform>> grids;
    std::vector<Engine::Ref<Engine::RectTransform>> images;
};

using CustomEvent = Engine::Event<const std::string&>;

/// Events by name; a listener is told the name. Without one in the scene, nothing happens.
class EventManager : public Engine::Component {
public:
    static Engine::Ref<EventManager> instance();

    static void StartListening(const std::string& eventName, CustomEvent::Listener listener);
    static void StopListening(const std::string& eventName, const CustomEvent::Listener& listener);
    static void TriggerEvent(const std::string& eventName);

private:
    static inline Engine::Ref<EventManager> eventManager;
    std::map<std::string, CustomEvent> eventDictionary;
};

// Markers that older scenes carry.

class BaseInteractive : public Engine::Component, public Engine::IPointerClickHandler {
public:
    virtual void BeginInteractive() = 0;
    virtual void EndInteractive() = 0;
    void OnPointerClick(const Engine::PointerEvent&) override {}

protected:
    void OnFrame() override = 0;
};

class PlayerManager : public Engine::Component {};

class ShowObject : public SingletonTwo<ShowObject> {};

class Components : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Components>& type);

    float Life = 0;
};

/// Keeps drags from what lies behind.
class DragDress : public Engine::Component, public Engine::IDragHandler {
public:
    void OnDrag(const Engine::PointerEvent&) override {}
};

} // namespace Zandrel::Velmar
