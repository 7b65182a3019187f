#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "protocol/common.h"

namespace cardhall {

struct ChatData {
    std::string Name;
    // Empty for a quick phrase.
    std::string Content;
    // 0 for free text.
    uint8_t ChatId = 0;
    bool IsSelf = false;
};

// The chat history, which all tables share, and the way to say something at the current one.
class ChatManager {
public:
    static ChatManager& Instance();

    // Once the history is full, the oldest entry goes.
    void AddChat(ChatData chat);
    int GetChatCount() const { return static_cast<int>(_chatList.size()); }
    // Oldest first; null outside the history.
    const ChatData* GetData(int index) const;
    void Clear() { _chatList.clear(); }

    // The line joins the history when the server pushes it back.
    void SendChat(uint8_t phrase) { SendChat(cs_com_chat{.chat_id = phrase}); }
    void SendChat(std::string text) { SendChat(cs_com_chat{.content = std::move(text)}); }
    // False for a while after the server has taken a line.
    bool CanSend() const;

private:
    void SendChat(cs_com_chat chat);
    void OnFinished();

    // The real time after which the next line may be sent.
    double _sendTime = 0;
    std::deque<ChatData> _chatList;
};

}  // namespace cardhall
