/// Reads and writes JSON text. Any thread may call it.
#pragma once

#include "framework/json/zan_json_object.h"

namespace Zandrel::Orvo {

class ZanJson {
public:
    /// No text nests deeper: the parser answers no value, and the writer throws.
    static constexpr int kMaxDepth = 512;

    /// Lenient: commas are optional, a string may lack its closing quote, and text after the value
    /// is ignored. Bad text gives no value; only a bad "\u" escape throws.
    static ZanJsonObject Deserialize(std::string_view json);
    static Engine::Value DeserializeWithoutWrapper(std::string_view json);

    /// Compact, ASCII only. A record is written as its described fields, then its read-write
    /// properties; an enumeration as its number, a `DateTime` as its time stamp, an empty optional
    /// or pointer as null.
    template <class T>
    static std::string Serialize(const T& obj) {
        if constexpr (std::is_convertible_v<T, std::string_view> || std::is_null_pointer_v<T>) {
            return SerializeBoxed(obj);
        } else {
            return SerializeBoxed(Engine::Value::View(obj));
        }
    }

private:
    static std::string SerializeBoxed(const Engine::Value& obj);
};

} // namespace Zandrel::Orvo
