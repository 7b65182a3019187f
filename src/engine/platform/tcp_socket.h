#pragma once

#include <memory>
#include <string>

#include "engine/platform/socket.h"

namespace cardhall {

// True for an IPv4 or IPv6 address written in numbers.
bool IsIpLiteral(const std::string& host);

// Starts a real connection. Names are never looked up, since that could hold up the frame.
std::unique_ptr<Socket> ConnectTcp(const std::string& host, uint16_t port);

}  // namespace cardhall
