/*
 * Turns a client's bytes into frames for the server and queues what the server sends back. Write
 * dispatches each complete frame at once, so replies land in the output queue before it returns,
 * and Read drains that queue. Closing stops both directions but leaves queued output readable.
 */
#include "standin/connection.h"

#include <algorithm>

#include "engine/log.h"
#include "standin/server.h"

namespace cardhall::standin {
namespace {

// A client this far behind has stopped reading.
constexpr size_t kMostUnread = 4 * 1024 * 1024;

}  // namespace

void Connection::Write(ByteSpan bytes) {
    while (_open && !bytes.empty()) {
        const std::span<uint8_t> space = _input.Space();
        const size_t count = std::min(space.size(), bytes.size());
        std::copy_n(bytes.begin(), count, space.begin());
        _input.Filled(count);
        bytes = bytes.subspan(count);

        while (_open) {
            const std::optional<FrameView> frame = _input.Next();
            if (!frame) break;
            // Counting comes before dispatch, so a cut that falls on a request still lets the
            // server handle it, but the reply is lost because Send finds the link closed.
            CountFrame();
            _server.Dispatch(*this, *frame);
        }
        if (_input.Broken()) Close();
    }
}

size_t Connection::Read(std::span<uint8_t> into) {
    const size_t count = std::min(into.size(), _output.size());
    std::copy_n(_output.begin(), count, into.begin());
    _output.erase(_output.begin(), _output.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

void Connection::Send(FrameCodes codes, ByteSpan body) {
    if (!_open || _server.Faults.DropFrames.contains(codes)) return;
    if (body.size() > kMaxFrameBody) {
        Log::Error("server: frame {}/{} is too long to send", codes.main, codes.child);
        Close();
    } else if (_server.Faults.HoldFrames.contains(codes)) {
        // Held frames don't count towards CutAfterFrames, neither here nor when ReleaseHeld passes
        // them to SendRaw.
        _held.push_back(BuildFrame(codes, body));
    } else {
        SendRaw(BuildFrame(codes, body));
        CountFrame();
    }
}

void Connection::SendRaw(ByteSpan bytes) {
    if (!_open) return;
    _output.insert(_output.end(), bytes.begin(), bytes.end());
    if (_output.size() > kMostUnread) Close();
}

void Connection::ReleaseHeld() {
    for (const Bytes& frame : std::exchange(_held, {})) SendRaw(frame);
}

void Connection::CountFrame() {
    std::optional<int>& left = _server.Faults.CutAfterFrames;
    // With 2 set, the first frame leaves 1 and the second reaches 0 and closes. The reset then
    // disarms the fault, so it cuts just one link.
    if (!left || --*left > 0) return;
    left.reset();
    Close();
}

}  // namespace cardhall::standin
