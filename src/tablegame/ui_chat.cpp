/*
 * Fills the chat screen from the history that ChatManager holds, and sends what the player types.
 * Opening it adds a row for each stored entry; later OnAddChat appends the newest and retires the
 * oldest once the list is full. A retired row waits in _catchObj until AddRow takes it for the
 * next entry.
 */
#include "tablegame/ui_chat.h"

#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "engine/typesetting.h"
#include "net/local_player.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

std::string Trimmed(std::string_view text) {
    // Besides the ASCII blanks, these are the no-break space and the ideographic space. Decoding
    // first lets both be compared as single letters.
    constexpr std::u32string_view kBlanks = U" \t\r\n\u00A0\u3000";
    const std::u32string letters = DecodeUtf8(text);
    const size_t first = letters.find_first_not_of(kBlanks);
    if (first == letters.npos) return {};
    return EncodeUtf8(letters.substr(first, letters.find_last_not_of(kBlanks) - first + 1));
}

}  // namespace

void UIChat::OnCreate() {
    OnClick(close, [] { UIManager::Instance().ClosePanel(UIManager::UIChat); });
    OnSilentClick(sendBtn, this, &UIChat::OnClickSend);
    inputField->Submitted.Connect(this, [this](const std::string&) { OnClickSend(); });
    inputField->Changed.Connect(this, [this](const std::string&) { ShowCharactersLeft(); });
    _limit = std::max(GlobalInt(E_g_global_var::chat_input_max_limit), 0);
    inputField->SetLimit(_limit);
    ShowCharactersLeft();

    for (const int id : Tables().ChatType.GetDatas(Me().GameType))
        Util::AddShownChild(fastParent, fastItem)->Init(id);
    for (int index = 0; index < ChatManager::Instance().GetChatCount(); ++index) AddRow(index);
    scrollRect->ScrollToEnd();
}

void UIChat::OnAddChat() {
    AddRow(ChatManager::Instance().GetChatCount() - 1);
    // The new row counts already: with a maximum of 50, the fiftieth row sends the oldest away and
    // 49 stay.
    if (!_chatList.empty() && std::ssize(_chatList) >= GlobalInt(E_g_global_var::chat_message_max_count)) {
        _catchObj = _chatList.front();
        _chatList.pop_front();
        _catchObj->Clear();
        _catchObj->node().Hide();
    }
    scrollRect->ScrollToEnd();
}

void UIChat::AddRow(int index) {
    const ChatData* chat = ChatManager::Instance().GetData(index);
    if (!chat) return;
    const Ref<UIChatItem> row =
        _catchObj ? std::exchange(_catchObj, {}) : Util::AddChild(chatParent, chatItem);
    row->Init(*chat);
    // A reused row still has its old place among the children, so it has to be moved behind the
    // newer ones.
    row->node().BringToFront();
    row->node().Show();
    _chatList.push_back(row);
}

void UIChat::ShowCharactersLeft() {
    // Counts code points, not bytes, so an accented letter doesn't use up two or more.
    const int typed = static_cast<int>(DecodeUtf8(inputField->GetText()).size());
    charLimitTip->SetText(LocalText("chat_input_surplue_tip", _limit - typed));
}

void UIChat::OnClickSend() {
    std::string text = Trimmed(inputField->GetText());
    // A refused or blank message makes no sound and leaves the field as it was typed.
    if (!ChatManager::Instance().CanSend() || text.empty()) return;
    SoundManager::Instance().PlayClick();
    ChatManager::Instance().SendChat(std::move(text));
    inputField->SetText({});
}

}  // namespace cardhall
