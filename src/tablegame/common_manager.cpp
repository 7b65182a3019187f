/*
 * Holds the voice, chat and lobby helpers that the table managers share. A pushed chat line goes
 * into the history first and is then shown in one place, either the chat screen or the speaker's
 * seat.
 */
#include "tablegame/common_manager.h"

#include "core/sound_manager.h"
#include "net/games.h"
#include "tablegame/chat_manager.h"
#include "tablegame/ui_chat.h"
#include "tablegame/ui_common_player.h"
#include "ui/ui_manager.h"

namespace cardhall {

void CommonManager::PlayAudio(std::string_view sound, uint32_t playerId) const {
    // An id of 0 skips the lookup. It and an id that is not at the table both get the `gril`
    // voice.
    const cs_com_player_info* player = playerId != 0 ? GetComPlayer(playerId) : nullptr;
    Util::PlaySound(sound, player ? player->gender_type : ToByte(cs_com_gender_type::gril));
}

void CommonManager::OpenChatPanel() {
    SoundManager::Instance().PlayClick();
    UIManager::Instance().OpenPanel(UIManager::UIChat);
}

void CommonManager::ClearCommon() {
    ChatManager::Instance().Clear();
}

void CommonManager::OpenMain() {
    ReturnToLobby();
}

void CommonManager::OnSendChat(const cs_com_chat& chat) {
    const cs_com_player_info* sender = GetComPlayer(chat.player_id);
    // The entry needs the sender's name, so a line from someone who is not at the table is
    // dropped.
    if (!sender) return;
    ChatManager::Instance().AddChat({.Name = sender->name,
                                     .Content = chat.content,
                                     .ChatId = chat.chat_id,
                                     .IsSelf = IsSelf(chat.player_id)});
    // Comes after AddChat, so the screen finds the new entry in the history. The return keeps the
    // seat from showing the same line as well.
    if (auto* screen = UIManager::Instance().GetPanel<UIChat>(UIManager::UIChat)) return screen->OnAddChat();
    if (UICommonPlayer* seat = getCommonPlayer(chat.player_id)) seat->ShowChat(chat);
}

}  // namespace cardhall
