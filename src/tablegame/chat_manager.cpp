#include "tablegame/chat_manager.h"

#include "engine/services.h"
#include "tables/table_manager.h"

namespace cardhall {

ChatManager& ChatManager::Instance() {
    return PerRun<ChatManager>();
}

void ChatManager::AddChat(ChatData chat) {
    _chatList.push_back(std::move(chat));
    if (GetChatCount() > GlobalInt(E_g_global_var::chat_message_max_count)) _chatList.pop_front();
}

const ChatData* ChatManager::GetData(int index) const {
    return index >= 0 && index < GetChatCount() ? &_chatList[index] : nullptr;
}

}  // namespace cardhall
