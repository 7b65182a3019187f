/*
 * Connects one card game to the lobby and to its pushes. The constructor registers the game,
 * JoinRoom asks for a seat, and ExcutePush then runs or queues what the server sends. Every forced
 * way out, a refused change of table included, goes through OnOwnLeave.
 */
#include "tablegame/room_manager.h"

#include "net/games.h"
#include "net/local_player.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

void GoBuyGold() {
    OpenShop(E_g_shop_type::coin);
    UIManager::Instance().ClosePanel(UIManager::UIMain);
}

}  // namespace

RoomManager::RoomManager(E_g_game_type game, cs_com_parent_protocol_type pushType, std::string panel)
    : CommonManager(pushType), Game(game) {
    // The registered callback holds `this`, so the manager has to live as long as the
    // registration.
    RegisterGame({game, std::move(panel), std::bind_front(&RoomManager::JoinRoom, this)});
}

void RoomManager::JoinRoom(uint8_t id, std::function<void()> joined) {
    roomId = id;
    if (const std::optional<TableRequests> requests = RequestsOf(Game))
        RequestJoin(requests->join, id, std::move(joined));
}

void RoomManager::ClearRoom() {
    ClearQueue();
    _isCanPush = false;
}

void RoomManager::ExcutePush(CommonPush push) {
    // Pushes for a game other than the player's current one are dropped. Those with child 0 run at
    // once, ahead of whatever is still queued; the others are saved for their turn.
    if (Me().GameType != Game) return;
    if (push.child == 0) return Excute(push);
    SaveMessage(std::move(push));
}

void RoomManager::OnSendEmoticon(const cs_com_emoticon& emoji) {
    if (UICommonPlayer* seat = getCommonPlayer(emoji.player_id)) seat->ShowEmoji(emoji.id);
}

void RoomManager::OnOwnLeave(uint32_t reason) {
    // The queue is emptied before the table closes, so that no saved push is left for it. The tips
    // come after OpenMain, which closes what is open over the table.
    ClearRoom();
    OpenMain();
    if (reason == cs_com_leave_room_status::maintain) UIManager::Instance().ShowTip("game_is_maintain");
    if (reason == cs_com_leave_room_status::not_money)
        UIManager::Instance().ShowTip("money_is_too_less", GoBuyGold);
}

bool RoomManager::AcceptChange(const cs_com_error& result) {
    UIManager::Instance().ClosePanel(UIManager::UIEmojiPanel);
    if (result.type == cs_com_error_type::ok) return true;
    // Any result other than ok is handled as leaving for lack of money, with the tip that leads to
    // the shop.
    OnOwnLeave(ToByte(cs_com_leave_room_status::not_money));
    return false;
}

}  // namespace cardhall
