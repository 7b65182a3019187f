#pragma once

#include "engine/component.h"
#include "engine/platform/ad_sdk.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace cardhall {

// The bridge to the ad service. It keeps a video loaded, and asks the server for the free gold that
// one watched to its end has earned.
class GoogleAdMob : public Component, public Singleton<GoogleAdMob> {
public:
    explicit GoogleAdMob(std::unique_ptr<AdSdk> sdk) : rewardBasedVideo(std::move(sdk)) {}

    // Shows the video, or a tip when none is loaded.
    void UserChoseToWatchAd();
    void RequestRewardBasedVideo(const std::string& adUnitId);
    void onLoadAds();
    void onReward();

private:
    void OnStart() override;
    void OnFrame() override;

    void OnSdkEvent(AdSdk::Event event);
    Routine WaitReward();

    std::unique_ptr<AdSdk> rewardBasedVideo;
    // The SDK only raises these; the next frame acts on them.
    bool isOnUserReward = false;
    bool isOnClosed = false;
};

}  // namespace cardhall
