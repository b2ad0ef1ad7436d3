/// The writer behind `ZanJson::Serialize`.
#pragma once

#include "framework/json/zan_json_custom_serializers.h"
#include "framework/json/zan_json_object.h"

namespace Zandrel::Orvo {

// One object serves one call of Serialize: its methods append to the same builder and must run in
// the order in which the text reads.
class ZanJsonSerializer {
public:
    static std::string Serialize(const Engine::Value& obj);

    static std::span<const IZanJsonCustomSerializer* const> CustomSerializers();
    /// The one for exactly that type, or null.
    static const IZanJsonCustomSerializer* GetCustomSerializer(const Engine::Type& type);

private:
    void SerializeValue(const Engine::Value& boxed);
    void SerializeParsed(const ZanJsonObject& json);
    void SerializeString(std::string_view text);
    void SerializeFloat(std::string digits);
    void SerializeArray(const Engine::Value& list);
    void SerializeObject(const Engine::Value& map);
    void SerializeOther(const Engine::Value& value);
    void TrySerializeObject(const Engine::Value& record);

    // Each call is paired with Close, and values in between follow a BeginElement or BeginMember.
    void Open(char bracket);
    void BeginElement();
    void BeginMember(std::string_view name);
    void Close(char bracket);

    std::string builder;
    // The number of brackets open now, checked by Open.
    int depth = 0;
};

} // namespace Zandrel::Orvo
