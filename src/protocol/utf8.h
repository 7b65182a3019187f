#pragma once

#include <string>

#include "protocol/streams.h"

namespace cardhall::codec {

// The bytes as well-formed UTF-8: U+FFFD stands in for each invalid sequence.
std::string RepairUtf8(ByteSpan bytes);

}  // namespace cardhall::codec
