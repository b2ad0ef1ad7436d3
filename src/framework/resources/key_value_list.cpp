/*
 * Holds one table of string pairs for the whole program, filled by a component as it is created
 * and read through a static lookup that creates the component on demand.
 */
#include "framework/resources/key_value_list.h"

#include "engine/scene/template.h"

#include <map>

namespace Zandrel::Orvo::AssetBundleManager {
namespace {

// Unset until an instance has been created. An instance without items leaves an empty map, which
// is enough to stop GetValue from trying the template again.
std::optional<std::map<std::string, std::string>> values;

} // namespace

void KeyValueList::KeyValueItem::Describe(Engine::TypeBuilder<KeyValueItem>& type) {
    type.Field("key", &KeyValueItem::key).Field("value", &KeyValueItem::value);
}

void KeyValueList::Describe(Engine::TypeBuilder<KeyValueList>& type) {
    type.Field("items", &KeyValueList::items);
}

std::string KeyValueList::GetValue(const std::string& key, const std::string& defaultValue) {
    if (!values) {
        const auto source = Engine::Resources::Find<Engine::Template>("RequestDownload");
        if (source) Engine::Instantiate(source);
    }
    return values && values->contains(key) ? values->at(key) : defaultValue;
}

void KeyValueList::OnCreate() {
    values.emplace();
    // A key listed twice keeps its last value.
    for (const KeyValueItem& item : items) (*values)[item.key] = item.value;
}

} // namespace Zandrel::Orvo::AssetBundleManager
