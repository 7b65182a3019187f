/*
 * Polls the server for the pool and hands each answer to the reels. The next poll is scheduled
 * before the request goes out, so a failed or skipped one simply waits its turn.
 */
#include "shop/rewards/jackpot_pool.h"

#include "core/scene_util.h"
#include "net/local_player.h"
#include "net/net_manager.h"

namespace cardhall {

void JackpotPool::PollIfDue() {
    if (Clock::Real() < _time) return;
    _time = Clock::Real() + TIMEINVIDE;
    GetJackPot();
}

void JackpotPool::GetJackPot() {
    if (!Me().IsLogined) return;
    NetManager::SendPlatform(cs_pt_request_type::get_pool_bonus, cs_com_uint8{.value = 1},
                             Reply(this, &JackpotPool::OnPool));
}

void JackpotPool::OnPool(const cs_com_uint64& pool) {
    if (_number == 0) return SetValue(pool.value);
    ChangeValue(pool.value);
}

void JackpotPool::SetValue(uint64_t value) {
    // A roll still playing would overwrite the new digits.
    _tween.Stop();
    NumberObj->SetValue(value);
    _number = value;
}

void JackpotPool::ChangeValue(uint64_t value) {
    if (value == _number) return;
    if (value < _number) return SetValue(value);
    _tween = NumberObj->ChangeValue(value).Play();
    // Stored before the roll ends, so the same answer arriving meanwhile does not restart it.
    _number = value;
}

void AutoInitJackpot::OnCreate() {
    Util::AddLayout(node(), "Jackpot");
}

}  // namespace cardhall
