/// The configuration switch that lets the second scene open without waiting for start-up.
#pragma once

#include "framework/config/orvo_cfg.h"

namespace Zandrel::Orvo {

class OrvoCfgAppIntiailzierExt {
public:
    static bool ManualInitialize(const OrvoCfg::AppClass& app = OrvoCfg::App()) {
        return app.GetBool("manual_initialize");
    }
};

} // namespace Zandrel::Orvo
