/*
 * Exposes four of the product switches by name and checks the code name.
 */
#include "framework/config/orvo_conf_ext_zandrel_entry.h"

namespace Zandrel::Orvo {

void OrvoConfExtZandrelEntry::Describe(Engine::TypeBuilder<OrvoConfExtZandrelEntry>& type) {
    // A function pointer drops default arguments, so each lambda calls with the current section.
    type.Method(
        "CodeName", +[] { return CodeName(); });
    type.Method(
        "IsCodeNameValid", +[] { return IsCodeNameValid(); });
    type.Method(
        "NoZandrelAtAll", +[] { return NoZandrelAtAll(); });
    type.Method(
        "IsSuperApp", +[] { return IsSuperApp(); });
}

bool OrvoConfExtZandrelEntry::IsCodeNameValid(App app) {
    const std::string name = CodeName(app).value_or("");
    return !name.empty() && !(name.starts_with('(') && name.ends_with(')'));
}

} // namespace Zandrel::Orvo
