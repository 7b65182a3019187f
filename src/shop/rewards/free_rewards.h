#pragma once

#include "engine/engine.h"
#include "net/server_timer.h"

// The four small offers at the side of the lobby. Each is clickable as a whole.
namespace cardhall {

// An offer that can be taken a few times a day, with a wait in between. It looks at its timer once a second.
class TimedOffer : public Component {
protected:
    virtual void Check() = 0;
    // Shows the cooldown group, with the time left, while there is something to wait for.
    void ShowCooldown(Node& group, const ServerTimer& timer, bool anyLeft);

private:
    static constexpr double WAITTIME2 = 1;

    void OnTick() override;

    Ref<Text> surTime = Bind("surTime");
    double _waitTime2 = 0;
};

// Gold for watching a video.
class UIFreeAds : public TimedOffer {
private:
    void OnCreate() override;
    void OnEnable() override { ShowCount(); }
    void Check() override;
    void ShowCount();
    void OnClickAds();

    Ref<Text> adsMax = Bind("adsMax");
    Ref<Text> adsCount = Bind("adsCount");
    Ref<Node> AdsTimeObj = Bind("AdsTimeObj");
};

// The free scratch card. A hand points at it while one is free.
class UIFreeGuaGua : public TimedOffer {
private:
    void OnCreate() override;
    void OnEnable() override;
    void Check() override;

    Ref<Text> guaMax = Bind("guaMax");
    Ref<Text> guaCount = Bind("guaCount");
    Ref<Node> Hand = Bind("Hand");
    Ref<Node> TimeParent = Bind("TimeParent");
    bool _isNeesCalcFree = true;
};

// Leads to the invitations.
class UIFreeShare : public Component {
private:
    void OnCreate() override;
};

// Leads to the sign-in.
class UIFreeSign : public Component {
private:
    void OnCreate() override;
};

}  // namespace cardhall
