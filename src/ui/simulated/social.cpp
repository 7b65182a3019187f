/*
 * Answers login and share requests from a simulated sheet instead of a network. Both go through
 * Ask, which turns the sheet's outcome into a result; a confirmed login also stores a flag, from
 * which CurrentToken builds the token whenever it is asked. Init must come before either request,
 * since it sets the _onHide callback that Ask calls.
 */
#include "ui/simulated/social.h"

#include "core/string_hash.h"
#include "engine/stage.h"
#include "tables/local_text.h"

namespace cardhall {
namespace {

// Only the fact is stored; the token follows from the device.
constexpr const char* kLoggedInKey = "SimulatedSocialLogin";

}  // namespace

void SimulatedSocial::Init(const std::string&, std::function<void()> onDone,
                           std::function<void(bool)> onHide) {
    _onHide = std::move(onHide);
    onDone();
}

std::optional<AccessToken> SimulatedSocial::CurrentToken() const {
    Stage& stage = Stage::Current();
    if (stage.preferences().GetInt(kLoggedInKey) == 0) return std::nullopt;

    const auto derived = [&stage](const char* purpose) {
        // The purpose goes into the hash, so user and token get different inputs, and the same
        // device gives the same values in every run. The unsigned cast keeps a minus sign out.
        return std::to_string(static_cast<uint32_t>(StringHash::get(purpose + stage.platform().DeviceId())));
    };
    return AccessToken{derived("user"), "simulated-token-" + derived("token"), _permissions};
}

void SimulatedSocial::LogIn(const std::vector<std::string>& permissions, Answer answer) {
    Ask({"emoji/👥", "simulated_login", "simulated_login_confirm", LocalText("simulated_login_detail")},
        [this, permissions, answer](SocialResult result) {
            // A cancelled or failed login changes nothing, so an earlier one stays in force.
            if (!result.cancelled && result.error.empty()) {
                Stage::Current().preferences().SetInt(kLoggedInKey, 1);
                _permissions = permissions;
                // Comes after the two lines above, because CurrentToken reads both the flag and
                // the permissions.
                result.token = CurrentToken();
            }
            answer(result);
        });
}

void SimulatedSocial::ShareLink(const SharedLink& link, Answer answer) {
    Ask({"emoji/📣", "simulated_share", "simulated_share_confirm", link.contentUri}, std::move(answer));
}

void SimulatedSocial::Ask(const SimulatedSheet::Content& content, Answer answer) {
    using enum SimulatedSheet::Outcome;
    const auto onClosed = [this, answer](SimulatedSheet::Outcome outcome) {
        _onHide(true);
        // Confirmed gives neither a cancel nor an error, which is what LogIn takes for success.
        answer({.cancelled = outcome == Cancelled, .error = outcome == Failed ? "simulated failure" : ""});
    };
    SimulatedSheet::Open(content, {this, onClosed});
    // Told after Open, because Open may cancel an earlier sheet, whose closing reports true; the
    // other way round, that true would come last while the new sheet is up.
    _onHide(false);
}

}  // namespace cardhall
