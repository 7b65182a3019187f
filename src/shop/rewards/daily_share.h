#pragma once

#include "engine/component.h"
#include "engine/services.h"

namespace cardhall {

struct SocialResult;

// Shares the day's link and claims its reward. It lives for the whole run, so that a claim which a lost
// connection cut off is made again after the relogin, whatever screen is open by then.
class DailyShare : public Component, public Singleton<DailyShare> {
public:
    // Does nothing once today's reward has been taken.
    void Share();

private:
    void OnCreate() override;
    void OnShared(const SocialResult& result);
    void OnRelogin();
    void AskForReward();

    // A share has succeeded, and its claim has not been answered.
    bool _isShareSucccess = false;
};

}  // namespace cardhall
