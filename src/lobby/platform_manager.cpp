/*
 * Keeps the player's state and the server's clock, and checks each frame whether the day has ended
 * and the connection still answers. SetPlayerState starts it all: until the first state arrives,
 * frames and pushes are ignored. The heartbeat moves between waiting and answered, and a reply
 * that is overdue leads to a reconnect.
 */
#include "lobby/platform_manager.h"

#include "core/event_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "net/net_manager.h"

namespace cardhall {
namespace {

constexpr uint32_t kDay = 86400;

}  // namespace

double PlatformManager::ServerTs() const {
    // The server's time when the state arrived plus the real time since: 1000 with 25 seconds gone
    // by gives 1025.
    return Ps.ts + (Clock::Real() - _clientTs);
}

void PlatformManager::SetPlayerState(const cs_pt_player_state& state) {
    Ps = state;
    Log::Info("my self player id >>  << >> << : {}", playerID());
    _hasState = IsLogined = true;
    _clientTs = Clock::Real();
    FreeGuaGuaTimer = ServerTimer(Ps.free_gua_gua.timer);
    AdsTimer = ServerTimer(Ps.look_ad_timer);
    SendHart();
}

void PlatformManager::Disconnection() {
    // With no status the heartbeat neither sends nor reconnects, until SetPlayerState sends the
    // first one again.
    _hartStatus = HartStatus::None;
    IsLogined = false;
}

int PlatformManager::GetRollNotice(uint32_t id) const {
    const auto count = _rollNoticeCount.find(id);
    return count != _rollNoticeCount.end() ? count->second : 0;
}

void PlatformManager::ExcutePush(CommonPush push) {
    if (_hasState) Excute(push);
}

void PlatformManager::OnFrame() {
    if (!_hasState) return;
    CheckDay();
    CheckPingPong();
}

void PlatformManager::CheckPingPong() {
    NetManager& net = NetManager::Instance();
    if (!net.Connected()) _hartStatus = HartStatus::None;
    // Counts from the last send or reply, whichever came later. After that, an answered heartbeat
    // is followed by the next, and one still waiting counts as lost.
    if (Clock::Wall() - _lastPontTime <= HARTTIME) return;

    if (_hartStatus == HartStatus::Pong) {
        SendHart();
    } else if (_hartStatus == HartStatus::Wait) {
        Log::Info("check ping pong  eror");
        net.Reconnect();
    }
}

void PlatformManager::SendHart() {
    _lastPontTime = Clock::Wall();
    _hartStatus = HartStatus::Wait;
    NetManager::SendPlatform(cs_pt_request_type::heartbeat, Reply(this, [this] {
                                 _lastPontTime = Clock::Wall();
                                 _hartStatus = HartStatus::Pong;
                             }));
}

void PlatformManager::CheckDay() {
    const ServerTimer day(Ps.daily.timer);
    if (!day.isTimeout()) return;

    // The new day begins where the old one ended, or whole days later when it ended long ago.
    const double end = static_cast<double>(day.startTS()) + day.duration();
    // Counts the whole days since the end: 2.5 days later gives 2, so the new day began half a day
    // ago. The lower bound keeps the start from falling before the old end.
    const double missedDays = std::max(std::floor((ServerTs() - end) / kDay), 0.0);
    // Capped before the cast, because converting a double that doesn't fit the integer is
    // undefined.
    const auto start = static_cast<uint32_t>(std::min<double>(end + missedDays * kDay, UINT32_MAX));

    // The streak survives only if the ended day was signed and no whole day was skipped. This must
    // come before the next line, which resets `is_sign`.
    if (!Ps.daily.is_sign || missedDays > 0) Ps.continue_sign_times = 0;
    Ps.daily = {.timer = {.ts = start, .dur = kDay}};
    EventManager::Notify(SCEvent::cs_pt_push_type_daily_update);
}

}  // namespace cardhall
