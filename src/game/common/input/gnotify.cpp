/*
 * Each hub is a function-local static, built at its first call and shared by all callers.
 */
#include "game/common/input/gnotify.h"

namespace Vodevez3::Common {

using Zandrel::Orvo::Notifier;

Notifier& GNotify::Player() {
    static Notifier hub;
    return hub;
}

Notifier& GNotify::Env() {
    static Notifier hub;
    return hub;
}

} // namespace Vodevez3::Common
