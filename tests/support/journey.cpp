/*
 * Turns on the server's recording where it runs in this process, and checks for leftover errors
 * when the test ends.
 */
#include "tests/support/journey.h"

namespace cardhall {

Journey::Journey(Settings settings, uint32_t seed) : Driver(std::move(settings), seed) {
    // Tests that read back request bodies through server() rely on this being set before they act.
    if (IsInProcess()) server().Recording = true;
}

Journey::~Journey() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace cardhall
