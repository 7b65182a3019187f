/*
 * Keeps a bounded chat history and paces the player's own lines. Sending does not touch the
 * history, which grows only through AddChat; it ends in OnFinished, which starts the wait that
 * CanSend tests.
 */
#include "tablegame/chat_manager.h"

#include "engine/clock.h"
#include "engine/services.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tablegame/table_requests.h"
#include "tables/table_manager.h"

namespace cardhall {

ChatManager& ChatManager::Instance() {
    return PerRun<ChatManager>();
}

void ChatManager::AddChat(ChatData chat) {
    _chatList.push_back(std::move(chat));
    // One removal is enough, as each call adds one entry.
    if (GetChatCount() > GlobalInt(E_g_global_var::chat_message_max_count)) _chatList.pop_front();
}

// The pointer is good only until AddChat or Clear drops that entry.
const ChatData* ChatManager::GetData(int index) const {
    return index >= 0 && index < GetChatCount() ? &_chatList[index] : nullptr;
}

bool ChatManager::CanSend() const {
    return _sendTime < Clock::Real();
}

// Does not ask CanSend, so callers have to. Where the game has no table requests nothing is sent,
// yet the wait starts all the same.
void ChatManager::SendChat(cs_com_chat chat) {
    chat.player_id = Me().playerID();
    const auto requests = RequestsOf(Me().GameType);
    if (!requests) return OnFinished();
    NetManager::Send(requests->chat, chat, Awaited(&NetManager::Instance(), [this] { OnFinished(); }));
}

void ChatManager::OnFinished() {
    _sendTime = Clock::Real() + GlobalInt(E_g_global_var::chat_send_interval_time);
}

}  // namespace cardhall
