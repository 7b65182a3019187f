/*
 * Appends encoded bytes to a list the caller owns, and decodes by handing out views into the
 * source without copying.
 */
#include "protocol/streams.h"

namespace cardhall::codec {

void ByteWriter::write(ByteSpan bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

bool ByteReader::read(size_t size, ByteSpan& bytes) {
    if (_overrun || size > _rest.size()) {
        _overrun = true;
        return false;
    }
    bytes = _rest.first(size);
    _rest = _rest.subspan(size);
    return true;
}

}  // namespace cardhall::codec
