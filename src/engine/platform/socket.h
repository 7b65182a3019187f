#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace cardhall {

// One TCP connection. No call ever waits; destroying it closes the connection.
class Socket {
public:
    enum class State {
        Connecting,
        Open,
        // The peer has closed its side, and Receive has handed out everything it sent before.
        Closed,
        // Refused, reset, unreachable, or the peer no longer takes what is sent.
        Failed,
    };

    virtual ~Socket() = default;

    virtual State Status() = 0;
    // Moves what has arrived into the buffer and gives its size. After a 0, Status tells why.
    virtual size_t Receive(std::span<uint8_t> buffer) = 0;
    // Takes all the bytes, or gives false because the connection is not open.
    virtual bool Send(std::span<const uint8_t> bytes) = 0;
};

// A connection that failed before it began.
class RefusedSocket final : public Socket {
public:
    State Status() override { return State::Failed; }
    size_t Receive(std::span<uint8_t>) override { return 0; }
    bool Send(std::span<const uint8_t>) override { return false; }
};

}  // namespace cardhall
