/*
 * Plays the part of an ad service by sending its events to one listener, which Initialize must
 * have set before Load or Show is used. Rewarded comes from the sheet's countdown and Closed from
 * its answer, so a sheet cancelled early closes without a reward.
 */
#include "ui/simulated/ads.h"

namespace cardhall {
namespace {

constexpr int kVideoSeconds = 5;

}  // namespace

void SimulatedAds::Initialize(const std::string&, std::function<void(Event)> listener) {
    _listener = std::move(listener);
}

void SimulatedAds::Load(const std::string& unitId) {
    _loaded = !unitId.empty();
    _listener(_loaded ? Event::Loaded : Event::FailedToLoad);
}

void SimulatedAds::Show() {
    // Uses up the loaded video: a second Show does nothing until Load is called again.
    if (!std::exchange(_loaded, false)) return;
    SimulatedSheet& sheet = SimulatedSheet::Open({"emoji/📺", "simulated_ad", "simulated_ad_confirm"},
                                                 {this, &SimulatedAds::OnClosed});
    _listener(Event::Opened);
    _listener(Event::Started);
    sheet.CountDown(kVideoSeconds, {this, [this] { _listener(Event::Rewarded); }});
}

void SimulatedAds::OnClosed(SimulatedSheet::Outcome outcome) {
    if (outcome == SimulatedSheet::Outcome::Failed) Log::Warning("the simulated video failed");
    _listener(Event::Closed);
}

}  // namespace cardhall
