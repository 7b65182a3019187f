#pragma once

#include "core/callback.h"
#include "engine/component.h"
#include "engine/platform/social_sdk.h"
#include "engine/services.h"

namespace cardhall {

// The bridge to the social network: login and link sharing.
class FaceBookSDK : public Component, public Singleton<FaceBookSDK> {
public:
    explicit FaceBookSDK(std::unique_ptr<SocialSdk> sdk) : _sdk(std::move(sdk)) {}

    // The logged-in user's token, if it has both its id and its text.
    std::optional<AccessToken> CurrentToken() const;
    // Answers true with a usable token, or false with an empty one.
    void LoginFaceBook(Callback<bool, const AccessToken&> func);
    void Share(const SharedLink& link, Callback<const SocialResult&> func = {});
    // Only logs how a login went.
    void AuthCallback(const SocialResult& result) const;

private:
    void OnCreate() override;

    void InitCallback();
    std::optional<AccessToken> TokenAfter(const SocialResult& result) const;

    std::unique_ptr<SocialSdk> _sdk;
};

}  // namespace cardhall
