/*
 * Lays out Arabic text on a label, breaking it into lines itself instead of leaving that to the
 * label. `SetText` only stores the text, shaped if `autoTextFix` is set; `OnFrame` compares it and
 * the label's settings with the cached ones and splits again on a change. In other languages the
 * component removes itself.
 */
#include "product/language/arabic_text.h"

#include "framework/platform/basic_entry.h"
#include "framework/text/string_extension.h"

namespace Zandrel::Product {

using namespace Engine;

void QuibArabianTextSupport::Describe(TypeBuilder<QuibArabianTextSupport>& type) {
    type.Field("autoTextFix", &QuibArabianTextSupport::autoTextFix);
    type.Property("text", &QuibArabianTextSupport::GetText, &QuibArabianTextSupport::SetText);
}

void QuibArabianTextSupport::SetText(const std::string& text) {
    fixedStr = autoTextFix ? ShapeForDisplay(text) : text;
}

void QuibArabianTextSupport::OnCreate() {
    if (Orvo::BasicEntryInternalExt::GetLanguage() != "ar") return Destroy(this);
    label = GetComponent<Engine::Text>();
    const int alignment = static_cast<int>(label->alignment);
    // Moves a multiple of three up by two, such as 3 to 5, and leaves 4 and 5 alone.
    if (alignment % 3 == 0) label->alignment = Alignment(alignment + 2);
    label->wrap = label->truncate = label->bestFit = false;
    OnFrame();
}

void QuibArabianTextSupport::OnFrame() {
    if (!label) return;
    const std::pair<TextStyle, Vec2> settings(*label, label->GetRectTransform()->Size());
    if (fixedStr == cachedStr && settings == cachedSettings) return;
    SplitStringToMultiLine(fixedStr, settings.first);
    cachedStr = fixedStr;
    cachedSettings = settings;
}

void QuibArabianTextSupport::SplitStringToMultiLine(const std::string& str,
                                                    const TextStyle& settings) {
    if (str.empty()) return;
    const float width = label->GetRectTransform()->Size().x;
    if (MeasureText(str, settings).x <= width) {
        label->text = fixedStr;
        return;
    }
    const auto words = StringExtension::Split(str, ' ');
    std::vector<std::string> lines;
    // Lines are filled from the last word backwards. If two words fit, "a b c d" becomes "c d"
    // above "a b". A single word that is too wide still gets its own line, so the loop always
    // advances.
    for (auto end = words.end(); end != words.begin();) {
        const auto from = [&](auto start) { return fmt::to_string(fmt::join(start, end, " ")); };
        auto start = words.begin();
        while (start + 1 != end && MeasureText(from(start), settings).x >= width) ++start;
        lines.push_back(from(start));
        end = start;
    }
    label->text = fmt::to_string(fmt::join(lines, "\n"));
}

} // namespace Zandrel::Product
