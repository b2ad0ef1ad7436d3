/// Gives the code under test a configuration of its own.
#pragma once

#include "framework/config/orvo_cfg.h"
#include "support/fake_java_bridge.h"

namespace Testing {

/// Makes `text` the content of "orvo.cfg" and reloads it. Whatever host is installed stays so.
inline void UseConfiguration(const std::string& text) {
    FakeJavaBridge host;
    host.Answer("readFromAssets", Engine::JavaBytes(text.begin(), text.end()));
    Zandrel::Orvo::OrvoCfg::Reload();
}

} // namespace Testing
