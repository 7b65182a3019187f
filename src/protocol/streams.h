#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cardhall {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

namespace codec {

// Where encoded bytes go.
class IWriter {
public:
    virtual void write(ByteSpan bytes) = 0;

protected:
    ~IWriter() = default;
};

// Where bytes to decode come from.
class IReader {
public:
    // Consumes the next `size` bytes and shows them in place. False when fewer remain.
    virtual bool read(size_t size, ByteSpan& bytes) = 0;

protected:
    ~IReader() = default;
};

// Appends to a byte list.
class ByteWriter final : public IWriter {
public:
    explicit ByteWriter(Bytes& bytes) : _bytes(bytes) {}

    void write(ByteSpan bytes) override;

private:
    Bytes& _bytes;
};

// Reads a slice that outlives it. Once a read has failed, every later one fails too.
class ByteReader final : public IReader {
public:
    explicit ByteReader(ByteSpan bytes) : _rest(bytes) {}

    bool read(size_t size, ByteSpan& bytes) override;

private:
    ByteSpan _rest;
    bool _overrun = false;
};

}  // namespace codec
}  // namespace cardhall
