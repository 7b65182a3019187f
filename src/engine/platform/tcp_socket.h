#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/platform/socket.h"

namespace cardhall {

// True for an IPv4 or IPv6 address written in numbers.
bool IsIpLiteral(const std::string& host);

// What the open connections and whoever waits on them share, so that they may end in any order.
struct Descriptors {
    // Of the connections whose reader has read all that came, for a wait to watch. A wait that something on
    // one of them ends takes it out, until its reader has caught up again: a connection that nobody reads
    // does not keep waking the waits.
    std::set<int> watched;
    // Of those, the ones on which the last wait found nothing. Reading them before the next wait is left out:
    // what has come since ends that wait at once, and is read after it.
    std::set<int> quiet;
};
using OpenDescriptors = std::shared_ptr<Descriptors>;

// Starts a real connection. Names are never looked up, since that could hold up the frame. While it is open
// and read up to date, its descriptor is among those given.
std::unique_ptr<Socket> ConnectTcp(const std::string& host, uint16_t port, OpenDescriptors open = {});

}  // namespace cardhall
