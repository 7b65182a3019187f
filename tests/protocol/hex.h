#pragma once

#include <sstream>
#include <string>

#include "protocol/streams.h"

namespace cardhall {

// Literal bytes, written like "E8 03 00".
inline Bytes Hex(const std::string& text) {
    Bytes bytes;
    std::istringstream words(text);
    for (int byte = 0; words >> std::hex >> byte;) bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

}  // namespace cardhall
