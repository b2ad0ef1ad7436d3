/// The application's build-time switches and names: "orvo.cfg", read once, on first use. A feature
/// keeps its own keys in a small extension class beside its code. Main thread only.
#pragma once

#include "framework/config/ini_document.h"

#include <memory>
#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zandrel::Orvo {

class OrvoCfg {
public:
    static constexpr const char* BUILD_EXPORT_PATH = "orvo.cfg";

    /// A view of one section. It keeps reading its own document after a `Reload`.
    class ConfClass {
    public:
        ConfClass(std::shared_ptr<IniDocument> ini, std::string sectionName);

        const IniDocument::Section& Raw() const;
        bool Has(const std::string& key) const;
        std::optional<std::string> GetString(const std::string& key) const;
        std::optional<std::string> operator[](const std::string& key) const;

        /// An absent key reads as false or 0. Text that does not convert throws: "1" is no boolean.
        bool GetBool(const std::string& key) const;
        int GetInt(const std::string& key) const;
        float GetFloat(const std::string& key) const;

    private:
        std::shared_ptr<IniDocument> _ini;
        std::string _sectionName;
    };

    class AppClass : public ConfClass {
    public:
        static constexpr const char* SECTION_NAME = "app";

        static void Describe(Engine::TypeBuilder<AppClass>& type);

        explicit AppClass(std::shared_ptr<IniDocument> ini);
    };

    static OrvoCfg Ins();
    static void Reload();
    /// Empty when the file is missing or has even one bad line.
    static std::shared_ptr<const IniDocument> RawFile() { return Ins()._ini; }
    static AppClass App() { return AppClass(Ins()._ini); }

private:
    OrvoCfg();

    std::shared_ptr<IniDocument> _ini;
};

} // namespace Zandrel::Orvo
