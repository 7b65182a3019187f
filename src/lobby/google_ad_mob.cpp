/*
 * Keeps a rewarded video ready and turns a watched one into a request for free gold. The SDK's
 * events only set flags, and OnFrame picks them up: a close loads the next video, a reward starts
 * a routine that waits for login before it asks the server.
 */
#include "lobby/google_ad_mob.h"

#include "core/game_define.h"
#include "engine/log.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

void GoogleAdMob::OnStart() {
    rewardBasedVideo->SetPauseOnBackground(true);
    Log::Info(" google mobile ads initialize^^^^^^^^^^^^^");
    rewardBasedVideo->Initialize(GameDefine::Instance().adAppId,
                                 [this](AdSdk::Event event) { OnSdkEvent(event); });
    onLoadAds();
}

void GoogleAdMob::UserChoseToWatchAd() {
    // A video that is not loaded yet is not queued: the player sees the tip and has to ask again.
    if (rewardBasedVideo->IsLoaded()) return rewardBasedVideo->Show();
    UIManager::Instance().ShowTip("google_mobild_ads_not_loaded");
}

void GoogleAdMob::RequestRewardBasedVideo(const std::string& adUnitId) {
    rewardBasedVideo->Load(adUnitId);
}

void GoogleAdMob::onLoadAds() {
    RequestRewardBasedVideo(GameDefine::Instance().adUnitId);
}

void GoogleAdMob::OnSdkEvent(AdSdk::Event event) {
    if (event == AdSdk::Event::Closed) isOnClosed = true;
    if (event == AdSdk::Event::Rewarded) {
        Log::Info("HandleRewardBasedVideoRewarded");
        isOnUserReward = true;
    }
}

void GoogleAdMob::OnFrame() {
    // The close goes first and takes the whole frame. When both flags are up, this frame loads the
    // next video and the reward is handled on the following one.
    if (std::exchange(isOnClosed, false)) {
        onLoadAds();
    } else if (isOnUserReward) {
        Log::Info("isOnUserReward");
        onReward();
    }
}

void GoogleAdMob::onReward() {
    Log::Info("onReward");
    Start(this, WaitReward());
}

Routine GoogleAdMob::WaitReward() {
    Log::Info("IEnumerator WaitReward");
    // Cleared before the wait, or OnFrame would start another routine on every frame until the
    // login succeeds.
    isOnUserReward = false;
    while (!NetLoginManager::Instance().LoginSuccess()) co_await NextFrame();

    // Read only after the login, when the daily count is there to compare. A player at the limit
    // sends no request.
    if (Me().Ps.daily.free_gold_times >= GlobalInt(E_g_global_var::free_gold_times)) co_return;
    NetManager::SendPlatform(cs_pt_request_type::get_free_gold, Awaited());
}

}  // namespace cardhall
