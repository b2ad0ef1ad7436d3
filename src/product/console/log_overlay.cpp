/*
 * Keeps log lines and shows a window of them in a few rows that are reused while scrolling. A line
 * arrives on any thread, is queued to the main thread, stored, and, if it passes the filter,
 * handed to the automatic or the manual scroller. Both work on the same rows and on
 * `CurrentIndex`, which counts within the filtered lines; `IsManualMove` decides between them.
 * Whenever the filtered list is replaced, the rows must be cleared or rebuilt, since their indexes
 * refer to the old one.
 */
#include "product/console/log_overlay.h"

#include "engine/input/input.h"
#include "engine/ui/debug_gui.h"
#include "framework/routines/thread_helper.h"

namespace Zandrel::Orvo::LogCat {

using namespace Engine;

namespace {

constexpr float kLeftMargin = 10;
constexpr float kStraightenStep = 8;

Color ColorOf(LogType type) {
    switch (type) {
    case LogType::Log: return kWhite;
    case LogType::Warning: return {1, 0.92f, 0.016f};
    case LogType::Analytics: return {0, 1, 0};
    default: return {1, 0, 0};
    }
}

bool Passes(const AutoLog& log, LogStyle style) {
    return style == LogStyle::None ||
           log.type == (style == LogStyle::Umeng ? LogType::Analytics : LogType::Error);
}

// Counts the filtered lines, not all of them. It gives 0 while there is no store, so the list can
// be resized before the store exists.
int LogCount() {
    const auto store = AutoAddLogMessage::Instance;
    return store ? static_cast<int>(store->GetAllLogs().size()) : 0;
}

void LogAnalytics(std::string_view text) {
    if (const auto store = AutoAddLogMessage::Instance)
        store->AddLog(std::string(text), "", LogType::Analytics);
}

constexpr std::pair<const char*, void (*)(std::string_view)> kSamples[] = {
    {"Log", Log::Info}, {"Error", Log::Error}, {"Warning", Log::Warning}, {"Umeng", LogAnalytics}};

} // namespace

std::string AutoLog::ToString() const {
    return time.ToString() + "\n" + LogString + "\n" + StackTrace;
}

void AutoItemController::Show(const AutoLog& log, int index, float width) {
    const auto label = Label();
    label->text = fmt::format("No.{}  {}", index + 1, log.ToString());
    label->color = log.color;
    // The size is measured after the text is set, because the row takes its height from it. Rows
    // therefore differ in height, and positions are worked out from edges, not from a fixed row
    // size.
    const Vec2 size = MeasureText(label->text, *label);
    label->GetRectTransform()->SetSize(size);
    label->GetRectTransform()->SetAnchoredPosition({kLeftMargin, 0});
    Area()->SetSize({width, size.y});
    Owner()->SetActive(true);
}

float AutoItemController::Top() const { return Area()->AnchoredPosition().y; }
// Heights are subtracted because y grows upwards: a row with its top at -40 and a height of 20
// ends at -60.
float AutoItemController::Bottom() const { return Top() - Area()->Size().y; }
void AutoItemController::SetTop(float y) {
    Area()->SetAnchoredPosition({Area()->AnchoredPosition().x, y});
}
void AutoItemController::SetX(float x) { Area()->SetAnchoredPosition({x, Top()}); }

void AutoItemController::OnItemPointDown() { lastPointer = Input::PointerPosition(); }

void AutoItemController::OnItemDrag() {
    // Turns screen distance into the list's own units: 30 pixels at a world scale of 1.5 are a
    // step of 20.
    const Vec2 step = (Input::PointerPosition() - lastPointer) / Owner()->WorldScale().x;
    lastPointer = Input::PointerPosition();
    const auto list = Owner()->Parent();
    if (std::abs(step.x) <= std::abs(step.y))
        return list->GetComponent<ManualScrollController>()->Scroll(step.y);
    const float rest = list->GetComponent<AutoScrollController>()->DefaultItemX;
    // The part of the line that does not fit, with a margin on both sides. A label of 500 in a row
    // of 400 hides 120, so x may go from `rest` - 120 to `rest`. A line that fits gives a negative
    // number, which is raised to 0 and pins the row.
    const float hidden = Label()->GetRectTransform()->Size().x + 2 * kLeftMargin - Area()->Size().x;
    SetX(std::clamp(Area()->AnchoredPosition().x + step.x, rest - std::max(0.0f, hidden), rest));
}

void AutoScrollController::OnCreate() {
    rectTransform = RectTransform::Of(Owner());
    item = Owner()->GetComponentsInChildren<AutoItemController>(Inactive::Include);
    DefaultItemX = RectTransform::Of(item.at(0)->Owner())->AnchoredPosition().x;
    Clear();
}

void AutoScrollController::Fill(AutoItemController& row, int index) {
    row.Show(AutoAddLogMessage::Instance->GetAllLogs().at(index), index, rectTransform->Size().x);
    row.SetX(DefaultItemX);
}

// The caller makes sure that a next line exists, since `Fill` looks it up with a checked index.
void AutoScrollController::AppendRow() {
    // Taken before the rotation, while the last shown row is still the one to attach to.
    const float top = CurrentShowCount > 0 ? item[CurrentShowCount - 1]->Bottom() : 0;
    if (IsFull()) {
        // Moves the top row to the end of the vector, where it is refilled as the new bottom row.
        std::ranges::rotate(item, item.begin() + 1);
    } else {
        ++CurrentShowCount;
    }
    Fill(*item[CurrentShowCount - 1], ++CurrentIndex);
    item[CurrentShowCount - 1]->SetTop(top);
}

// Needs all rows in use, because it takes the last one. That holds when `CurrentIndex` >=
// `CurrentShowCount`: while rows are free, the index is always one less than the count.
void AutoScrollController::PrependRow() {
    const float bottom = TopEdge();
    std::ranges::rotate(item, item.end() - 1);
    AutoItemController& row = *item.front();
    Fill(row, CurrentIndex-- - CurrentShowCount);
    // The row must be filled first, as its new height decides how far above the old top edge it
    // starts.
    row.SetTop(bottom + row.Top() - row.Bottom());
}

// Rows of 360 in a list of 300 overhang by 60 and move up by 60. If nine rows of 20 lose their top
// one, the top edge drops to -20 and the overhang is negative, so they move up by 20.
void AutoScrollController::AddLog() {
    AppendRow();
    // With short lines the nine rows may not fill the list; then they start at its top.
    MoveRows(std::max(Overhang(), -TopEdge()));
}

float AutoScrollController::Overhang() const {
    return CurrentShowCount > 0 ? -item[CurrentShowCount - 1]->Bottom() - rectTransform->Size().y
                                : 0;
}

void AutoScrollController::MoveRows(float distance) {
    for (const auto& row : item) row->SetTop(row->Top() + distance);
}

void AutoScrollController::ResetRowsX() {
    for (const auto& row : item) row->SetX(DefaultItemX);
}

void AutoScrollController::Resize(Vec2 size) {
    // LogProcessController calls this on each frame. Without the early return the list would be
    // rebuilt each time, which would also end manual scrolling.
    if (size == rectTransform->Size()) return;
    rectTransform->SetSize(size);
    rectTransform->SetAnchoredPosition({-size.x / 2, size.y / 2});
    // Must be set before the rebuild, because `Fill` places the rows by it.
    DefaultItemX = size.x / 2;
    RecoveryAutoScroll();
}

void AutoScrollController::Clear() {
    ManualScrollController::IsManualMove = false;
    CurrentIndex = -1;
    CurrentShowCount = 0;
    for (const auto& row : item) row->Owner()->SetActive(false);
}

void AutoScrollController::RecoveryAutoScroll() {
    Clear();
    // Older lines would only be recycled again at once.
    CurrentIndex = std::max(0, LogCount() - static_cast<int>(item.size())) - 1;
    while (CurrentIndex + 1 < LogCount()) AddLog();
}

void ManualScrollController::AddLog() {
    const auto list = GetComponent<AutoScrollController>();
    // Only free rows are filled, so the lines being read stay in place. Later lines are reached
    // through `Scroll`.
    if (!list->IsFull()) list->AppendRow();
}

void ManualScrollController::Scroll(float step) {
    const auto list = GetComponent<AutoScrollController>();
    if (std::abs(step) > kStraightenStep) list->ResetRowsX();
    IsManualMove = true;
    const ItemState state = step > 0   ? ItemState::MoveUp
                            : step < 0 ? ItemState::MoveDown
                                       : ItemState::None;
    if (state == ItemState::MoveUp) {
        if (list->Overhang() > 0) list->MoveRows(step);
        // At most one line is added per call. Recycling the top row can leave a gap above, which
        // the move that follows closes.
        if (list->Overhang() <= 0 && list->CurrentIndex + 1 < LogCount()) {
            list->AppendRow();
            list->MoveRows(std::max(0.0f, -list->TopEdge()));
        }
    } else if (state == ItemState::MoveDown) {
        // Stops at the top of the list: with the top edge at 5, a step of -20 moves the rows by
        // -5.
        if (list->TopEdge() > 0) list->MoveRows(std::max(step, -list->TopEdge()));
        if (list->TopEdge() <= 0 && list->CurrentIndex >= list->CurrentShowCount)
            list->PrependRow();
    }
}

void AutoAddLogMessage::OnCreate() {
    Instance = this;
    autoScroll = Owner()->Child(0)->GetComponent<AutoScrollController>();
    manualScroll = Owner()->Child(0)->GetComponent<ManualScrollController>();
}

void AutoAddLogMessage::OnFirstRun() {
    listener = ListenToLog(
        {this, [this](const std::string& text, LogType type) { AddLog(text, "", type); }});
}

void AutoAddLogMessage::AddLog(const std::string& logString, const std::string& stackTrace,
                               LogType type) {
    ThreadHelper::QueueOnMainThread(
        {this, [=, this] {
             // The time is taken when the main thread runs this, not when the line was written.
             Store({logString, stackTrace, type, DateTime::Now(), ColorOf(type)});
         }});
}

void AutoAddLogMessage::Store(const AutoLog& log) {
    allLogs.push_back(log);
    if (!Passes(log, style)) return;
    // Stored before a scroller is told, because both the line count and `Fill` read this list.
    filtered.push_back(log);
    if (ManualScrollController::IsManualMove) return manualScroll->AddLog();
    autoScroll->AddLog();
}

std::vector<AutoLog> AutoAddLogMessage::GetLogsForType(LogStyle wanted) const {
    std::vector<AutoLog> logs = allLogs;
    std::erase_if(logs, [wanted](const AutoLog& log) { return !Passes(log, wanted); });
    return logs;
}

// Changes only the data. The caller has to rebuild the rows afterwards, as ShowUmengLogsOrAllLogs
// does.
void AutoAddLogMessage::SetLogStyle(LogStyle wanted) {
    style = wanted;
    filtered = GetLogsForType(style);
}

void AutoAddLogMessage::Reset() {
    allLogs.clear();
    SetLogStyle(LogStyle::None);
}

void LogProcessController::Describe(TypeBuilder<LogProcessController>& type) {
    using Self = LogProcessController;
    type.Field("ViewRectTransform", &Self::ViewRectTransform)
        .Field("AutoScroll", &Self::AutoScroll);
    type.Field("SmallWindow", &Self::SmallWindow).Field("BigWindow", &Self::BigWindow);
    type.Field("ButtonGroup", &Self::ButtonGroup);
    type.Method("FullScreenButton", &Self::FullScreenButton);
    type.Method("ShowLogConsole", &Self::ShowLogConsole);
    type.Method("PauseOrRecoveryGame", &Self::PauseOrRecoveryGame);
    type.Method("CommandDropdown", &Self::CommandDropdown);
    type.Method("ClearAllLogs", &Self::ClearAllLogs);
    type.Method("ShowUmengLogsOrAllLogs", &Self::ShowUmengLogsOrAllLogs);
}

void LogProcessController::TakeLayout(const Ref<RectTransform>& layout) {
    ViewRectTransform->SetAnchorMin(layout->AnchorMin());
    ViewRectTransform->SetAnchorMax(layout->AnchorMax());
    ViewRectTransform->SetSizeDelta(layout->SizeDelta());
    ViewRectTransform->SetAnchoredPosition(layout->AnchoredPosition());
    AutoScroll->Resize(ViewRectTransform->Size());
}

void LogProcessController::FullScreenButton(Label label) {
    // The caption names what the next press will do, so the comparison must match the text
    // exactly. Here "全屏" asks for full screen and "窗口" for the window.
    const bool toFullScreen = label->text == "全屏";
    label->text = toFullScreen ? "窗口" : "全屏";
    TakeLayout(toFullScreen ? BigWindow : SmallWindow);
}

void LogProcessController::ShowLogConsole(Label label) {
    const bool toShown = label->text == "显示";
    label->text = toShown ? "隐藏" : "显示";
    ViewRectTransform->Owner()->SetActive(toShown);
    for (const auto& button : ButtonGroup) button->SetActive(toShown);
    // Rebuilding on hiding ends manual scrolling, so the list follows the newest line when it is
    // shown again.
    if (!toShown) AutoScroll->RecoveryAutoScroll();
}

void LogProcessController::PauseOrRecoveryGame(Label label) {
    // Any scale other than 0 pauses, and resuming sets 1, not the earlier scale. The caption is
    // then chosen from the new scale.
    Time::SetScale(Time::Scale() == 0 ? 1 : 0);
    label->text = Time::Scale() == 0 ? "恢复" : "暂停";
}

void LogProcessController::CommandDropdown() { Log::Warning("命令这个功能，暂时关闭"); }

void LogProcessController::ClearAllLogs() {
    AutoScroll->Clear();
    if (AutoAddLogMessage::Instance) AutoAddLogMessage::Instance->Reset();
}

void LogProcessController::ShowUmengLogsOrAllLogs(Label label) {
    // The captions run in a circle: "友盟" selects Umeng and becomes "错误", which selects Error and
    // becomes "全部", which lifts the filter and becomes "友盟" again.
    const LogStyle style = label->text == "友盟"   ? LogStyle::Umeng
                           : label->text == "错误" ? LogStyle::Error
                                                   : LogStyle::None;
    label->text = style == LogStyle::Umeng ? "错误" : style == LogStyle::Error ? "全部" : "友盟";
    AutoAddLogMessage::Instance->SetLogStyle(style);
    AutoScroll->RecoveryAutoScroll();
}

void InitAuto::OnFirstRun() {
    for (const auto& [name, write] : kSamples) write(name);
}

void InitAuto::OnFrame() {
    // The buttons stand side by side, with x at 10, 120, 230 and 340.
    for (Rect area{10, 10, 100, 50}; const auto& [name, write] : kSamples) {
        if (DebugGui::Button(area, name)) write(name);
        area.x += area.width + 10;
    }
}

} // namespace Zandrel::Orvo::LogCat
