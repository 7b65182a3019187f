/*
 * Passes start-up, login and sharing on to the SocialSdk it owns, and logs outcomes. Creation
 * activates an SDK that is already initialized, or starts Init, whose callback activates it. A
 * login's result goes through TokenAfter, and the token found there, or an empty one, reaches the
 * caller's callback.
 */
#include "core/facebook_sdk.h"

#include "core/game_define.h"
#include "engine/clock.h"
#include "engine/log.h"

namespace cardhall {

void FaceBookSDK::OnCreate() {
    if (_sdk->IsInitialized()) return _sdk->ActivateApp();
    // While the SDK hides the game the time scale is 0; showing it again sets 1, whatever the
    // scale was before.
    _sdk->Init(
        GameDefine::Instance().socialAppId, [this] { InitCallback(); },
        [](bool isGameShown) { Clock::SetTimeScale(isGameShown ? 1 : 0); });
}

void FaceBookSDK::InitCallback() {
    if (_sdk->IsInitialized()) return _sdk->ActivateApp();
    Log::Info("Failed to Initialize the Facebook SDK");
}

std::optional<AccessToken> FaceBookSDK::CurrentToken() const {
    const auto token = _sdk->CurrentToken();
    return token && token->IsUsable() ? token : std::nullopt;
}

void FaceBookSDK::LoginFaceBook(Callback<bool, const AccessToken&> func) {
    _sdk->LogIn({"public_profile", "email", "user_friends"}, [this, func](const SocialResult& result) {
        const auto token = TokenAfter(result);
        func(token.has_value(), token.value_or(AccessToken{}));
    });
}

std::optional<AccessToken> FaceBookSDK::TokenAfter(const SocialResult& result) const {
    // A usable current token wins over the result, so a login that was cancelled or failed still
    // answers true while the SDK holds one.
    if (auto current = CurrentToken()) return current;

    if (!result.error.empty()) {
        Log::Info("login Error : {}", result.error);
    } else if (result.cancelled) {
        Log::Info("user canceled : True");
    } else if (result.token && result.token->IsUsable()) {
        Log::Info("success");
        return result.token;
    } else {
        Log::Info("the social login gave no token");
    }
    return std::nullopt;
}

void FaceBookSDK::Share(const SharedLink& link, Callback<const SocialResult&> func) {
    _sdk->ShareLink(link, std::move(func));
}

void FaceBookSDK::AuthCallback(const SocialResult&) const {
    const auto token = CurrentToken();
    if (!token) return Log::Info("User cancelled login");
    Log::Info("{}", token->userId);
    for (const std::string& permission : token->permissions) Log::Info("{}", permission);
}

}  // namespace cardhall
