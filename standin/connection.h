#pragma once

#include <deque>
#include <vector>

#include "protocol/frame.h"

namespace cardhall::standin {

class Account;
class Server;

// One client's game connection, as two byte pipes. Whoever carries the bytes (a socket, or a client in the
// same process) writes what the client sent and reads what the server has for it.
class Connection {
public:
    explicit Connection(Server& server) : _server(server) {}

    // Every request that these bytes complete is answered before this returns.
    void Write(ByteSpan bytes);
    // What was sent before a close can still be read.
    size_t Read(std::span<uint8_t> into);
    bool HasOutput() const { return !_output.empty(); }

    // The account hears of it at the server's next step, so that closing is safe from anywhere.
    void Close() { _open = false; }
    bool IsOpen() const { return _open; }

    void Send(FrameCodes codes, ByteSpan body);
    void SendRaw(ByteSpan bytes);
    void ReleaseHeld();

    // Who has logged in here, if anyone.
    Account* Player = nullptr;

private:
    void CountFrame();

    Server& _server;
    FrameBuffer _input;
    std::deque<uint8_t> _output;
    std::vector<Bytes> _held;
    bool _open = true;
};

}  // namespace cardhall::standin
