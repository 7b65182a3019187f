/*
 * Queues outgoing packets, writes them in order and pairs each incoming reply with its request by
 * the frame codes. A packet's callback moves from _sendQueue to _waiting as the packet is written,
 * and leaves _waiting when the reply comes; pushes bypass both and go to _onPush.
 */
#include "net/client.h"

#include <algorithm>

#include "engine/log.h"

namespace cardhall {

void Client::SendPacket(Packet packet) {
    if (packet.body.size() > kMaxFrameBody) {
        Log::Error("request {}/{} is too long to send: {} bytes", packet.codes.main, packet.codes.child,
                   packet.body.size());
        return;
    }
    // Only unsent packets are searched: the first one keeps its body and callback, and its codes
    // can be queued again once it has gone out.
    if (std::ranges::find(_sendQueue, packet.codes, &Packet::codes) != _sendQueue.end()) return;
    _sendQueue.push_back(std::move(packet));
}

bool Client::Send() {
    while (!_sendQueue.empty()) {
        Packet packet = std::move(_sendQueue.front());
        _sendQueue.pop_front();
        _waiting[packet.codes] = std::move(packet.reply);
        Log::Info("<color=#FFA500>send to server :  main >>> : {}    child  >>> :  {}</color>",
                  packet.codes.main, packet.codes.child);
        if (!_socket || !_socket->Send(BuildFrame(packet.codes, packet.body))) return false;
    }
    return true;
}

bool Client::Receive() {
    if (!_socket) return false;
    const size_t count = _socket->Receive(_received.Space());
    // No bytes is not a break in itself; the socket's state decides.
    if (count == 0) return IsOk();

    _received.Filled(count);
    // A callback may close this client, and what follows its frame then belongs to nobody.
    while (_socket) {
        const std::optional<FrameView> frame = _received.Next();
        if (!frame) break;
        Dispatch(*frame);
    }
    if (_received.Broken()) Log::Warning("the server sent a frame of an impossible length");
    return _socket && !_received.Broken();
}

void Client::Dispatch(const FrameView& frame) {
    const auto [main, child] = frame.codes;
    if (frame.codes.IsPush()) {
        Log::Info("<color=#00ff00>push    main <<< : {}    child <<< :  {}</color>", main, child);
        _onPush(frame);
        return;
    }
    Log::Info("<color=#1E90FF>receive    main <<< : {}    child <<< :  {}</color>", main, child);
    // Extracting takes the entry out before the callback runs, so the callback may send the same
    // codes again or close the client. A reply nobody waits for is dropped.
    if (auto request = _waiting.extract(frame.codes)) request.mapped().Execute(frame.body);
}

void Client::Close() {
    _socket.reset();
    _sendQueue.clear();
    _waiting.clear();
}

}  // namespace cardhall
