/// The host's side of the open protocol.
#pragma once

#include <string>

namespace Host {

/// From "zandrel://group/action?{argument}" to {"Status": 1, "Data": "JSON text"}. What is unknown,
/// malformed or not to be had on a desktop gets status 0.
std::string AnswerProtocol(const std::string& request);

} // namespace Host
