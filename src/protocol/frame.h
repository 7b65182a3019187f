#pragma once

#include <compare>
#include <optional>

#include "protocol/common.h"

// The one unit of the game connection, the same in both directions: a big-endian 16-bit count of the bytes
// that follow, a main code, a child code, and the encoded body.
namespace cardhall {

enum class cs_pt_request_type : uint8_t;
enum class cs_pt_push_type : uint8_t;
enum class cs_game_tp_request_type : uint8_t;
enum class cs_game_tp_push_type : uint8_t;
enum class cs_game_dwcp_request_type : uint8_t;
enum class cs_game_dwcp_push_type : uint8_t;
enum class cs_rummy_request_type : uint8_t;
enum class cs_rummy_push_type : uint8_t;
enum class cs_ab_request_type : uint8_t;
enum class cs_ab_push_type : uint8_t;
enum class cs_poker_request_type : uint8_t;
enum class cs_poker_push_type : uint8_t;

// What a frame is. Any request or push value converts to it, since its enum tells the family.
struct FrameCodes {
    using Family = cs_com_parent_protocol_type;

    uint8_t main = 0;
    uint8_t child = 0;

    constexpr FrameCodes(uint8_t mainCode, uint8_t childCode) : main(mainCode), child(childCode) {}
    constexpr FrameCodes(cs_pt_request_type c) : FrameCodes(ToByte(Family::platform), ToByte(c)) {}
    constexpr FrameCodes(cs_pt_push_type c) : FrameCodes(ToByte(Family::platform_push), ToByte(c)) {}
    constexpr FrameCodes(cs_game_tp_request_type c) : FrameCodes(ToByte(Family::teen_patti), ToByte(c)) {}
    constexpr FrameCodes(cs_game_tp_push_type c) : FrameCodes(ToByte(Family::teen_patti_push), ToByte(c)) {}
    constexpr FrameCodes(cs_game_dwcp_request_type c) : FrameCodes(ToByte(Family::dwcp), ToByte(c)) {}
    constexpr FrameCodes(cs_game_dwcp_push_type c) : FrameCodes(ToByte(Family::dwcp_push), ToByte(c)) {}
    constexpr FrameCodes(cs_rummy_request_type c) : FrameCodes(ToByte(Family::rummy), ToByte(c)) {}
    constexpr FrameCodes(cs_rummy_push_type c) : FrameCodes(ToByte(Family::rummy_push), ToByte(c)) {}
    constexpr FrameCodes(cs_ab_request_type c) : FrameCodes(ToByte(Family::andar_bahar), ToByte(c)) {}
    constexpr FrameCodes(cs_ab_push_type c) : FrameCodes(ToByte(Family::andar_bahar_push), ToByte(c)) {}
    constexpr FrameCodes(cs_poker_request_type c) : FrameCodes(ToByte(Family::poker), ToByte(c)) {}
    constexpr FrameCodes(cs_poker_push_type c) : FrameCodes(ToByte(Family::poker_push), ToByte(c)) {}

    constexpr bool IsPush() const { return main % 2 == 1; }

    auto operator<=>(const FrameCodes&) const = default;
};

constexpr size_t kMaxFrameBody = 65533;

// The body must not be longer than kMaxFrameBody.
Bytes BuildFrame(FrameCodes codes, ByteSpan body);

// A frame that lies in a FrameBuffer, valid until that is next asked for space.
struct FrameView {
    FrameCodes codes;
    ByteSpan body;
};

// Collects the bytes of a stream and cuts whole frames out of them, in place.
class FrameBuffer {
public:
    static constexpr size_t RecvBufSize = 65536;

    // Where the next bytes go; say with `Filled` how many came. Never empty once `Next` has run dry.
    std::span<uint8_t> Space();
    void Filled(size_t count) { _end += count; }

    std::optional<FrameView> Next();
    // The stream announced a length that no frame can have, and cannot be read any further.
    bool Broken() const { return _broken; }

private:
    Bytes _bytes = Bytes(RecvBufSize);
    size_t _start = 0;
    size_t _end = 0;
    bool _broken = false;
};

}  // namespace cardhall
