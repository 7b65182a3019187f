#pragma once

#include <string_view>

#include "net/push_manager.h"

namespace cardhall {

class UICommonPlayer;

// What the managers of all table games share: the chat and emoji pushes, finding a player and their seat by
// id, voices that fit the speaker, and the way back to the lobby.
class CommonManager : public PushManager {
public:
    // Null for an id that is not at the table.
    virtual const cs_com_player_info* GetComPlayer(uint32_t playerId) const = 0;
    virtual UICommonPlayer* getCommonPlayer(uint32_t playerId) const = 0;

    // In the voice of that player, or of the own one.
    void PlayAudio(std::string_view sound, uint32_t playerId) const;
    void PlayAudio(std::string_view sound) const { PlayAudio(sound, SelfID()); }

    // What a table's chat button does.
    static void OpenChatPanel();
    // Every table starts with an empty chat.
    static void ClearCommon();
    // Closes the table with all that is open over it, and opens the lobby.
    static void OpenMain();

protected:
    using PushManager::PushManager;

    template <class PushEnum>
    void RegistCommonPush() {
        Regist(PushEnum::send_emoticon, &CommonManager::OnSendEmoticon);
        Regist(PushEnum::chat, &CommonManager::OnSendChat);
    }

    virtual void OnSendEmoticon(const cs_com_emoticon&) {}
    virtual void OnSendChat(const cs_com_chat& chat);
};

}  // namespace cardhall
