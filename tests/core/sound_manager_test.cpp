/*
 * Checks which audio source a sound takes, how loud it is, and what a clip that cannot be found
 * leads to, all read from the platform's own record of sources and plays.
 */
#include "core/sound_manager.h"

#include "core/resource_manager.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

using Sound = Journey;

TEST_F(Sound, EffectsTakeTenSourcesInTurnAndLeaveTheMusicAlone) {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayMusic("main_back");
    for (int i = 0; i < 11; ++i) sound.PlayClick();

    const auto& played = platform().soundsPlayed;
    ASSERT_EQ(played.size(), 12U);
    EXPECT_TRUE(played[0].loop);
    std::vector<size_t> sources;
    for (size_t i = 1; i < played.size(); ++i) sources.push_back(played[i].source);
    // The turn starts at source 1, wraps to 0 after 9, and the eleventh click takes source 1
    // again.
    EXPECT_THAT(sources, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1));
    EXPECT_EQ(platform().audioSources[played[0].source].clip, "main_back");
}

TEST_F(Sound, ASwitchMutesItsOwnSourcesAtOnceAndInTheNextRun) {
    SoundManager::Instance().PlayClick();
    // The click has already been played, so the volume has to change on its source and not just
    // for later sounds.
    SoundManager::Instance().SetSoundVolume(0);
    EXPECT_EQ(platform().audioSources[platform().soundsPlayed.back().source].volume, 0);

    Restart();
    SoundManager::Instance().PlayClick();
    EXPECT_EQ(platform().soundsPlayed.back().volume, 0);
    // PlaySound keeps its full volume of 1, since SetSoundVolume governs the clicks and not this
    // kind of sound.
    SoundManager::Instance().PlaySound("main_click");
    EXPECT_EQ(platform().soundsPlayed.back().volume, 1);
}

TEST_F(Sound, AMissingClipPlaysNothing) {
    // The second argument of 2 adds the ending _man to the clip's name, and there is no such clip.
    Util::PlaySound("main_click", 2);
    EXPECT_TRUE(Logged("missing sound main_click_man"));
    EXPECT_EQ(TakeErrors().size(), 1U) << "a journey or the tour fails on it";
    EXPECT_THAT(platform().soundsPlayed, testing::IsEmpty());
    // A name that climbs out of its folder is refused, although main_click itself plays in the
    // tests above.
    EXPECT_FALSE(ResourceManager::LoadAudio("../Sounds/main_click"));
    EXPECT_FALSE(ResourceManager::LoadPrefab("main_click"));
}

}  // namespace
}  // namespace cardhall
