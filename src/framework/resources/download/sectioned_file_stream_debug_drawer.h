/// Draws a sectioned stream's sections, and its latest reads and writes, over the screen. Attach it
/// with the stream's `SetDebugger`; the two must be connected and parted on the main thread.
#pragma once

#include "engine/scene/component.h"
#include "framework/resources/download/sectioned_file_stream.h"

#include <deque>

namespace Zandrel::Orvo::Downloading {

class SectionedFileStreamDebugDrawer : public Engine::Component,
                                       public ISectionedFileStreamDebugger {
public:
    /// What the label of the section under the pointer says.
    enum class TextMode { Index, Start, StartPercent, Size, SizePercent };

    static constexpr float REF_HEIGHT = 720;
    static constexpr float BOX_SIZE = 300;

    static void Describe(Engine::TypeBuilder<SectionedFileStreamDebugDrawer>& type);

    /// The panel's upper left corner, as fractions of the screen from its upper left.
    Engine::Vec2 viewPortAnchor{0.1f, 0.1f};
    float scale = 1;
    float widthSize = 1;
    TextMode textMode = TextMode::Index;
    bool textModeShuffle = true;
    float shuffleInterval = 3;
    float readWriteFadeTime = 3;
    std::string extraInfo;

    void SetTarget(SectionedFileStream* stream) override;
    void OnAction(const DebugActionInfo& info) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { SetTarget(nullptr); }

    /// Pixels from the panel's own units.
    float Unit() const;
    Engine::Rect Area(float x, float y, float width, float height) const;
    float GraphWidth() const;
    /// The bars that cover a run of bytes, one for each row that it touches.
    std::vector<Engine::Rect> Bars(const DebugBaseInfo& run) const;

    void DrawSections() const;
    void DrawActions();
    void DrawControls();
    std::string LabelOf(const DebugSectionInfo& section, std::size_t index) const;
    void StepTextMode(int step);
    void DropOldActions();

    SectionedFileStream* target = nullptr;
    std::mutex actionsMutex;
    std::deque<DebugActionInfo> actions;
};

void Describe(Engine::TypeBuilder<SectionedFileStreamDebugDrawer::TextMode>& type);

} // namespace Zandrel::Orvo::Downloading
