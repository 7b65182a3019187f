#include "engine/platform/shared_library.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cardhall {
namespace {

using testing::HasSubstr;

// Without the library, or without one of its functions, there is nothing to call and a reason to log, where
// a call through what was found would crash.
TEST(SharedLibraryTest, AMissingLibraryOrFunctionLeavesNothingToCall) {
    SharedLibrary missing("libcardhall-missing.so.0");
    const decltype(&SDL_GetVersion) fromMissing = missing.Find("SDL_GetVersion");
    EXPECT_EQ(fromMissing, nullptr);
    EXPECT_FALSE(missing.Complete());
    EXPECT_THAT(missing.Failure(), HasSubstr("libcardhall-missing.so.0"));

    SharedLibrary sdl("libSDL2-2.0.so.0");
    const decltype(&SDL_GetVersion) getVersion = sdl.Find("SDL_GetVersion");
    ASSERT_NE(getVersion, nullptr);
    SDL_version version{};
    getVersion(&version);
    EXPECT_EQ(version.major, 2);
    EXPECT_TRUE(sdl.Complete());

    const decltype(&SDL_GetVersion) unknown = sdl.Find("SDL_NoSuchFunction");
    EXPECT_EQ(unknown, nullptr);
    EXPECT_FALSE(sdl.Complete());
    EXPECT_THAT(sdl.Failure(), HasSubstr("SDL_NoSuchFunction"));
}

}  // namespace
}  // namespace cardhall
