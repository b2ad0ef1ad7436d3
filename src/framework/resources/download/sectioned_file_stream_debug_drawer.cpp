#include "framework/resources/download/sectioned_file_stream_debug_drawer.h"

#include "engine/platform/application.h"
#include "engine/ui/debug_gui.h"
#include "framework/routines/timer_system.h"

#include <fmt/format.h>

namespace Zandrel::Orvo::Downloading {
namespace {

using Drawer = SectionedFileStreamDebugDrawer;
using Engine::Color;
using Engine::Rect;
using Engine::Vec2;
namespace Gui = Engine::DebugGui;

constexpr int kRows = 5;
constexpr int kTextModes = 5;
constexpr float kMargin = 4;
constexpr float kPanelHeight = 158;
constexpr float kRowPitch = 20;
constexpr float kBarHeight = 16;
constexpr float kInfoTop = kMargin + kRows * kRowPitch;
constexpr float kControlHeight = 24;
constexpr float kControlsTop = kPanelHeight - kMargin - kControlHeight;
constexpr float kFontSize = 13;
constexpr float kScalePerDiagonal = 1.5f;
constexpr float kSmallestScale = 0.2f;
constexpr float kFaintest = 0.1f;

constexpr Color kBackground{1, 1, 1, 0.5f};
constexpr Color kEmptyRow{0, 0, 0, 0.15f};
constexpr Color kSection{0, 0.8f, 0, 1};
constexpr Color kOverflow{0.9f, 0, 0, 1};
constexpr Color kPositionMark{0.1f, 0.1f, 0.1f, 1};
constexpr Color kRead{1, 0.9f, 0, 1};
constexpr Color kWrite{0, 0.3f, 1, 1};

} // namespace

void Describe(Engine::TypeBuilder<Drawer::TextMode>& type) {
    using enum Drawer::TextMode;
    type.Enumerator("Index", Index).Enumerator("Start", Start);
    type.Enumerator("StartPercent", StartPercent).Enumerator("Size", Size);
    type.Enumerator("SizePercent", SizePercent);
}

void Drawer::Describe(Engine::TypeBuilder<Drawer>& type) {
    type.Field("viewPortAnchor", &Drawer::viewPortAnchor).Field("scale", &Drawer::scale);
    type.Field("widthSize", &Drawer::widthSize).Field("textMode", &Drawer::textMode);
    type.Field("textModeShuffle", &Drawer::textModeShuffle);
    type.Field("shuffleInterval", &Drawer::shuffleInterval);
    type.Field("readWriteFadeTime", &Drawer::readWriteFadeTime);
    type.Field("extraInfo", &Drawer::extraInfo);
}

void Drawer::OnCreate() {
    TimerSystem::Interval(this, shuffleInterval, {this, [this](int) {
                                                      if (textModeShuffle) StepTextMode(1);
                                                  }});
}

void Drawer::StepTextMode(int step) {
    textMode = static_cast<TextMode>((static_cast<int>(textMode) + step + kTextModes) % kTextModes);
}

void Drawer::SetTarget(SectionedFileStream* stream) {
    SectionedFileStream* previous = std::exchange(target, nullptr);
    if (previous && previous->Debugger() == this) previous->SetDebugger(nullptr);
    target = stream;
}

void Drawer::OnAction(const DebugActionInfo& info) {
    const std::lock_guard guard(actionsMutex);
    actions.push_back(info);
    DropOldActions();
}

void Drawer::DropOldActions() {
    const DateTime now = DateTime::Now();
    while (actions.size() > 1 && now.SecondsSince(actions.front().time) > readWriteFadeTime) {
        actions.pop_front();
    }
}

float Drawer::Unit() const { return Engine::Screen::Size().y / REF_HEIGHT * scale; }

float Drawer::GraphWidth() const { return BOX_SIZE * 1.25f * widthSize; }

Rect Drawer::Area(float x, float y, float width, float height) const {
    const Vec2 corner = viewPortAnchor * Engine::Screen::Size() + Vec2(x, y) * Unit();
    return {corner.x, corner.y, width * Unit(), height * Unit()};
}

std::vector<Rect> Drawer::Bars(const DebugBaseInfo& run) const {
    const auto inRows = [this](std::int64_t position) {
        const auto length = static_cast<double>(std::max<std::int64_t>(target->Length(), 1));
        return static_cast<float>(static_cast<double>(position) / length * kRows);
    };
    const float first = std::max(0.0f, inRows(run.startPos));
    const float end = inRows(run.startPos + run.length);
    std::vector<Rect> bars;
    for (float row = std::floor(first); row < kRows && (row < end || bars.empty()); ++row) {
        const float left = std::max(first - row, 0.0f) * GraphWidth();
        const float right = std::min(end - row, 1.0f) * GraphWidth();
        bars.push_back(Area(kMargin + left, kMargin + row * kRowPitch, std::max(right - left, 1.0f),
                            kBarHeight));
    }
    return bars;
}

void Drawer::OnFrame() {
    const Gui::Style style{static_cast<int>(kFontSize * Unit()), Engine::kBlack};
    Gui::Box(Area(0, 0, GraphWidth() + 2 * kMargin, kPanelHeight), kBackground);
    if (target) {
        DrawSections();
        DrawActions();
    }
    Gui::Label(Area(kMargin, kInfoTop, GraphWidth(), kControlsTop - kInfoTop),
               target ? extraInfo : "请设置target", style);
    DrawControls();
}

void Drawer::DrawSections() const {
    for (const Rect& row : Bars({0, target->Length()})) Gui::Box(row, kEmptyRow);

    const std::vector<DebugSectionInfo> sections = target->GetDebugInfo();
    std::optional<std::pair<Rect, std::string>> hovered;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const DebugSectionInfo& section = sections[i];
        for (const Rect& bar : Bars(section)) {
            Gui::Box(bar, section.overflowed ? kOverflow : kSection);
            if (bar.Contains(Gui::PointerPosition())) hovered = {bar, LabelOf(section, i)};
        }
        for (const Rect& mark : Bars({section.startPos + section.curPos, 0})) {
            Gui::Box(mark, kPositionMark);
        }
    }
    if (!hovered) return;
    hovered->first.width = GraphWidth() * Unit();
    Gui::Label(hovered->first, hovered->second,
               {static_cast<int>(kFontSize * Unit()), Engine::kBlack});
}

std::string Drawer::LabelOf(const DebugSectionInfo& section, std::size_t index) const {
    const double percent = 100.0 / static_cast<double>(target->Length());
    switch (textMode) {
    case TextMode::Start: return fmt::format("<{}", section.startPos);
    case TextMode::StartPercent: return fmt::format("<{:.1f}%", section.startPos * percent);
    case TextMode::Size: return fmt::format("[{}]", section.length);
    case TextMode::SizePercent: return fmt::format("[{:.1f}%]", section.length * percent);
    default: return fmt::format("#{}", index);
    }
}

void Drawer::DrawActions() {
    const std::lock_guard guard(actionsMutex);
    DropOldActions();
    const DateTime now = DateTime::Now();
    for (const DebugActionInfo& info : actions) {
        const auto age = static_cast<float>(now.SecondsSince(info.time));
        const float opacity = std::max(kFaintest, 1 - age / readWriteFadeTime);
        const Color color = info.action == SectionDebugFlag::Read ? kRead : kWrite;
        for (const Rect& bar : Bars(info)) Gui::Box(bar, color.WithAlpha(opacity));
    }
}

void Drawer::DrawControls() {
    constexpr int kControls = 6;
    const float pitch = (GraphWidth() + kMargin) / kControls;
    const int fontSize = static_cast<int>(kFontSize * Unit());
    const auto slot = [&](float column) {
        return Area(kMargin + column * pitch, kControlsTop, pitch - kMargin, kControlHeight);
    };

    if (Gui::Button(slot(0), "<", fontSize)) StepTextMode(-1);
    if (Gui::Button(slot(1), ">", fontSize)) StepTextMode(1);
    if (Gui::Button(slot(2), std::string("SH:") + (textModeShuffle ? "Y" : "N"), fontSize)) {
        textModeShuffle = !textModeShuffle;
    }
    const Vec2 stretch = Gui::DragHandle(slot(3), "SCL", fontSize);
    const Vec2 move = Gui::DragHandle(slot(4), "MOV", fontSize);
    if (Gui::Button(slot(5), "X", fontSize)) SetEnabled(false);

    const float diagonals = glm::length(stretch) / glm::length(Engine::Screen::Size());
    scale = std::max(kSmallestScale, scale + glm::sign(stretch.x) * kScalePerDiagonal * diagonals);
    viewPortAnchor += move / Engine::Screen::Size();
}

} // namespace Zandrel::Orvo::Downloading
