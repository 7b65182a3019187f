#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/drive/driver.h"

namespace cardhall {

// A test that plays the whole client against the stand-in, from a first run. It fails if an error is logged
// that it has not taken with TakeErrors.
class Journey : public testing::Test, public Driver {
protected:
    explicit Journey(Settings settings = {}, uint32_t seed = 1);
    ~Journey() override;
};

}  // namespace cardhall
