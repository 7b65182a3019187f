#pragma once

#include <string>

#include "protocol/common.h"

namespace cardhall {

// For the log: the result's name, or its number if it has none.
std::string ErrorName(cs_com_error_type type);

}  // namespace cardhall
