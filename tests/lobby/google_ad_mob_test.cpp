/*
 * Plays simulated rewarded videos and counts the free gold requests that reach the test server, so
 * a reward is judged by what the client asked for. Claims counts over the whole test, which is why
 * an unchanged total proves that nothing more was sent.
 */
#include "lobby/google_ad_mob.h"

#include "net/local_player.h"
#include "tables/table_manager.h"
#include "tests/support/journey.h"
#include "tools/drive/steps.h"

namespace cardhall {
namespace {

class RewardedVideo : public Journey {
protected:
    void Watch(double seconds, const std::string& button) {
        GoogleAdMob::Instance().UserChoseToWatchAd();
        Step(seconds);
        Click("SimulatedSheet/" + button);
        Step(0.5);
    }

    size_t Claims() { return server().Bodies(cs_pt_request_type::get_free_gold).size(); }
};

TEST_F(RewardedVideo, OnlyAVideoWatchedToItsEndIsClaimedAndOnlyWithinTheDaysAllowance) {
    steps::ReachLobby(*this);
    Watch(4, "CancelBtn");
    Watch(4, "FailBtn");
    EXPECT_EQ(Claims(), 0U);
    Watch(5.5, "ConfirmBtn");
    EXPECT_EQ(Claims(), 1U);
    EXPECT_FALSE(Sees("UIConnection"));

    // The day's count now equals the configured limit, so even a fully watched video adds no
    // claim.
    Me().Ps.daily.free_gold_times = GlobalInt(E_g_global_var::free_gold_times);
    Watch(5.5, "ConfirmBtn");
    EXPECT_EQ(Claims(), 1U);
}

TEST_F(RewardedVideo, ARewardEarnedBeforeTheLoginIsClaimedAfterIt) {
    StepFrame();
    Watch(5.5, "ConfirmBtn");
    // Nobody is logged in yet, so the reward has to be kept; the login below sends it once.
    EXPECT_EQ(Claims(), 0U);
    steps::ReachLogin(*this);
    Click("UILogin/TouristBtn");
    Until("UITipPanel");
    EXPECT_EQ(Claims(), 1U);
}

TEST_F(RewardedVideo, WithNoVideoLoadedThePlayerGetsATip) {
    // The unit id is cleared before the first frame, so no video gets loaded.
    GameDefine::Instance().adUnitId.clear();
    StepFrame();
    GoogleAdMob::Instance().UserChoseToWatchAd();
    EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText("google_mobild_ads_not_loaded"));
}

}  // namespace
}  // namespace cardhall
