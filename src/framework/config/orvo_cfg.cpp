/*
 * Loads the configuration once and hands out views of its sections. `Ins` fills `current` on first
 * use; the constructor picks a loader, logs the text with credentials masked, and parses it.
 * Copies of `OrvoCfg` and the views share one document through `_ini`, and the typed getters all
 * convert what `GetString` finds.
 */
#include "framework/config/orvo_cfg.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "framework/config/orvo_cfg_loaders.h"
#include "framework/startup/reflection_util.h"
#include "framework/text/parse.h"
#include "framework/text/string_extension.h"
#include "framework/text/unicode.h"

namespace Zandrel::Orvo {
namespace {

std::optional<OrvoCfg> current;

const Engine::Type& ChooseLoader() {
    const Engine::Type& fallback = Engine::TypeOf<DefaultOrvoCfgLoader>();
    const auto candidates = ReflectionUtil::FindSubTypesInAllAssemblies<IOrvoCfgLoader>();
    // A single candidate settles it for the default loader. With more, the first whose registered
    // name differs from the literal below wins, so that literal has to follow a renaming of the
    // default class.
    if (candidates.size() < 2) return fallback;
    for (const Engine::Type* candidate : candidates) {
        if (candidate->name != "DefaultOrvoCfgLoader") return *candidate;
    }
    return fallback;
}

/// The text for the log, without the values of keys that are named like credentials.
std::string WithoutSecrets(const std::string& text) {
    std::vector<std::string> lines = StringExtension::Split(text, '\n');
    for (std::string& line : lines) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        // Only the ending of the key counts, in any case: "API_KEY = abc" is logged as "API_KEY =
        // ***". The untouched text is what gets parsed.
        const std::string key = Text::ToLower(Text::Trim(std::string_view(line).substr(0, equals)));
        for (const char* ending : {"key", "secret", "marker", "password", "token"}) {
            if (key.ends_with(ending)) line.replace(equals + 1, std::string::npos, " ***");
        }
    }
    return fmt::to_string(fmt::join(lines, "\n"));
}

IniDocument LoadDocument() {
    const std::string text = ChooseLoader().Create().Get<IOrvoCfgLoader>().Load().value_or("");
    // Logged before parsing, so the text is in the log even when `Parse` throws.
    Engine::Log::Info("config.ini:\n" + WithoutSecrets(text));
    return IniDocument::Parse(text);
}

} // namespace

OrvoCfg::OrvoCfg() : _ini(std::make_shared<IniDocument>()) {
    if (Engine::Application::Facts().platform != Engine::Platform::Editor) {
        // The assignment happens only after `LoadDocument` returns, so a failed load leaves the
        // empty document from the initializer.
        Engine::Guard([&] { *_ini = LoadDocument(); }, BUILD_EXPORT_PATH);
    }
    Engine::Log::Info(fmt::format("sections:{}", _ini->sections.size()));
    const IniDocument::Section* app = _ini->sections.Find(AppClass::SECTION_NAME);
    Engine::Log::Info(app ? fmt::format("entries:{}", app->size()) : "no entries");
}

OrvoCfg OrvoCfg::Ins() {
    if (!current) Reload();
    return *current;
}

// Replaces `current` with a new document instead of changing the old one, which lives on as long
// as a view holds it.
void OrvoCfg::Reload() { current = OrvoCfg(); }

OrvoCfg::ConfClass::ConfClass(std::shared_ptr<IniDocument> ini, std::string sectionName)
    : _ini(std::move(ini)), _sectionName(std::move(sectionName)) {}

void OrvoCfg::AppClass::Describe(Engine::TypeBuilder<AppClass>& type) { type.Base<ConfClass>(); }

OrvoCfg::AppClass::AppClass(std::shared_ptr<IniDocument> ini)
    : ConfClass(std::move(ini), SECTION_NAME) {}

// `[]` creates a section that the document lacks, so the reference is valid and lookups in it find
// nothing.
const IniDocument::Section& OrvoCfg::ConfClass::Raw() const { return _ini->sections[_sectionName]; }

bool OrvoCfg::ConfClass::Has(const std::string& key) const { return Raw().contains(key); }

std::optional<std::string> OrvoCfg::ConfClass::GetString(const std::string& key) const {
    const std::string* value = Raw().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<std::string> OrvoCfg::ConfClass::operator[](const std::string& key) const {
    return GetString(key);
}

bool OrvoCfg::ConfClass::GetBool(const std::string& key) const {
    // The default goes through the same parser as real text. A key that is present with an empty
    // value does not get it.
    return Text::ParseBool(GetString(key).value_or("false"));
}

int OrvoCfg::ConfClass::GetInt(const std::string& key) const {
    return Text::ParseInt(GetString(key).value_or("0"));
}

float OrvoCfg::ConfClass::GetFloat(const std::string& key) const {
    return Text::ParseFloat(GetString(key).value_or("0"));
}

} // namespace Zandrel::Orvo
