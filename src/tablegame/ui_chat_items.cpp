/*
 * Shows chat messages as history rows and as bubbles at the seats, and sends quick phrases by
 * their id. Rows and bubbles both get their words from TextOf. A bubble sets its end time in Init,
 * and OnTick hides it when that has passed.
 */
#include "tablegame/ui_chat_items.h"

#include "core/sound_manager.h"
#include "tablegame/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

constexpr int kBubbleLines = 3;

// Phrase 0 means that the message was typed, so its own text is used.
std::string TextOf(uint8_t phrase, const std::string& freeText) {
    return phrase != 0 ? Tables().Chat.GetChatValue(phrase) : freeText;
}

}  // namespace

void UIChatItem::Init(const ChatData& chat) {
    bg->SetSprite(chat.IsSelf ? "table/m_1" : "table/m_2");
    name->SetText(chat.Name);
    content->SetText(TextOf(chat.ChatId, chat.Content));
}

void UIChatItem::Clear() {
    name->SetText({});
    content->SetText({});
}

void UIFastChatItem::Init(uint8_t id) {
    content->SetText(Tables().Chat.GetChatValue(id));
    OnSilentClick(node(), this, [id] {
        if (!ChatManager::Instance().CanSend()) return;
        SoundManager::Instance().PlayClick();
        ChatManager::Instance().SendChat(id);
    });
}

void UICommonChatItem::Init(const cs_com_chat& chat, bool isRight) {
    // A new message in a bubble that is still open starts its time afresh.
    _startTime = Clock::Real() + GlobalInt(E_g_global_var::chat_show_interval_time);
    // Divides rounding up, so that the longest message fits about three lines: a limit of 50 gives
    // 52 / 3 = 17.
    const int perLine = (GlobalInt(E_g_global_var::chat_input_max_limit) + kBubbleLines - 1) / kBubbleLines;
    chatRight->SetActive(isRight);
    chatLeft->SetActive(!isRight);
    (isRight ? tRight : tLeft)->SetText(table::BreakLines(TextOf(chat.chat_id, chat.content), perLine));
    node().Show();
}

void UICommonChatItem::OnTick() {
    if (Clock::Real() > _startTime) node().Hide();
}

}  // namespace cardhall
