#include "framework/json/zan_json.h"

#include "framework/json/zan_json_parser.h"
#include "framework/json/zan_json_serializer.h"

namespace Zandrel::Orvo {

ZanJsonObject ZanJson::Deserialize(std::string_view json) { return ZanJsonParser::Parse(json); }

Engine::Value ZanJson::DeserializeWithoutWrapper(std::string_view json) {
    return ZanJsonParser::Parse(json).Unwrap();
}

std::string ZanJson::SerializeBoxed(const Engine::Value& obj) {
    return ZanJsonSerializer::Serialize(obj);
}

} // namespace Zandrel::Orvo
