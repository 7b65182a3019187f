/*
 * Connects the wheel to the server: the constructor registers the game with its panel and join
 * function, JoinRoom sends the request, and the bet push leaves again as an event.
 */
#include "games/wheel/dwcp_manager.h"

#include "core/event_manager.h"
#include "net/games.h"
#include "net/local_player.h"
#include "tables/table_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {

DwcpManager::DwcpManager() : CommonManager(cs_com_parent_protocol_type::dwcp_push) {
    RegisterGame({E_g_game_type::dongwu_caipiao, UIManager::UIDwcpPanel,
                  std::bind_front(&DwcpManager::JoinRoom, this)});
}

void DwcpManager::JoinRoom(uint8_t roomid, std::function<void()> call) {
    if (roomid == 0) return;
    // Set before the request goes out, so GetRoomInfo already refers to the new room while
    // joining.
    RoomID = roomid;
    RequestJoin(cs_game_dwcp_request_type::join, roomid, std::move(call));
}

const g_dwcp_room_type* DwcpManager::GetRoomInfo() const {
    return Tables().DwcpRoomTable.GetDwcpRoom(RoomID);
}

void DwcpManager::RegistPush() {
    Regist(cs_game_dwcp_push_type::room_info_update, &DwcpManager::OnDwcpBetInfo);
}

void DwcpManager::ExcutePush(CommonPush push) {
    // Pushes are dropped while the local player is in another game.
    if (Me().GameType == E_g_game_type::dongwu_caipiao) Excute(push);
}

void DwcpManager::OnDwcpBetInfo(const cs_dwcp_info& info) {
    EventManager::Notify(SCEvent::cs_game_dwcp_push_type_dwcp_bet_info_update, info);
}

}  // namespace cardhall
