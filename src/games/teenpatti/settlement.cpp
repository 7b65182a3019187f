/*
 * Plays the end of a round. OnAudit starts a routine that waits for the own peek to finish, then
 * builds one timeline: the hidden hands turn up one after another, a sound follows, and a seated
 * winner collects the chips and the gold. _isPlayAudit is up meanwhile, and OnLookCard drops a new
 * peek while it is. StopAudit cuts all of this short.
 */
#include "core/sound_manager.h"
#include "games/teenpatti/rules.h"
#include "games/teenpatti/ui_teen_patti_anim.h"
#include "ui/shop_links.h"

namespace cardhall {

void UITeenPattiAnim::OnAudit(const cs_game_tp_audit& audit) {
    StopAudit();
    // Set after StopAudit, which clears it.
    _isPlayAudit = true;
    SoundManager::Instance().StopMusic();
    // AuditWait takes the audit by value, because the routine goes on over many frames while this
    // reference may be gone after the call.
    _auditCor = Start(this, AuditWait(audit));
}

// A peek that is under way is opened and played out first.
Routine UITeenPattiAnim::AuditWait(cs_game_tp_audit audit) {
    // Taken before the waits, after which the traces of a peek may be gone.
    const bool hasPeeked = _lookCard1.IsPlaying() || _isArmed;
    while (_lookCard1.IsPlaying()) co_await NextFrame();
    if (_isArmed) {
        OnClickLook();
        co_await NextFrame();
    }
    while (_lookCard2.IsPlaying()) co_await NextFrame();
    // The cards return to the seat on a timeline of their own, started by RevertLookCard, which
    // the loop above does not wait for; this pause gives them time.
    co_await Seconds(0.9f);

    // Chosen after the waits, so that the card states are those of the moment when the hands turn
    // up.
    const std::vector<cs_game_tp_player_card> hands = CheckRevertCard(audit.players);
    Timeline settlement(this);
    // The two pauses add up: without a peek and without a hand to turn, the table rests for 4
    // seconds.
    if (!hasPeeked) settlement.Pause(2);
    if (hands.empty()) settlement.Pause(2);
    for (const cs_game_tp_player_card& hand : hands) settlement.Then(PlayRevertCard(hand)).Pause(0.5f);
    OnPlayAuditAnim(std::move(settlement), audit);
}

// The hands that are still face down and in the round, in the order in which they were dealt.
std::vector<cs_game_tp_player_card> UITeenPattiAnim::CheckRevertCard(
    const std::vector<cs_game_tp_player_card>& hands) const {
    std::vector<cs_game_tp_player_card> order;
    for (const auto& record : _manager.DealOrder(_manager.Banker_id)) {
        const uint32_t id = record->player.id;
        const bool isFaceUp =
            TeenPattiManager::IsSelf(id) && record->card_state == cs_game_tp_card_state::look;
        const auto hand = std::ranges::find(hands, id, &cs_game_tp_player_card::player_id);
        // A player for whom the audit holds no hand is passed over, as is one who has packed or is
        // waiting.
        if (hand != hands.end() && teenpatti::IsActive(*record) && !isFaceUp) order.push_back(*hand);
    }
    return order;
}

Timeline UITeenPattiAnim::PlayRevertCard(const cs_game_tp_player_card& hand) {
    const auto seat = _manager.GetPlayer(hand.player_id);
    // An empty timeline turns nothing, but the caller's half second after it remains.
    if (!seat || seat->CardParent->Cards().empty()) return {};
    const auto name = [this, seat, hand] {
        // Looked up when the step runs and not when it is built, since the player may have left by
        // then.
        const auto record = _manager.GetServerPlayer(hand.player_id);
        if (!record) return;
        record->card_list = hand.card_list;
        seat->ShowCardType();
    };
    return Timeline()
        .Call([this, hand] { _manager.PlayCardStateAudio(hand.player_id, hand.card_list.type); })
        .Then(seat->CardParent->TurnUp(hand.card_list.cards))
        .Call(name);
}

void UITeenPattiAnim::OnPlayAuditAnim(Timeline settlement, const cs_game_tp_audit& audit) {
    settlement.Call([this] {
        const auto self = _manager.GetSelfServerPlayer();
        SoundManager::Instance().Play(self && self->is_wait ? "tp_game_wait_audit" : "tp_game_audit");
    });
    // WinPlayer uses the winner's seat without a check of its own, so this test has to come first.
    if (_manager.GetPlayer(audit.win_player_id)) {
        settlement.Then(WinPlayer(audit.win_player_id, audit.win_gold)).Call([this] { EndAudit(); });
    }
    _auditAnim = settlement.Play();
}

// The trophy unfolds, then the chips travel while the number plays. The gold is credited when the
// number is done, so the seat's total does not rise ahead of it.
Timeline UITeenPattiAnim::WinPlayer(uint32_t playerId, uint32_t gold) {
    const auto seat = _manager.GetPlayer(playerId);
    const auto showBonus = [this] {
        if (const uint64_t bonus = _manager.GetBoundMoney()) OpenBonusPopup(bonus);
    };
    const auto credit = [this, seat, playerId, gold] {
        if (const auto record = _manager.GetServerPlayer(playerId)) record->gold += gold;
        seat->UpdateGold();
    };
    // clang-format off
    return Timeline()
        .Then(seat->WinObj->Unfold())
        .Call(showBonus)
        .Then(PlayJetton(*seat)).With(seat->WinObj->PlayWinNum(gold).Call(credit))
        .Pause(3)
        .Call([seat] { seat->WinObj->Stop(); });
    // clang-format on
}

Timeline UITeenPattiAnim::PlayJetton(const UITeenPattiPlayer& winner) {
    std::vector<Ref<Node>> chips;
    // The chips of every seat are gathered, the winner's own included, and all go to the winner's
    // place.
    for (const auto& seat : _manager.Players())
        std::ranges::copy(seat->BetPos->Children(), std::back_inserter(chips));
    return PotChips::Collect(chips, winner.BetPos);
}

void UITeenPattiAnim::EndAudit() {
    for (const auto& seat : _manager.Players()) {
        seat->HideCardType();
        seat->ClearCard();
        seat->HideBanker();
    }
    _isPlayAudit = false;
}

// The flag is cleared here as well, since a stopped _auditAnim may not reach EndAudit. All seats
// stop their win display because the winner is not remembered.
void UITeenPattiAnim::StopAudit() {
    _isPlayAudit = false;
    for (Task* task : {&_auditCor, &_auditAnim, &_betEffectAnim}) task->Stop();
    for (const auto& seat : _manager.Players()) seat->WinObj->Stop();
}

}  // namespace cardhall
