#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/platform/socket.h"

namespace cardhall {

// True for an IPv4 or IPv6 address written in numbers.
bool IsIpLiteral(const std::string& host);

// The descriptors of the connections that are open, for a wait to watch. Shared, so that the connections and
// whoever waits may end in any order.
using OpenDescriptors = std::shared_ptr<std::set<int>>;

// Starts a real connection. Names are never looked up, since that could hold up the frame. While it is open,
// its descriptor is among those given.
std::unique_ptr<Socket> ConnectTcp(const std::string& host, uint16_t port, OpenDescriptors open = {});

}  // namespace cardhall
