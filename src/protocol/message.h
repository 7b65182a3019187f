#pragma once

#include "protocol/codec.h"

namespace cardhall {

// The base of every message and table record. `T` names its wire order once, and both directions follow:
//
//     static void fields(auto& m, auto& io) { io(m.id, AtMost<32>(m.phone_number)); }
//
// Messages are aggregates, built by field name: `cs_com_uint8{.value = 3}`.
template <class T>
struct Message {
    void serialize(codec::IWriter& out) const {
        auto write = [&out](const auto&... field) { (codec::ProtocolWriter::write(out, field), ...); };
        T::fields(static_cast<const T&>(*this), write);
    }

    // Stops at the first field that fails and answers false; bytes after the last field stay unread.
    bool deserialize(codec::IReader& in) {
        bool whole = true;
        auto read = [&](auto&&... field) {
            whole = whole && (codec::ProtocolReader::read(in, field) && ...);
        };
        T::fields(static_cast<T&>(*this), read);
        return whole;
    }
};

// Marks a string field that is read only when it has at most `Limit` bytes.
template <uint32_t Limit, class String>
codec::Limited<String> AtMost(String& text) {
    return {text, Limit};
}

template <class T>
Bytes Encode(const T& message) {
    Bytes bytes;
    codec::ByteWriter out(bytes);
    codec::ProtocolWriter::write(out, message);
    return bytes;
}

// Decodes into a fresh message. After a failure it holds what was read up to there.
template <class T>
bool Decode(ByteSpan bytes, T& message) {
    codec::ByteReader in(bytes);
    return codec::ProtocolReader::read(in, message);
}

// An enum value for a field that carries it as a plain byte.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr uint8_t ToByte(Enum value) {
    return static_cast<uint8_t>(value);
}

}  // namespace cardhall
