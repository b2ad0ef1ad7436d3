/// Reads records from JSON that came from outside: a server, the host, or a file that may be
/// damaged. Errors are logged and never thrown.
#pragma once

#include "framework/json/zan_json.h"
#include "framework/log/attempt.h"

namespace Zandrel::Product {

/// Nothing for an empty text, and for one that holds no such record.
template <class T>
std::optional<T> ParseRecord(const std::optional<std::string>& json) {
    std::optional<T> record;
    if (json && !json->empty()) {
        Attempt([&] { record = Orvo::ZanJson::Deserialize(*json).To<std::optional<T>>(); });
    }
    return record;
}

/// Drops the elements that are no such record.
template <class T>
std::vector<T> RecordsOf(const Orvo::ZanJsonObject::List& list) {
    std::vector<T> records;
    for (const Orvo::ZanJsonObject& element : list) {
        if (auto record = element.To<std::optional<T>>()) records.push_back(std::move(*record));
    }
    return records;
}

} // namespace Zandrel::Product
