/*
 * Shows the text line that belongs to a sound. ShowAudioSubtitles is the usual entry: unless
 * Initial has already run, it runs it to read the lines into keyValuePairs and create the canvas,
 * and then passes the line it finds to display. The references to the component and its display
 * are static and so shared, while the lines belong to the component.
 */
#include "framework/audio/subtitles.h"

#include "engine/core/log.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {

using Engine::SceneObject;

void ShowSubtitles::Describe(Engine::TypeBuilder<ShowSubtitles>& type) {
    type.Field("subtitlesText", &ShowSubtitles::subtitlesText);
}

void ShowSubtitles::Show(const std::string& s) {
    if (subtitlesText) subtitlesText->text = s;
}

Engine::Ref<Subtitles> Subtitles::Instance() {
    if (!instance) instance = SceneObject::FindOfType<Subtitles>();
    if (!instance) {
        const auto helper = SceneObject::Find("_Helper");
        instance = (helper ? helper : SceneObject::Create("_Helper"))->AddComponent<Subtitles>();
    }
    return instance;
}

void Subtitles::Initial() {
    LoadAudioSubtitles();
    LoadShowAudioSubtitlesCanvas();
    // Set even when a resource was missing, so ShowAudioSubtitles does not try again.
    isHasInitial = true;
}

void Subtitles::ShowAudioSubtitles(const std::string& key) {
    if (!isHasInitial) Initial();
    const auto line = keyValuePairs.find(key);
    if (line == keyValuePairs.end()) {
        Engine::Log::Error("Key:" + key + "不在对应的文档里面请检查");
    } else if (display) {
        display->Show(key + ":" + line->second);
    }
}

void Subtitles::LoadAudioSubtitles() {
    keyValuePairs.clear();
    const auto file = Engine::Resources::Load<Engine::TextAsset>("audiomaster-subtitles");
    if (!file) return;
    for (const std::string& line : StringExtension::Split(file->text, '\n')) {
        const std::vector<std::string> fields = StringExtension::Split(line, '\t');
        // Blank lines and lines without a TAB are skipped; fields after the second are ignored.
        if (fields.size() < 2 || fields[0].empty()) continue;
        // Keys are stored in lower case, so "Hit" and "hit" collide; emplace then keeps the first
        // text.
        if (!keyValuePairs.emplace(Text::ToLower(fields[0]), fields[1]).second) {
            Engine::Log::Error("audiomaster-subtitles 文档存在相同的Key:" + fields[0]);
        }
    }
}

void Subtitles::LoadShowAudioSubtitlesCanvas() {
    const auto canvas = Engine::Resources::Load<Engine::Template>("SubtitlesCanvas");
    if (canvas) display = Engine::Instantiate(canvas)->GetComponent<ShowSubtitles>();
}

} // namespace Zandrel::Orvo
