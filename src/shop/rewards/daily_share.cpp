/*
 * Shares a link through Facebook and, once that succeeds, asks the server for the reward. A flag
 * spans the time from the successful share to the server's answer, and each relogin uses it to
 * decide whether to ask again.
 */
#include "shop/rewards/daily_share.h"

#include "core/event_manager.h"
#include "core/facebook_sdk.h"
#include "core/game_define.h"
#include "engine/log.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"

namespace cardhall {

void DailyShare::OnCreate() {
    EventManager::Subscribe(SCEvent::ReloginSuccess, this, &DailyShare::OnRelogin);
}

void DailyShare::Share() {
    if (Me().Ps.daily.is_share || !FaceBookSDK::Exists()) return;
    NetLoginManager::Instance().DontDisConn = true;
    const GameDefine& settings = GameDefine::Instance();
    FaceBookSDK::Instance().Share({.contentUri = settings.shareLinkSite + "/zhengce.html",
                                   .title = "aaaaa",
                                   .description = "cccccccc",
                                   .photoUri = settings.sharePictureSite + "/web/1280.jpg"},
                                  {this, &DailyShare::OnShared});
}

void DailyShare::OnShared(const SocialResult& result) {
    if (result.cancelled) return;
    if (!result.error.empty()) return Log::Error("{}", result.error);
    // Set before asking, since AskForReward sends nothing while logged out; the flag then leaves
    // the claim to OnRelogin.
    _isShareSucccess = true;
    AskForReward();
}

void DailyShare::OnRelogin() {
    // If the daily record already counts the share, the claim is settled even though its answer
    // never came, so it must not be repeated.
    if (Me().Ps.daily.is_share) _isShareSucccess = false;
    if (_isShareSucccess) AskForReward();
}

void DailyShare::AskForReward() {
    if (!NetLoginManager::Instance().LoginSuccess()) return;
    NetManager::SendPlatform(cs_pt_request_type::share, Awaited(this, [this] { _isShareSucccess = false; }));
}

}  // namespace cardhall
