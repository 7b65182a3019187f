/*
 * Wires the buttons that card tables share and takes the player through leaving, changing and
 * rejoining. ChangeTable and OnRestConnect both empty the table before the room and end in Rejoin,
 * the first after a short wait. _changeRoomEnd holds that wait, so that a reconnect can cancel it.
 */
#include "tablegame/ui_table_panel.h"

#include "core/event_manager.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UITablePanel::OnCreate() {
    _room->ClearRoom();
    CommonManager::ClearCommon();
    // UIEmojiPanel picks its requests by this value, so it is set before the button that opens
    // that panel is wired.
    Me().GameType = _room->Game;

    OnSilentClick(ExitBtn, this, &UITablePanel::OnClickExit);
    OnSilentClick(ChangeBtn, this, &UITablePanel::OnClickChange);
    OnSilentClick(ChatBtn, CommonManager::OpenChatPanel);
    OnClick(SetBtn, [] { UIManager::Instance().OpenPanel(UIManager::UISetting); });
    OnClick(EmojiBtn, [] { UIManager::Instance().OpenPanel(UIManager::UIEmojiPanel); });
    OnClick(HelpBtn, this, [this] { HelpObj->Show(); });
    OnClick(CloseHelp, this, [this] { HelpObj->Hide(); });
    EventManager::Subscribe(SCEvent::Rest_connect, this, &UITablePanel::OnRestConnect);
}

void UITablePanel::OnDestroy() {
    if (_room) _room->ClearRoom();
}

void UITablePanel::OnClickExit() {
    SoundManager::Instance().PlayClick();
    if (const std::optional<TableRequests> requests = RequestsOf(_room->Game))
        NetManager::Send(requests->leave, Awaited());
}

void UITablePanel::OnClickChange() {
    SoundManager::Instance().PlayClick();
    if (const std::optional<TableRequests> requests = RequestsOf(_room->Game))
        NetManager::Send(requests->change, Awaited());
}

void UITablePanel::ChangeTable() {
    ClearTable();
    _room->ClearRoom();
    UIManager::Instance().OpenPanel(UIManager::UIComonChangeDesk);
    // The float divisor keeps the tenths: a draw of 13 waits 1.3 seconds.
    _changeRoomEnd = After(this, Random::Int(10, 20) / 10.f, [this] { Rejoin(); });
}

void UITablePanel::OnRestConnect() {
    // Without this, a change still waiting would join a second time after the reconnect.
    _changeRoomEnd.Stop();
    ClearTable();
    _room->ClearRoom();
    Rejoin();
}

void UITablePanel::Rejoin() {
    // After a reconnect this also closes the wait left open by a cancelled change.
    _room->JoinRoom(_room->roomId, [] { UIManager::Instance().ClosePanel(UIManager::UIComonChangeDesk); });
}

}  // namespace cardhall
