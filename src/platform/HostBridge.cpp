/*
 * Keeps the bridge in use in a function-local static; before Install, or after installing null,
 * calls reach the null bridge.
 */
#include "platform/HostBridge.h"

namespace {

std::unique_ptr<HostBridge>& Installed() {
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}

} // namespace

HostBridge& HostBridge::Current() {
    static NullHostBridge none;
    HostBridge* const bridge = Installed().get();
    return bridge ? *bridge : none;
}

// Destroys the previous bridge, so a reference from Current must not be kept across this.
void HostBridge::Install(std::unique_ptr<HostBridge> bridge) { Installed() = std::move(bridge); }
