#pragma once

#include <deque>
#include <map>
#include <memory>

#include "engine/platform/socket.h"
#include "net/packet.h"

namespace cardhall {

// The transport of one game connection: its socket, the requests waiting to go out or to be answered, and
// the bytes received. It keeps no timers and never reconnects; its owner steps it and replaces it.
class Client {
public:
    using PushRouter = std::function<void(const FrameView&)>;

    explicit Client(PushRouter onPush) : _onPush(std::move(onPush)) {}

    void StartConnect(std::unique_ptr<Socket> socket) { _socket = std::move(socket); }
    bool IsConnecting() const { return _socket && _socket->Status() == Socket::State::Connecting; }
    bool IsOk() const { return _socket && _socket->Status() == Socket::State::Open; }

    // A request whose codes are queued already is dropped, and so is one too long for a frame.
    void SendPacket(Packet packet);

    // Dispatches every whole frame that has arrived. False once nothing more can come. A callback's
    // exception passes through.
    bool Receive();
    // Writes everything queued. False when the connection does not take it.
    bool Send();

    // Forgets every request; their callbacks never run.
    void Close();

private:
    void Dispatch(const FrameView& frame);

    PushRouter _onPush;
    std::unique_ptr<Socket> _socket;
    FrameBuffer _received;
    std::deque<Packet> _sendQueue;
    // A reply says nothing but its codes, so a newer request takes over an older one's place and its reply.
    std::map<FrameCodes, Reply> _waiting;
};

}  // namespace cardhall
