#include "engine/platform/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/assets.h"

namespace cardhall {
namespace {

// Polls the mixer as frames would, until the device has opened or failed to.
void PollUntilSettled(Mixer& mixer) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.Opens() && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        mixer.Poll();
    }
}

// Nothing opens the device before the mixer is started. What was played meanwhile begins once it is open,
// paused if it was paused, and not at all if it was stopped. A mixer that is not audible never starts the
// sound at all.
TEST(MixerTest, WhatIsPlayedBeforeTheDeviceIsOpenBeginsOnceItIs) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto clip = AssetRoot() / "Sounds" / "ALLIN.wav";
    {
        Mixer mixer(true);
        const auto heard = mixer.NewSource(), stopped = mixer.NewSource(), music = mixer.NewSource();
        music->SetLoop(true);
        heard->Play(clip);
        stopped->Play(clip);
        stopped->Stop();
        music->Play(clip);
        music->SetPaused(true);
        mixer.Poll();
        EXPECT_TRUE(mixer.Opens());
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

        mixer.Start();
        PollUntilSettled(mixer);
        EXPECT_EQ(Mix_Playing(0), 1);
        EXPECT_EQ(Mix_Playing(1), 0);
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_PausedMusic(), 1);

        // Once open, a clip begins at once.
        stopped->Play(clip);
        EXPECT_EQ(Mix_Playing(1), 1);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

    Mixer silent(false);
    silent.NewSource()->Play(clip);
    silent.Start();
    EXPECT_FALSE(silent.Opens());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// A device that cannot open leaves what waited silent, and what comes later too. The sound system is let go
// of, whether it failed to start or started and found no device to open.
TEST(MixerTest, ADeviceThatFailsToOpenDropsWhatWaited) {
    const auto clip = AssetRoot() / "Sounds" / "ALLIN.wav";
    // The disk driver starts, and opens its device as a file, which cannot be made in a missing folder.
    SDL_setenv("SDL_DISKAUDIOFILE", "/nonexistent/folder/sound.raw", 1);
    for (const char* driver : {"no such driver", "disk"}) {
        SCOPED_TRACE(driver);
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
        Mixer mixer(true);
        const auto source = mixer.NewSource();
        source->Play(clip);
        mixer.Start();
        PollUntilSettled(mixer);
        EXPECT_FALSE(mixer.Opens());
        source->Play(clip);
        source->SetPaused(true);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace cardhall
