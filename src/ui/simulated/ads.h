#pragma once

#include "engine/platform/ad_sdk.h"
#include "ui/simulated/sheet.h"

namespace cardhall {

// An ad service whose every video is a short countdown, rewarded when it runs out.
class SimulatedAds final : public AdSdk, public Tracked {
public:
    void SetPauseOnBackground(bool) override {}
    void Initialize(const std::string& appId, std::function<void(Event)> listener) override;
    void Load(const std::string& unitId) override;
    bool IsLoaded() const override { return _loaded; }
    void Show() override;

private:
    void OnClosed(SimulatedSheet::Outcome outcome);

    std::function<void(Event)> _listener;
    bool _loaded = false;
};

}  // namespace cardhall
