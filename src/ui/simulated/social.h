#pragma once

#include "engine/platform/social_sdk.h"
#include "ui/simulated/sheet.h"

namespace cardhall {

// A social network with one user, who belongs to this device. Nothing leaves the machine.
class SimulatedSocial final : public SocialSdk, public Tracked {
public:
    bool IsInitialized() const override { return _onHide != nullptr; }
    void Init(const std::string& appId, std::function<void()> onDone,
              std::function<void(bool)> onHide) override;
    void ActivateApp() override {}

    std::optional<AccessToken> CurrentToken() const override;
    void LogIn(const std::vector<std::string>& permissions, Answer answer) override;
    void ShareLink(const SharedLink& link, Answer answer) override;

private:
    void Ask(const SimulatedSheet::Content& content, Answer answer);

    std::function<void(bool)> _onHide;
    std::vector<std::string> _permissions;
};

}  // namespace cardhall
