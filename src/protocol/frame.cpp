/*
 * Builds length-prefixed frames and cuts them back out of a stream, with Space, Filled and Next
 * taking turns on one buffer.
 */
#include "protocol/frame.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr size_t kLengthSize = 2;
constexpr size_t kCodesSize = 2;

}  // namespace

Bytes BuildFrame(FrameCodes codes, ByteSpan body) {
    // The length leaves out its own two bytes: a 300-byte body gives 302, sent as 1, 46.
    const size_t length = kCodesSize + body.size();
    Bytes frame(kLengthSize + length);
    frame[0] = static_cast<uint8_t>(length >> 8);
    frame[1] = static_cast<uint8_t>(length);
    frame[2] = codes.main;
    frame[3] = codes.child;
    std::ranges::copy(body, frame.begin() + kLengthSize + kCodesSize);
    return frame;
}

std::span<uint8_t> FrameBuffer::Space() {
    if (_start > 0) {
        // Moving the unread tail forward overwrites bytes that earlier views point to.
        std::copy(_bytes.data() + _start, _bytes.data() + _end, _bytes.data());
        _end -= _start;
        _start = 0;
    }
    return std::span(_bytes).subspan(_end);
}

std::optional<FrameView> FrameBuffer::Next() {
    const ByteSpan held = ByteSpan(_bytes).subspan(_start, _end - _start);
    if (held.size() < kLengthSize) return std::nullopt;

    const size_t length = size_t{held[0]} << 8 | held[1];
    // A frame larger than the buffer could never become whole: 65534 just fits, 65535 breaks the
    // stream.
    _broken = length < kCodesSize || kLengthSize + length > RecvBufSize;
    if (_broken || held.size() < kLengthSize + length) return std::nullopt;

    _start += kLengthSize + length;
    return FrameView{{held[2], held[3]}, held.subspan(kLengthSize + kCodesSize, length - kCodesSize)};
}

}  // namespace cardhall
