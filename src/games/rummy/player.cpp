/*
 * Draws one seat from the room's record of its player, runs the ring around it and flies gold to
 * and from the pool. The record is looked up by the seat's id each time it is needed, so it may be
 * gone by then. PlayLoss takes the penalty off the record at once but marks it as paid when it
 * lands. PlayAudit reads those marks on the seats to choose how long the pool must wait before it
 * goes to the winner.
 */
#include "games/rummy/player.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/server_text.h"
#include "core/sound_manager.h"
#include "games/rummy/panel.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

// The ring ends a little early, so that a move made within it still reaches the server in time.
float TurnSeconds() {
    // A draw time of 30 seconds gives a ring of 29.5.
    return static_cast<float>(GlobalInt(E_g_global_var::rummy_draw_dur)) - 0.5f;
}

}  // namespace

std::shared_ptr<cs_rummy_player> UIRummyPlayer::GetPlayer() const {
    return RummyManager::Instance().GetServerPlayer(Id());
}

void UIRummyPlayer::InitPlayer(const cs_rummy_player& player, UIRummyPanel& panel) {
    // Somebody else takes the seat. Gold in flight is settled first, while Id() still finds the
    // old player, so that winnings are not booked to the newcomer.
    if (Id() != 0 && Id() != player.player.id) {
        Settle();
        Hide();
    }
    _panel = panel;
    ShowPlayer(player.player);
    UpdatePlayer();
}

void UIRummyPlayer::UpdatePlayer() {
    const auto record = GetPlayer();
    if (!record) return Hide();
    ShowPlayer(record->player);
    Name->SetText(Util::ConvertNameToIndia(record->player.name));
    SetDroped(record->is_drop);
    UpdateGold();
}

void UIRummyPlayer::UpdateGold() {
    if (const auto record = GetPlayer()) ShowGold(record->gold);
}

void UIRummyPlayer::SetWinner(bool isWinner) {
    winnerObj->SetActive(isWinner);
    winnerLight->SetActive(isWinner);
}

void UIRummyPlayer::SetDroped(bool isDropped) {
    droped->SetActive(isDropped);
    SetDimmed(isDropped);
}

void UIRummyPlayer::Hide() {
    // The own hand is cleared together with the own seat. A seat may be hidden before InitPlayer
    // has given it a panel, hence the second test.
    if (IsSelf() && _panel) _panel->cardPail->Clear();
    UICommonPlayer::Hide();
    HideWinner();
    StopSurplueTime();
    SetDroped(false);
    Clear();
}

void UIRummyPlayer::Clear() {
    // Both flights stop before their nodes are destroyed, because the timelines still move those
    // nodes. Resetting the paid mark lets the next deal's penalty count as open again.
    _lossAnim.Stop();
    _auditAnim.Stop();
    _isPlayLossEnd = false;
    if (_lossObj) _lossObj->Destroy();
    if (_winObj) _winObj->Destroy();
}

void UIRummyPlayer::PlayRing(float seconds, float fill) {
    // Ends the ring and pulse that may still run, so that two pulses never work on the icon
    // together.
    StopSurplueTime();
    StartRing(seconds, fill);
    _pulse = Timeline(this).Then(Util::NewIconSequence(headScale)).Play();
}

void UIRummyPlayer::StartSurplueTime() {
    PlayRing(TurnSeconds(), 1);
}

void UIRummyPlayer::StartConfirmTime() {
    PlayRing(static_cast<float>(GlobalInt(E_g_global_var::rummy_confirm_dur)), 1);
}

void UIRummyPlayer::BetTime(const cs_com_timer& timer) {
    const float remaining = static_cast<float>(ServerTimer(timer).remain());
    // The fill is the share of a turn that is left. With a draw time of 30 seconds and 10
    // remaining, the ring starts at 10 / 29.5, about a third.
    PlayRing(remaining, remaining / TurnSeconds());
}

void UIRummyPlayer::StopSurplueTime() {
    _pulse.Finish();
    StopRing();
}

void UIRummyPlayer::Settle() {
    _lossAnim.Finish();
    _auditAnim.Finish();
}

Ref<Node> UIRummyPlayer::NewMoney(uint64_t amount, Vec2 position) const {
    Ref<Node> money = Util::AddChild(_panel->moneyAnimObj->Parent(), _panel->moneyAnimObj);
    money->Require<Text>("Image/Text").SetText(Util::FormatGold(amount));
    money->SetPosition(position);
    return money;
}

Timeline UIRummyPlayer::FlyMoney(const Ref<Node>& money, Vec2 target) const {
    // The pause and the move add up to 2 seconds, or 2.5 for the own seat. PlayAudit's longer wait
    // is matched to this, so the two should be changed together.
    return Timeline(money)
        .Call([money] { money->Show(); })
        .Call([] { SoundManager::Instance().Play("rummy_money"); })
        .Pause(0.5f)
        .Then(MoveTo(money, target, IsSelf() ? 2 : 1.5f))
        .Call([money] { money->Destroy(); });
}

void UIRummyPlayer::PlayLoss(const cs_rummy_point& pt, std::function<void()> call) {
    // A seat has one penalty in flight at most, so an earlier one gives way to the new one.
    _lossAnim.Stop();
    if (_lossObj) _lossObj->Destroy();

    const uint64_t amount = RummyManager::Instance().GoldFor(pt.point);
    // The gold leaves the record now, so the seat shows the lower sum while the money is still on
    // its way.
    if (const auto record = GetPlayer()) table::Deduct(record->gold, amount);
    UpdateGold();
    _lossObj = NewMoney(amount, Icon->Position());
    _lossAnim = Timeline(this)
                    .Then(FlyMoney(_lossObj, _panel->goldPoolObj->Position()))
                    .Call([this] { SetLoss(true); })
                    .Call(std::move(call))
                    .Play();
}

bool UIRummyPlayer::isPlaying() const {
    const auto record = GetPlayer();
    // A waiting player has no part in the deal and the winner pays nothing, so neither holds up
    // the payout.
    return record && !record->is_wait && !_isPlayLossEnd && Id() != RummyManager::Instance().winPlayer;
}

void UIRummyPlayer::PlayAudit(uint64_t winGold, std::function<void()> call) {
    if (_winObj) _winObj->Destroy();
    const Ref<Node> pool = _panel->goldPoolObj;
    _winObj = NewMoney(winGold, pool->Position());

    // Worked out before the timeline starts, while winPlayer still names the winner for isPlaying.
    // One open penalty is enough for the longer wait.
    bool awaitsPenalties = false;
    RummyManager::Instance().ExcutePlayer(
        [&](const UIRummyPlayer& seat) { awaitsPenalties |= seat.isPlaying(); });
    // The winnings are booked when they land. winPlayer is reset here, ahead of `call`, so a
    // callback that needs the winner must carry the id itself.
    const auto collect = [this, winGold] {
        if (const auto record = GetPlayer()) record->gold += winGold;
        UpdateGold();
        RummyManager::Instance().winPlayer = 0;
    };
    _auditAnim = Timeline(this)
                     .Pause(awaitsPenalties ? 2.5f : 0.5f)
                     .Call([pool] { pool->Hide(); })
                     .Then(FlyMoney(_winObj, Icon->Position()))
                     .Call(collect)
                     .Call(std::move(call))
                     .Play();
}

}  // namespace cardhall
