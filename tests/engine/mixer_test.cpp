#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/assets.h"

namespace cardhall {
namespace {

// The device opens on a thread of its own as the mixer is made: a clip played at once waits for it, and is
// heard. A mixer that is not audible never starts the sound at all.
TEST(MixerTest, AClipPlayedWhileTheDeviceOpensIsHeard) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto clip = AssetRoot() / "Sounds" / "ALLIN.wav";
    {
        Mixer mixer(true);
        const auto source = mixer.NewSource();
        source->Play(clip);
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    Mixer silent(false);
    silent.NewSource()->Play(clip);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
}  // namespace cardhall
