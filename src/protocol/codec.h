#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <type_traits>

#include "protocol/streams.h"

// The wire format of messages and table files. It has no tags and no lengths but those of strings and
// lists: a message is its fields, one after another. Numbers are little-endian; sizes are "dynamic",
// one to four big-endian bytes whose top two bits count the bytes that follow.
namespace cardhall::codec {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

inline constexpr uint32_t kMaxDynSize = (1u << 30) - 1;
inline constexpr uint32_t kNoLimit = UINT32_MAX;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Record = requires(T& record, IReader& reader) {
    record.deserialize(reader);
};

// A string field with the most bytes that a reader accepts for it. Writers ignore the limit.
template <class String>
struct Limited {
    String& text;
    uint32_t limit;
};

struct ProtocolWriter {
    // Throws std::length_error for a size above kMaxDynSize.
    static void writeDynSize(IWriter& out, size_t size);
    static void writeMid(IWriter& out, int value) { write(out, static_cast<uint16_t>(value)); }

    static void write(IWriter& out, const std::string& text);
    static void write(IWriter& out, const Bytes& bytes);

    template <Scalar T>
    static void write(IWriter& out, T value) {
        out.write({reinterpret_cast<const uint8_t*>(&value), sizeof value});
    }

    template <class String>
    static void write(IWriter& out, Limited<String> field) {
        write(out, field.text);
    }

    template <Record T>
    static void write(IWriter& out, const T& record) {
        record.serialize(out);
    }

    template <class T>
    static void write(IWriter& out, const std::vector<T>& list) {
        writeDynSize(out, list.size());
        for (const T& element : list) write(out, element);
    }
};

// Every read answers false when the input ends too soon or a limit is passed. The value then stays as it
// was, except that a list keeps its whole elements and a record the fields before the one that failed.
struct ProtocolReader {
    static bool readDynSize(IReader& in, uint32_t& size);
    static bool readMid(IReader& in, uint16_t& value) { return read(in, value); }

    static bool read(IReader& in, bool& value);
    // Malformed UTF-8 is no failure: each invalid sequence becomes U+FFFD.
    static bool read(IReader& in, std::string& text, uint32_t maxValue = kNoLimit);
    static bool read(IReader& in, Limited<std::string> field) { return read(in, field.text, field.limit); }
    // A byte array: all of it or nothing. A list of bytes has the same form but is read as a list.
    static bool read(IReader& in, Bytes& bytes, uint32_t maxValue);

    template <Scalar T>
    static bool read(IReader& in, T& value) {
        ByteSpan bytes;
        if (!in.read(sizeof value, bytes)) return false;
        std::memcpy(&value, bytes.data(), sizeof value);
        return true;
    }

    template <Record T>
    static bool read(IReader& in, T& record) {
        return record.deserialize(in);
    }

    // The list grows by what is really there: its claimed count reserves nothing.
    template <class T>
    static bool read(IReader& in, std::vector<T>& list) {
        uint32_t count = 0;
        if (!readDynSize(in, count)) return false;
        for (; count > 0; --count) {
            if (!read(in, list.emplace_back())) {
                list.pop_back();
                return false;
            }
        }
        return true;
    }
};

}  // namespace cardhall::codec
