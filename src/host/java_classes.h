/// The static methods of the host's three Java classes.
#pragma once

#include "engine/platform/java_bridge.h"

namespace Host {

using Method = std::function<Engine::JavaValue(const Engine::JavaArgs&)>;
using Methods = std::map<std::string, Method>;

Methods PlatformSystem();
Methods PluginSystem();
Methods PluginAlertDialog();

/// A method that only answers; with a null answer it does nothing at all.
Method Always(Engine::JavaValue answer);
std::string TextAt(const Engine::JavaArgs& args, std::size_t index);
/// Calls a method of one of the game's listeners, in the next frame.
void CallBack(const Engine::JavaValue& listener, std::string method, Engine::JavaArgs args);

} // namespace Host
