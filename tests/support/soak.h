#pragma once

#include <cstdlib>

namespace cardhall {

// How many rounds of random play a game is put through: a few, or all of them when CARDHALL_SOAK is 1.
inline int SoakRounds(int few = 12, int all = 200) {
    const char* soak = std::getenv("CARDHALL_SOAK");
    return soak && *soak == '1' ? all : few;
}

}  // namespace cardhall
