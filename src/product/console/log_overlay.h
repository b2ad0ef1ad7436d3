/// The log on the screen: a list of nine recycled rows over every line so far, with a filter. The
/// start-up scene hangs it below `LogCat`, so that only a debug build keeps it.
#pragma once

#include "engine/input/pointer_events.h"
#include "engine/ui/text.h"
#include "framework/time/date_time.h"
#include "product/console/log_cat.h"

namespace Zandrel::Orvo::LogCat {

enum class LogStyle { None, Umeng, Error };
enum class ItemState { None, MoveUp, MoveDown };

struct AutoLog {
    std::string ToString() const;

    std::string LogString;
    std::string StackTrace;
    LogType type = LogType::Log;
    DateTime time;
    Engine::Color color;
};

/// One row: its own rectangle, with a label as its first child.
class AutoItemController : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler {
public:
    void Show(const AutoLog& log, int index, float width);
    /// Its top edge and its bottom edge, upwards from the top of the list.
    float Top() const;
    float Bottom() const;
    void SetTop(float y);
    void SetX(float x);

    void OnItemPointDown();
    /// Sideways it slides a long line into view; up and down it scrolls the list.
    void OnItemDrag();

    void OnPointerDown(const Engine::PointerEvent&) override { OnItemPointDown(); }
    void OnDrag(const Engine::PointerEvent&) override { OnItemDrag(); }

private:
    Engine::Ref<Engine::RectTransform> Area() const { return Engine::RectTransform::Of(Owner()); }
    Engine::Ref<Engine::Text> Label() const {
        return Owner()->Child(0)->GetComponent<Engine::Text>();
    }

    Engine::Vec2 lastPointer{0};
};

/// The list, whose children are its rows. By itself it follows the newest line.
class AutoScrollController : public Engine::Component {
public:
    /// Shows the line after the bottom one: in a free row, or else in the top one.
    void AppendRow();
    /// Shows the line before the top one, in the bottom row.
    void PrependRow();
    void AddLog();
    void MoveRows(float distance);
    void ResetRowsX();
    void Resize(Engine::Vec2 size);
    void Clear();
    void RecoveryAutoScroll();

    bool IsFull() const { return CurrentShowCount == std::ssize(item); }
    /// How far the bottom row reaches below the list.
    float Overhang() const;
    float TopEdge() const { return item.front()->Top(); }

    /// Of the line in the bottom row, among those that pass the filter.
    int CurrentIndex = -1;
    int CurrentShowCount = 0;
    float DefaultItemX = 0;

private:
    void OnCreate() override;
    void Fill(AutoItemController& row, int index);

    std::vector<Engine::Ref<AutoItemController>> item;
    Engine::Ref<Engine::RectTransform> rectTransform;
};

/// Scrolls the list of its own object by hand.
class ManualScrollController : public Engine::Component {
public:
    /// From the first drag until the list is rebuilt.
    static inline bool IsManualMove = false;

    void AddLog();
    void Scroll(float step);
};

class AutoAddLogMessage : public Engine::Component {
public:
    static inline Engine::Ref<AutoAddLogMessage> Instance;

    /// Any thread may call it.
    void AddLog(const std::string& logString, const std::string& stackTrace, LogType type);
    const std::vector<AutoLog>& GetAllLogs() const { return filtered; }
    std::vector<AutoLog> GetLogsForType(LogStyle wanted) const;
    void SetLogStyle(LogStyle wanted);
    /// Forgets every line, and the filter.
    void Reset();

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void OnDestroy() override { listener.reset(); }
    void Store(const AutoLog& log);

    std::vector<AutoLog> allLogs;
    std::vector<AutoLog> filtered;
    LogStyle style = LogStyle::None;
    Engine::Ref<AutoScrollController> autoScroll;
    Engine::Ref<ManualScrollController> manualScroll;
    std::unique_ptr<Engine::Trace::Listener> listener;
};

/// The overlay's buttons. Each reads its caption to know what to do, and rewrites it.
class LogProcessController : public Engine::Component {
public:
    using Label = Engine::Ref<Engine::Text>;

    static void Describe(Engine::TypeBuilder<LogProcessController>& type);

    void FullScreenButton(Label label);
    void ShowLogConsole(Label label);
    void PauseOrRecoveryGame(Label label);
    void CommandDropdown();
    void ClearAllLogs();
    void ShowUmengLogsOrAllLogs(Label label);

private:
    void OnFirstRun() override { TakeLayout(SmallWindow); }
    /// The view changes with the window's shape, and the list follows.
    void OnFrame() override { AutoScroll->Resize(ViewRectTransform->Size()); }
    void TakeLayout(const Engine::Ref<Engine::RectTransform>& layout);

    Engine::Ref<Engine::RectTransform> ViewRectTransform;
    Engine::Ref<Engine::RectTransform> SmallWindow;
    Engine::Ref<Engine::RectTransform> BigWindow;
    Engine::Ref<AutoScrollController> AutoScroll;
    std::vector<Engine::Ref<Engine::SceneObject>> ButtonGroup;
};

/// Writes sample lines, for trying the overlay out.
class InitAuto : public Engine::Component {
    void OnFirstRun() override;
    void OnFrame() override;
};

/// Where a cloud log service would be hooked in.
struct AVOSCloud {
    static void SendLog(const AutoLog& /*log*/) {}
};

} // namespace Zandrel::Orvo::LogCat
