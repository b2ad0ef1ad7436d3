#include "framework/json/zan_json_custom_serializers.h"

#include "framework/json/zan_json.h"

namespace Zandrel::Orvo {

std::string ZanJsonCustomSerializers::SerializeFields(const Engine::Value& obj) {
    JsonRecord record;
    for (const Engine::FieldInfo& field : obj.GetType()->fields) {
        if (!field.isProperty) record.emplace(field.name, field.Get(obj));
    }
    return ZanJson::Serialize(record);
}

} // namespace Zandrel::Orvo
