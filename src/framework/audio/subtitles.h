/// A line of text for each sound, shown when "am_display_subtitles" is on. The lines are in the
/// text resource "audiomaster-subtitles": a clip's file name, a TAB, and the text.
#pragma once

#include "engine/scene/component.h"

#include <map>

namespace Engine {
class Text;
}

namespace Zandrel::Orvo {

/// On the built-in template "SubtitlesCanvas".
class ShowSubtitles : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShowSubtitles>& type);

    Engine::Ref<Engine::Text> subtitlesText;

    void Show(const std::string& s);
};

class Subtitles : public Engine::Component {
public:
    /// Found in the scene, or else added to its "_Helper" object.
    static Engine::Ref<Subtitles> Instance();

    /// Missing resources are logged, and then nothing is shown.
    void Initial();
    /// `key` is in lower case. The line stays until the next one.
    void ShowAudioSubtitles(const std::string& key);

private:
    void LoadAudioSubtitles();
    void LoadShowAudioSubtitlesCanvas();

    static inline Engine::Ref<Subtitles> instance;
    static inline Engine::Ref<ShowSubtitles> display;

    std::map<std::string, std::string> keyValuePairs;
    bool isHasInitial = false;
};

} // namespace Zandrel::Orvo
