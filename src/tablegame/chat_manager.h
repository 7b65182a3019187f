#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace cardhall {

struct ChatData {
    std::string Name;
    // Empty for a quick phrase.
    std::string Content;
    // 0 for free text.
    uint8_t ChatId = 0;
    bool IsSelf = false;
};

// The chat history, which all tables share.
class ChatManager {
public:
    static ChatManager& Instance();

    // Once the history is full, the oldest entry goes.
    void AddChat(ChatData chat);
    int GetChatCount() const { return static_cast<int>(_chatList.size()); }
    // Oldest first; null outside the history.
    const ChatData* GetData(int index) const;
    void Clear() { _chatList.clear(); }

private:
    std::deque<ChatData> _chatList;
};

}  // namespace cardhall
