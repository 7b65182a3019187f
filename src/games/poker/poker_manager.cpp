/*
 * Keeps the room's state, turn, bets and pot in step with the server's pushes. RegistPush ties
 * each push to a handler that changes the players' records and these figures, and Book is the one
 * place where a bet is added. The panel has handlers of its own for many of the same pushes and
 * reads the results from here, so it relies on this model being up to date by then.
 */
#include "games/poker/poker_manager.h"

#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

PokerManager::PokerManager()
    : RoomModel(E_g_game_type::poker, cs_com_parent_protocol_type::poker_push,
                std::string(UIManager::UIPokerPanel)) {}

void PokerManager::RegistPush() {
    using Push = cs_poker_push_type;
    Regist(Push::room_update, &PokerManager::OnRoomUpdate);
    Regist(Push::player_update, [this](const cs_poker_player& player) { AddServerPlayer(player); });
    Regist(Push::state_update, [this](const cs_com_uint8& next) { state = cs_poker_room_state{next.value}; });
    Regist(Push::default_bet_update, &PokerManager::OnPokerDefaultBet);
    Regist(Push::bet_player_update, &PokerManager::OnBetPlayerUpdate);
    Regist(Push::bet_update, &PokerManager::OnBetUpdate);
    Regist(Push::deal_cards, &PokerManager::OnDealCards);
    // This push, audit_update and watch change nothing in the model; the panel acts on them.
    Regist<cs_poker_cards>(Push::flop_cards);
    Regist<cs_poker_audit>(Push::audit_update);
    Regist(Push::look_end, &PokerManager::OnLookEnd);
    Regist(Push::leave_room, &PokerManager::OnLeaveRoom);
    Regist(Push::change_room, [this](const cs_com_error& result) { AcceptChange(result); });
    Regist<cs_com_uint32>(Push::watch);
    Regist(Push::update_player_status, &PokerManager::ChangeStatus);
    RegistCommonPush<Push>();
}

void PokerManager::ClearRoom() {
    RoomModel::ClearRoom();
    // The lead, the state and roomInfo keep their values; OnRoomUpdate sets them anew.
    ClearHand();
}

void PokerManager::ClearHand() {
    bankerId = betPlayerId = 0;
    turnBetNum = totalBetNum = 0;
}

void PokerManager::ClearBets() {
    turnBetNum = 0;
    // The records are zeroed before the seats redraw, because the seats show the records' figures.
    for (const RecordPtr& record : ServerPlayers()) record->bet_num = 0;
    for (const Ref<UIPokerPlayer>& seat : Players()) seat->UpdateBet();
}

void PokerManager::CalcSecondTurnNum() {
    std::vector<const cs_poker_player*> players;
    for (const RecordPtr& record : ServerPlayers()) players.push_back(record.get());
    lead = poker::LeadOf(std::move(players)).value_or(lead);
}

cs_poker_bet_state PokerManager::GetPlayerBetState(uint32_t id) const {
    const RecordPtr record = GetServerPlayer(id);
    // A player without a record counts as having made no bet.
    return record ? record->bet_state : cs_poker_bet_state::none;
}

bool PokerManager::IsSelfSeated() const {
    const RecordPtr self = GetSelfServerPlayer();
    return self && !self->is_watch;
}

bool PokerManager::IsSelfPlaying() const {
    const RecordPtr self = GetSelfServerPlayer();
    return self && poker::IsPlaying(*self);
}

bool PokerManager::IsSelfInHand() const {
    return IsSelfPlaying() && GetPlayerBetState(SelfID()) != cs_poker_bet_state::fold;
}

void PokerManager::OnRoomUpdate(const cs_poker_room& room) {
    roomId = room.type;
    roomInfo = Tables().PokerRoom.GetPokerRoom(room.type);
    state = room.state;
    for (const cs_poker_player& player : room.players) AddServerPlayer(player);
    bankerId = room.banker_id;
    betPlayerId = room.bet_player_id;
    turnBetNum = room.turn_bet_num;
    totalBetNum = room.total_bet_num;
    // A second stack of 0 means that the message carries no lead. It is then worked out from the
    // records, so the players must have been added above.
    if (room.second_gold_num == 0) return CalcSecondTurnNum();
    lead = {.maxGoldPlayerId = room.gold_max_player_id, .turnSecondNum = room.second_gold_num};
}

void PokerManager::OnPokerDefaultBet(const cs_poker_default_bet& blinds) {
    // Unlike OnBetUpdate, this books a blind whatever its state.
    for (const cs_poker_bet& blind : blinds.bets) Book(blind);
}

void PokerManager::OnBetPlayerUpdate(const cs_com_uint32& bettor) {
    // The old bettor's ring is stopped while betPlayerId still names that player.
    if (const auto seat = GetPlayer(betPlayerId)) seat->StopBet();
    betPlayerId = bettor.value;
    if (const auto seat = GetPlayer(betPlayerId)) seat->StartBet();
}

void PokerManager::OnBetUpdate(const cs_poker_bet& bet) {
    if (bet.state != cs_poker_bet_state::none) Book(bet);
}

void PokerManager::Book(const cs_poker_bet& bet) {
    // The amount is what is added now, not the player's total for the round. After blinds of 50
    // and 100 the pot is 150 and the level 100; when the small blind adds 50 to call, the pot is
    // 200 and the level stays at 100.
    totalBetNum += bet.bet;
    if (const RecordPtr record = GetServerPlayer(bet.player_id)) {
        record->bet_state = bet.state;
        record->bet_num += bet.bet;
        table::Deduct(record->play_gold, bet.bet);
        // The level only rises within a round; ClearBets brings it back to 0.
        turnBetNum = std::max(turnBetNum, record->bet_num);
    }
    if (const auto seat = GetPlayer(bet.player_id)) {
        seat->UpdateBet();
        seat->UpdateGold();
        seat->UpdateState();
    }
}

void PokerManager::OnDealCards(const cs_poker_cards& dealt) {
    // Only the record changes here; the deal itself is played when the state turns to deal.
    if (const RecordPtr record = GetServerPlayer(dealt.player_id)) record->cards = dealt.cards;
}

void PokerManager::OnLookEnd(const cs_com_uint32& player) {
    if (const auto seat = GetPlayer(player.value)) seat->StopBet();
}

void PokerManager::OnLeaveRoom(const cs_com_uint32_double& leave) {
    // Anyone else who leaves is removed by the panel, which has the seat to empty as well.
    if (IsSelf(leave.value1)) OnOwnLeave(leave.value2);
}

}  // namespace cardhall
