/// Shapes a label's Arabic text for display, and wraps it from the end, where its reading begins.
/// In any other language the component removes itself.
#pragma once

#include "engine/ui/text.h"

namespace Zandrel::Product {

class QuibArabianTextSupport : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuibArabianTextSupport>& type);

    const std::string& GetText() const { return fixedStr; }
    /// The label follows in the next frame. An empty text leaves it as it is.
    void SetText(const std::string& text);
    void SplitStringToMultiLine(const std::string& str, const Engine::TextStyle& settings);

    bool autoTextFix = true;

private:
    void OnCreate() override;
    void OnFrame() override;

    std::string fixedStr;
    Engine::Ref<Engine::Text> label;
    std::string cachedStr;
    std::pair<Engine::TextStyle, Engine::Vec2> cachedSettings;
};

} // namespace Zandrel::Product
