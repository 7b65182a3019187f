/*
 * Builds the web addresses that depend on the run's settings, and answers questions about a
 * Facebook login from the same per-run record.
 */
#include "core/game_define.h"

#include <fmt/format.h>

#include "engine/platform/web.h"
#include "engine/services.h"

namespace cardhall {

GameDefine& GameDefine::Instance() {
    return PerRun<GameDefine>();
}

std::string GameDefine::WebAddress(std::string_view path) const {
    const bool isIpv6 = SERVER_ADDR.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/{}", isIpv6 ? "[" + SERVER_ADDR + "]" : SERVER_ADDR, WEB_PORT, path);
}

std::string GameDefine::SocialGraphAddress(std::string_view path) const {
    return fmt::format("{}/{}", socialGraphUrl.empty() ? WebAddress("social") : socialGraphUrl, path);
}

bool Util::IsFacebookLogin() {
    return GameDefine::Instance().LoginType == cs_pt_login_type::facebook;
}

std::string Util::FbIconUrl() {
    const GameDefine& game = GameDefine::Instance();
    return game.SocialGraphAddress(UrlEncoded(game.Facebook_userID) + "/picture?type=large");
}

}  // namespace cardhall
