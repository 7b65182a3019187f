#pragma once

#include <deque>

#include "engine/platform/socket.h"
#include "engine/platform/virtual_platform.h"
#include "protocol/frame.h"
#include "standin/dice.h"

namespace cardhall::soak {

// Stands between the client and the stand-in, and spoils what comes back while it is on: frames cut short,
// held back behind the next, sent twice, or with wild bytes where ids, seats, cards and counts lie, and
// spoilt copies of earlier frames pushed in between.
class HostileLink {
public:
    HostileLink(VirtualPlatform& platform, uint64_t seed);

    bool On = false;
    // The frames that it has spoilt or made up.
    int64_t Spoilt = 0;

private:
    class Tap;

    // What goes to the client in place of one frame from the server.
    void Pass(FrameView frame, Bytes& out);
    Bytes Wild(FrameCodes codes, ByteSpan body);
    uint8_t WildByte();

    standin::Dice _dice;
    // One body of each kind that the server has sent, to make wild copies of.
    std::map<FrameCodes, Bytes> _seen;
    std::optional<Bytes> _heldBack;
};

// A socket of the stand-in, seen through a HostileLink.
class HostileLink::Tap final : public Socket {
public:
    Tap(std::unique_ptr<Socket> inner, HostileLink& link) : _inner(std::move(inner)), _link(link) {}

    State Status() override;
    size_t Receive(std::span<uint8_t> buffer) override;
    bool Send(std::span<const uint8_t> bytes) override { return _inner->Send(bytes); }

private:
    std::unique_ptr<Socket> _inner;
    HostileLink& _link;
    FrameBuffer _frames;
    std::deque<uint8_t> _out;
    // Made-up pushes come once between two reads that find nothing, so that a reader's loop ends.
    bool _madeUp = false;
};

inline HostileLink::HostileLink(VirtualPlatform& platform, uint64_t seed) : _dice(seed) {
    platform.onConnect = [this, connect = std::move(platform.onConnect)](
                             const std::string& host, uint16_t port) -> std::unique_ptr<Socket> {
        auto socket = connect ? connect(host, port) : nullptr;
        if (!socket) return nullptr;
        _heldBack.reset();
        return std::make_unique<Tap>(std::move(socket), *this);
    };
}

inline uint8_t HostileLink::WildByte() {
    static constexpr uint8_t kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    return _dice.Chance(0.5) ? kEdges[_dice.Index(std::size(kEdges))]
                             : static_cast<uint8_t>(_dice.Index(256));
}

inline Bytes HostileLink::Wild(FrameCodes codes, ByteSpan body) {
    Bytes spoilt(body.begin(), body.end());
    const double roll = _dice.Real(0, 1);
    if (roll < 0.3 && !spoilt.empty()) {
        spoilt.resize(_dice.Index(spoilt.size()));
    } else if (roll < 0.4) {
        for (size_t i = 0, n = _dice.Index(24); i < n; ++i) spoilt.push_back(WildByte());
    } else {
        for (size_t i = 0, n = 1 + _dice.Index(4); i < n && !spoilt.empty(); ++i) {
            spoilt[_dice.Index(spoilt.size())] = WildByte();
        }
    }
    if (_dice.Chance(0.05)) codes.child = WildByte();
    ++Spoilt;
    return BuildFrame(codes, spoilt);
}

inline void HostileLink::Pass(FrameView frame, Bytes& out) {
    _seen[frame.codes].assign(frame.body.begin(), frame.body.end());
    const auto send = [&](const Bytes& bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); };
    Bytes whole = BuildFrame(frame.codes, frame.body);
    if (!On) {
        if (_heldBack) send(*std::exchange(_heldBack, {}));
        return send(whole);
    }

    const double roll = _dice.Real(0, 1);
    if (roll < 0.25) {
        send(Wild(frame.codes, frame.body));
    } else if (roll < 0.35) {
        send(whole);
        send(whole);
        ++Spoilt;
    } else if (roll < 0.45 && !_heldBack) {
        _heldBack = std::move(whole);
        ++Spoilt;
    } else {
        send(whole);
    }
    if (_heldBack && roll >= 0.45) send(*std::exchange(_heldBack, {}));
}

inline Socket::State HostileLink::Tap::Status() {
    const State state = _inner->Status();
    return !_out.empty() && state == State::Closed ? State::Open : state;
}

inline size_t HostileLink::Tap::Receive(std::span<uint8_t> buffer) {
    for (size_t got = 1; got > 0 && !_frames.Broken();) {
        got = _inner->Receive(_frames.Space());
        _frames.Filled(got);
        Bytes out;
        while (const auto frame = _frames.Next()) _link.Pass(*frame, out);
        _out.insert(_out.end(), out.begin(), out.end());
    }
    // Pushes out of nowhere, made from what the server has sent before.
    if (_link.On && !_link._seen.empty() && _out.empty() && !std::exchange(_madeUp, true)) {
        for (size_t i = 0, n = _link._dice.Index(4); i < n; ++i) {
            const auto kind = std::next(_link._seen.begin(), _link._dice.Index(_link._seen.size()));
            const Bytes frame = _link.Wild(kind->first, kind->second);
            _out.insert(_out.end(), frame.begin(), frame.end());
        }
    }
    const size_t count = std::min(buffer.size(), _out.size());
    std::copy_n(_out.begin(), count, buffer.begin());
    _out.erase(_out.begin(), _out.begin() + static_cast<ptrdiff_t>(count));
    if (count == 0) _madeUp = false;
    return count;
}

}  // namespace cardhall::soak
