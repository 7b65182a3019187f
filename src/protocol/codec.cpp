/*
 * Encodes and decodes what a raw copy of memory cannot handle: dynamic sizes, strings, byte arrays
 * and bools. Strings and byte arrays share one form, a dynamic size and then the bytes, through
 * WriteSized and ReadSized. The readers fill the caller's value only after the input has proved
 * long enough and within its limit.
 */
#include "protocol/codec.h"

#include <array>
#include <stdexcept>

#include "protocol/utf8.h"

namespace cardhall::codec {
namespace {

constexpr int kFirstByteBits = 6;
constexpr uint8_t kFirstByteMask = (1 << kFirstByteBits) - 1;

void WriteSized(IWriter& out, ByteSpan bytes) {
    ProtocolWriter::writeDynSize(out, bytes.size());
    out.write(bytes);
}

bool ReadSized(IReader& in, ByteSpan& bytes, uint32_t limit) {
    uint32_t size = 0;
    // The limit is tested before the bytes are taken, but the size itself has been consumed by
    // then.
    return ProtocolReader::readDynSize(in, size) && size <= limit && in.read(size, bytes);
}

}  // namespace

void ProtocolWriter::writeDynSize(IWriter& out, size_t size) {
    if (size > kMaxDynSize) throw std::length_error("a size of 2^30 or more cannot be encoded");

    // Counts the bytes needed beyond the six bits of the first: 300 needs one more and becomes
    // 0x41 0x2C. The check above keeps this at three or less, which fits the top two bits and the
    // array.
    size_t extra = 0;
    while (size >> (kFirstByteBits + 8 * extra) != 0) ++extra;

    std::array<uint8_t, 4> bytes{};
    for (size_t i = 0; i <= extra; ++i) bytes[i] = static_cast<uint8_t>(size >> (8 * (extra - i)));
    bytes[0] |= static_cast<uint8_t>(extra << kFirstByteBits);
    out.write({bytes.data(), extra + 1});
}

void ProtocolWriter::write(IWriter& out, const std::string& text) {
    WriteSized(out, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void ProtocolWriter::write(IWriter& out, const Bytes& bytes) {
    WriteSized(out, bytes);
}

bool ProtocolReader::readDynSize(IReader& in, uint32_t& size) {
    uint8_t first = 0;
    if (!read(in, first)) return false;

    ByteSpan rest;
    const size_t extra = first >> kFirstByteBits;
    if (extra > 0 && !in.read(extra, rest)) return false;

    size = first & kFirstByteMask;
    // Undoes the example of 300: 0x41 leaves 1 after the mask, and 1 << 8 | 0x2C is 300.
    for (const uint8_t byte : rest) size = size << 8 | byte;
    return true;
}

bool ProtocolReader::read(IReader& in, bool& value) {
    uint8_t byte = 0;
    if (!read(in, byte)) return false;
    // Goes through a byte because copying anything but 0 or 1 straight into a bool would be
    // undefined behaviour.
    value = byte != 0;
    return true;
}

bool ProtocolReader::read(IReader& in, std::string& text, uint32_t maxValue) {
    ByteSpan bytes;
    if (!ReadSized(in, bytes, maxValue)) return false;
    // The limit applied to the bytes as sent; the repaired text can be longer, as U+FFFD takes
    // three bytes.
    text = RepairUtf8(bytes);
    return true;
}

bool ProtocolReader::read(IReader& in, Bytes& bytes, uint32_t maxValue) {
    ByteSpan found;
    if (!ReadSized(in, found, maxValue)) return false;
    bytes.assign(found.begin(), found.end());
    return true;
}

}  // namespace cardhall::codec
