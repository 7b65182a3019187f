#pragma once

#include "tools/drive/driver.h"

namespace cardhall {

// Carries out one line of cardhall-drive's input, and gives its answer as one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace cardhall
