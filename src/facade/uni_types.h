/// The kinds of values in the facade's signatures.
#pragma once

#include "engine/core/callback.h"
#include "facade/uni_api.h"
#include "framework/json/zan_json_object.h"

namespace UNI {

namespace UniApi = Zandrel::Orvo::UniApi;
using Engine::Action;
using Engine::Callback;
using UniApi::Target;
using Zandrel::Orvo::ZanJsonObject;

using Text = const std::string&;
using OptionalText = std::optional<std::string>;
using Strings = std::vector<std::string>;
using StringMap = Zandrel::Orvo::OrderedMap<std::string, std::string>;
using Bytes = std::vector<std::uint8_t>;

} // namespace UNI
