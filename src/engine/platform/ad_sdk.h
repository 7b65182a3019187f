#pragma once

#include <functional>
#include <string>

namespace cardhall {

// What the client needs of a rewarded-video SDK.
class AdSdk {
public:
    enum class Event { Loaded, FailedToLoad, Opened, Started, Rewarded, Closed, LeftApplication };

    virtual ~AdSdk() = default;

    virtual void SetPauseOnBackground(bool pause) = 0;
    virtual void Initialize(const std::string& appId, std::function<void(Event)> listener) = 0;
    virtual void Load(const std::string& unitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Uses up the loaded video.
    virtual void Show() = 0;
};

}  // namespace cardhall
