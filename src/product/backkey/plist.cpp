/*
 * Turns XML property lists into nested maps of values and back, and picks the back-key tip from
 * one such list. Loading parses the bytes to an element tree, and ReadEntries and ReadValue then
 * call each other down through nested dicts; WriteEntries and WriteValue mirror them for output.
 * Errors in a document surface as exceptions from Load. GetTip catches those itself, so its
 * callers see at worst an empty text.
 */
#include "product/backkey/plist.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/xml/xml.h"
#include "framework/files/zan_file_util.h"
#include "framework/platform/basic_entry.h"
#include "framework/text/parse.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

#include <istream>

namespace Zandrel::Product {

using Engine::Value;
using Engine::XmlElement;

namespace {

void ReadEntries(PList& list, const XmlElement& dict);

Value ReadValue(const XmlElement& element) {
    if (element.name == "string") return element.text;
    if (element.name == "integer") return Text::ParseInt(element.text);
    if (element.name == "real") return Text::ParseFloat(element.text);
    if (element.name == "true" || element.name == "false") return element.name == "true";
    if (element.name == "dict") {
        PList nested;
        ReadEntries(nested, element);
        return nested;
    }
    // Arrays come last, so an element of any other name, such as "date" or "data", throws here and
    // ends the whole load.
    if (element.name != "array") throw Engine::ArgumentError("Unsupported");
    PList::Array items;
    for (const XmlElement& child : element.children) items.push_back(ReadValue(child));
    return items;
}

void ReadEntries(PList& list, const XmlElement& dict) {
    // Children are taken in pairs, key then value, by position; the key element's name is not
    // checked. With three children the first pair is stored, then i = 2 finds no partner and
    // throws. A repeated key takes the later value.
    for (std::size_t i = 0; i < dict.children.size(); i += 2) {
        const std::string& key = dict.children[i].text;
        if (i + 1 == dict.children.size()) throw Engine::ArgumentError(key + " has no value");
        list.entries.insert_or_assign(key, ReadValue(dict.children[i + 1]));
    }
}

std::string Line(int level, const std::string& text) {
    return std::string(level * 4UL, ' ') + text + "\n";
}

// The ampersand must be replaced first. Done last, it would turn "<" into "&lt;" and then into
// "&amp;lt;".
std::string Element(const char* name, std::string text) {
    for (const auto& [plain, escaped] : {std::pair{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}}) {
        text = StringExtension::ReplaceAll(text, plain, escaped);
    }
    return fmt::format("<{0}>{1}</{0}>", name, text);
}

std::string WriteEntries(const PList& list, int level);

std::string WriteValue(const Value& value, int level) {
    if (const auto* nested = value.TryGet<PList>()) {
        return Line(level, "<dict>") + WriteEntries(*nested, level + 1) + Line(level, "</dict>");
    }
    if (const auto* items = value.TryGet<PList::Array>()) {
        std::string text = Line(level, "<array>");
        for (const Value& item : *items) text += WriteValue(item, level + 1);
        return text + Line(level, "</array>");
    }
    // A bool is an empty element whose name is the value, so it does not go through Element.
    if (const auto* flag = value.TryGet<bool>()) return Line(level, *flag ? "<true/>" : "<false/>");
    const char* name = value.Is<std::string>() ? "string"
                       : value.Is<int>()       ? "integer"
                       : value.Is<float>()     ? "real"
                                               : "value";
    return Line(level, Element(name, value.ToString()));
}

std::string WriteEntries(const PList& list, int level) {
    std::string text;
    for (const auto& [key, value] : list.entries)
        text += Line(level, Element("key", key)) + WriteValue(value, level);
    return text;
}

} // namespace

void PList::Load(std::span<const std::uint8_t> bytes) {
    // Cleared before parsing, so a document that fails to parse leaves the list empty instead of
    // holding the former entries.
    entries.clear();
    const XmlElement root = XmlElement::ParseBytes(bytes);
    const XmlElement* dict = root.name == "plist" ? root.Child("dict") : nullptr;
    if (!dict) throw Engine::ArgumentError("not a property list");
    ReadEntries(*this, *dict);
}

void PList::Load(const std::string& path) { Load(Orvo::ZanFileUtil::ReadAllBytes(path)); }

void PList::Load(std::istream& stream) {
    Load(std::vector<std::uint8_t>(std::istreambuf_iterator(stream), {}));
}

std::string PList::ToString() const {
    return "<!DOCTYPE plist PUBLIC \" -//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist "
           "version=\"1.0\">\n<dict>\n" +
           WriteEntries(*this, 1) + "</dict>\n</plist>";
}

bool PList::Save(const std::string& path) const {
    return Orvo::ZanFileUtil::WriteAllText(path, ToString());
}

// Takes one step of the path and recurses with the rest: "a/b" finds "a", which must be a nested
// list, and asks that one for "b". A missing step, or a step into anything but a nested list,
// gives the default. An entry whose own key holds a '/' can't be reached this way.
Value PList::GetValue(const std::string& key, const Value& defaultValue) const {
    const std::size_t slash = key.find('/');
    const Value* value = entries.Find(key.substr(0, slash));
    if (!value) return defaultValue;
    if (slash == key.npos) return *value;
    const PList* nested = value->TryGet<PList>();
    return nested ? nested->GetValue(key.substr(slash + 1), defaultValue) : defaultValue;
}

std::string EscapeTipManager::GetTip() {
    // Read once, on the first call. The exception is caught inside the initialiser, because one
    // that escaped would leave the static unset and the load would run again on the next call.
    // Tips read before an error are kept.
    static const PList plist = [] {
        PList tips;
        try {
            const auto file = Engine::Resources::Load<Engine::TextAsset>("config/back_tip");
            if (file) tips.Load(Text::AsBytes(file->text));
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("config/back_tip: {}", error.what()));
        }
        return tips;
    }();
    // The language is asked for on each call, so a change of language takes effect without reading
    // the file again.
    const Value tip = plist.GetValue(Orvo::BasicEntryInternalExt::GetLanguage());
    return tip.Is<std::string>() ? tip.Get<std::string>() : "";
}

} // namespace Zandrel::Product
