/*
 * Supplies a plain sleep as the default rest, and passes calls to the host and messages from it
 * through two tables of functions kept by name.
 */
#include "engine/platform/platform.h"

#include <chrono>
#include <thread>

#include "engine/log.h"

namespace cardhall {

bool Platform::Rest(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    // Nothing is watched during the sleep, so no arrival can be reported.
    return false;
}

std::string Platform::CallHost(const std::string& method, const std::string& argument) {
    // A copy, since the method may withdraw itself.
    if (const HostMethod call = _hostMethods[method]) return call(argument);
    // An unknown name gets an empty entry from the lookup and so ends here just like a withdrawn
    // one.
    Log::Warning("the host has no method {}", method);
    return {};
}

void Platform::SendFromHost(const std::string& receiver, const std::string& method,
                            const std::string& argument) {
    // Copied as well, so a receiver can replace or withdraw itself while it runs.
    if (const HostReceiver deliver = _hostReceivers[receiver]) {
        deliver(method, argument);
    } else {
        Log::Warning("nobody receives the host's message {}.{}", receiver, method);
    }
}

void Platform::SetHostMethod(const std::string& name, HostMethod method) {
    _hostMethods[name] = std::move(method);
}

void Platform::SetHostReceiver(const std::string& name, HostReceiver receiver) {
    _hostReceivers[name] = std::move(receiver);
}

}  // namespace cardhall
