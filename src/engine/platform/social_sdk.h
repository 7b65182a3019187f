#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cardhall {

struct AccessToken {
    std::string userId;
    // A secret: it is never logged.
    std::string token;
    std::vector<std::string> permissions;

    bool IsUsable() const { return !userId.empty() && !token.empty(); }
};

// How the player left one of the social network's own screens.
struct SocialResult {
    bool cancelled = false;
    std::string error;
    // After a login.
    std::optional<AccessToken> token;
};

struct SharedLink {
    std::string contentUri;
    std::string title;
    std::string description;
    std::string photoUri;
};

// What the client needs of a social network's SDK.
class SocialSdk {
public:
    using Answer = std::function<void(const SocialResult&)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onHide` hears false when the SDK's screens cover the game, and true when they have gone.
    virtual void Init(const std::string& appId, std::function<void()> onDone,
                      std::function<void(bool isGameShown)> onHide) = 0;
    virtual void ActivateApp() = 0;

    // The logged-in user's; the SDK keeps it from run to run.
    virtual std::optional<AccessToken> CurrentToken() const = 0;
    virtual void LogIn(const std::vector<std::string>& permissions, Answer answer) = 0;
    virtual void ShareLink(const SharedLink& link, Answer answer) = 0;
};

}  // namespace cardhall
