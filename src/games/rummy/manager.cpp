/*
 * Holds the state of the Rummy table as the server tells it and passes the news on. RegistPush
 * ties push types to handlers; a handler that changes the model does so before it notifies through
 * EventManager, so that listeners read the new state. The front of discardPile is the top of the
 * open pile: discards and the deal insert there, and a draw takes from there. FaceOf turns a card
 * id into a face by means of the tables and specialCard, so the cut card has to be set before a
 * face can be wild because of it.
 */
#include "games/rummy/manager.h"

#include "core/event_manager.h"
#include "core/scene_util.h"
#include "games/rummy/card.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

RummyManager::RummyManager()
    : RoomModel(E_g_game_type::rummy, cs_com_parent_protocol_type::rummy_push, UIManager::UIRummyPanel) {}

void RummyManager::ClearRoom() {
    RoomModel::ClearRoom();
    roomInfo = {};
    specialCard = 0;
    discardPile.clear();
    winPlayer = drawPlayerId = 0;
    goldPoolMoney = 0;
    result = {};
    state = cs_rummy_room_state::waiting;
    readyTimer.reset();
    isFirstDiscard = dontDragCard = false;
}

void RummyManager::LeaveRoom(uint32_t playerId) {
    RemoveServerPlayer(playerId);
    RemovePlayer(playerId);
    // Without this, drawPlayerId would go on naming a player who has been removed.
    if (drawPlayerId == playerId) drawPlayerId = 0;
    if (IsSelf(playerId)) OnOwnLeave(ToByte(cs_com_leave_room_status::none));
}

void RummyManager::ExcuteServerPlayer(const std::function<void(cs_rummy_player&)>& call) const {
    for (const RecordPtr& player : ServerPlayers()) call(*player);
}

void RummyManager::ExcutePlayer(const std::function<void(UIRummyPlayer&)>& call) const {
    for (const Ref<UIRummyPlayer>& seat : Players()) {
        if (seat) call(*seat);
    }
}

// An id without a row gives an empty face, which InitCard draws as a back. If specialCard has no
// row, 0 is passed as its number. The wild flag is that of the moment: a face that a card has
// stored does not follow a later change of specialCard.
rummy::Face RummyManager::FaceOf(uint8_t card) const {
    const g_rummy_card* row = Tables().RummyCard.GetCard(card);
    const g_rummy_card* cut = Tables().RummyCard.GetCard(specialCard);
    if (!row) return {};
    return {.num = row->num, .color = row->color, .wild = rummy::IsWild(row->num, cut ? cut->num : 0)};
}

bool RummyManager::IsPileBarred() const {
    // While isFirstDiscard holds, even a wild card or a joker on top does not bar the pile;
    // OnDiscard ends that.
    if (discardPile.empty() || isFirstDiscard) return false;
    const rummy::Face top = FaceOf(discardPile.front());
    return top.wild || top.IsJoker();
}

UIRummyCard& RummyManager::NewCard(const Ref<Node>& parent) {
    return *Util::AddLayout<UIRummyCard>(parent, "RummyCard");
}

void RummyManager::RegistPush() {
    using enum cs_rummy_push_type;
    Regist(room_update, &RummyManager::OnRoomUpdate);
    Regist(player_update, &RummyManager::OnPlayerUpdate);
    Regist(state_update, &RummyManager::OnStateUpdate);
    Regist(draw_player_update, &RummyManager::OnDrawPlayerUpdate);
    Regist(draw_update, &RummyManager::OnDrawUpdate);
    Regist(discard_update, &RummyManager::OnDiscard);
    // Nothing in the model changes here; the value goes straight to the listeners.
    Regist(pile_update, [](const cs_com_uint8& pile) {
        EventManager::Notify(SCEvent::cs_rummy_push_type_pile_update, pile);
    });
    Regist(deal_card, &RummyManager::OnDealCard);
    Regist(win_player, &RummyManager::OnWinPlayer);
    Regist(loss_player, &RummyManager::OnLossPlayer);
    Regist(audit_update, &RummyManager::OnAudit);
    Regist(confirm_group, [] { EventManager::Notify(SCEvent::cs_rummy_push_type_confirm_group); });
    Regist(leave_room, &RummyManager::OnLeave);
    Regist(change_room, &RummyManager::OnChangeRoom);
    RegistCommonPush<cs_rummy_push_type>();
}

// A snapshot holds what the pushes before it did to the cards, so none of them may run after it.
void RummyManager::ExcutePush(CommonPush push) {
    if (push.Is(cs_rummy_push_type::room_update)) PlayOutQueue();
    RoomModel::ExcutePush(std::move(push));
}

void RummyManager::LookUpRoom() {
    const g_rummy_room_type* row = Tables().RummyRoomTable.GetRummyRoom(roomId);
    // A missing row is logged, and an empty roomInfo replaces the figures of the former room.
    if (!row) Log::Warning("there is no Rummy room of type {}", roomId);
    roomInfo = row ? *row : g_rummy_room_type{};
}

void RummyManager::OnRoomUpdate(const cs_rummy_room& room) {
    roomId = room.type;
    drawPlayerId = room.draw_player_id;
    discardPile = room.discard_pile;
    goldPoolMoney = room.gold_pool;
    specialCard = room.special_card;
    isFirstDiscard = room.is_first;
    for (const cs_rummy_player& player : room.players) AddServerPlayer(player);
    // roomId has to be set by now, as the lookup reads it.
    LookUpRoom();
    EventManager::Notify(SCEvent::cs_rummy_push_type_room_update, room);
}

void RummyManager::OnPlayerUpdate(const cs_rummy_player& player) {
    const bool wasKnown = AddServerPlayer(player);
    if (const Ref<UIRummyPlayer> seat = GetPlayer(player.player.id)) seat->UpdatePlayer();
    EventManager::Notify(SCEvent::cs_rummy_push_type_player_update, wasKnown, player);
}

void RummyManager::OnStateUpdate(const cs_com_uint8& newState) {
    // The ready state starts with an empty open pile and with nobody's turn.
    if (newState.value == ToByte(cs_rummy_room_state::ready)) {
        discardPile.clear();
        drawPlayerId = 0;
    }
    EventManager::Notify(SCEvent::cs_rummy_push_type_state_update, newState);
}

void RummyManager::OnDrawPlayerUpdate(const cs_com_uint32& player) {
    Log::Info("rummy: the turn of {}", player.value);
    // The former player's clock is stopped while drawPlayerId still names them; after the
    // assignment their seat could no longer be found through it.
    if (const Ref<UIRummyPlayer> seat = GetPlayer(drawPlayerId)) seat->StopSurplueTime();
    drawPlayerId = player.value;
    if (const Ref<UIRummyPlayer> seat = GetPlayer(drawPlayerId)) seat->StartSurplueTime();
    EventManager::Notify(SCEvent::cs_rummy_push_type_draw_player_update, player);
}

void RummyManager::OnDrawUpdate(const cs_rummy_draw& pushed) {
    cs_rummy_draw draw = pushed;
    if (draw.type == cs_rummy_pile_type::discard && !discardPile.empty()) {
        // A draw from the open pile may arrive with card 0, so the id is read off the top before
        // the top is erased: with 17 and 5 in the pile, listeners get 17 and 5 remains.
        if (draw.card == 0) draw.card = discardPile.front();
        discardPile.erase(discardPile.begin());
    }
    Log::Info("rummy: {} draws card {} from pile {}", draw.player_id, draw.card, ToByte(draw.type));
    EventManager::Notify(SCEvent::cs_rummy_push_type_draw_update, draw);
}

void RummyManager::OnDiscard(const cs_rummy_discard_update& discard) {
    Log::Info("rummy: {} puts down card {}", discard.player_id, discard.card);
    isFirstDiscard = false;
    // A card put down for a show stays out of the open pile, though the listeners still hear of
    // it.
    if (!discard.is_show) discardPile.insert(discardPile.begin(), discard.card);
    EventManager::Notify(SCEvent::cs_rummy_push_type_discard, discard);
}

void RummyManager::OnDealCard(const cs_rummy_deal& deal) {
    specialCard = deal.special_card;
    discardPile.insert(discardPile.begin(), deal.discard);
    LookUpRoom();
    EventManager::Notify(SCEvent::cs_rummy_push_type_deal_card, deal);
}

void RummyManager::OnWinPlayer(const cs_rummy_point& winner) {
    // A winner without a record here is left unmarked, but the listeners are told all the same.
    if (const RecordPtr record = GetServerPlayer(winner.player_id)) record->is_show = true;
    EventManager::Notify(SCEvent::cs_rummy_push_type_win_player, winner);
}

void RummyManager::OnLossPlayer(const cs_rummy_point& loser) {
    goldPoolMoney += GoldFor(loser.point);
    EventManager::Notify(SCEvent::cs_rummy_push_type_loss_player, loser);
}

void RummyManager::OnAudit(const cs_rummy_audit_list& audit) {
    result = audit;
    const auto winner = std::ranges::find_if(audit.list, &cs_rummy_audit::is_win);
    const bool isWon = winner != audit.list.end();
    // With no winner in the list, winPlayer keeps its former value and the listeners are told a
    // gold of 0.
    if (isWon) winPlayer = winner->player.id;
    Log::Info("rummy: the deal goes to {}", winPlayer);
    EventManager::Notify(SCEvent::cs_rummy_push_type_audit_update, isWon ? winner->gold : uint64_t{0});
}

void RummyManager::OnLeave(const cs_rummy_leave& leave) {
    Log::Info("rummy: {} leaves", leave.player_id);
    if (IsSelf(leave.player_id)) {
        OnOwnLeave(leave.state);
    } else {
        // Another player's points go into the pool before LeaveRoom removes them. The own leave
        // takes the other branch, so that OnOwnLeave gets the state from the server and not the
        // none that LeaveRoom would pass.
        goldPoolMoney += GoldFor(leave.point);
        LeaveRoom(leave.player_id);
    }
    EventManager::Notify(SCEvent::cs_rummy_push_type_leave, leave);
}

void RummyManager::OnChangeRoom(const cs_com_error& answer) {
    if (AcceptChange(answer)) EventManager::Notify(SCEvent::cs_game_tp_push_type_change_room, answer);
}

}  // namespace cardhall
