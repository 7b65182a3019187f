/*
 * Fills the emoji picker and sends the emoji that is clicked. A tab change rebuilds the grid
 * through InitEmoji, and a click runs from OnClickEmoji through SendToServer to OnSendCall, which
 * stamps Me().EmojiTime and closes the panel. The stamp sits with the local player, so the wait
 * between two emojis outlasts the panel.
 */
#include "tablegame/ui_emoji_panel.h"

#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tablegame/table_requests.h"
#include "tablegame/ui_emoji_item.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void UIEmojiPanel::OnCreate() {
    SetUpTab(Toggle1, E_g_emoji_type::emoji_1);
    SetUpTab(Toggle2, E_g_emoji_type::emoji_2);
    OnClick(CloseBtn, [] { UIManager::Instance().ClosePanel(UIManager::UIEmojiPanel); });
    InitEmoji(E_g_emoji_type::emoji_1);
}

void UIEmojiPanel::OnFrame() {
    // Here the shadow is only taken off. InitEmoji puts it on, and just for an owned pack.
    if (!CheckTime()) Shadow->Hide();
}

bool UIEmojiPanel::CheckTime() {
    // With an interval of 5 and a stamp of 100, this turns false once the clock reaches 105.
    return Clock::Real() < Me().EmojiTime + GlobalInt(E_g_global_var::emoji_send_interval_time);
}

bool UIEmojiPanel::CheckEmoji(E_g_emoji_type pack) {
    return std::ranges::count(Me().Ps.emoji_list, ToByte(pack)) > 0;
}

void UIEmojiPanel::SetUpTab(const Ref<Toggle>& tab, E_g_emoji_type pack) {
    if (const g_emoji_type* row = Tables().EmojiTypeTable.GetEmojiType(pack)) {
        for (const char* label : {"ToggleLabel", "OnLabel"})
            tab->Require<Text>(label).SetText(LocalText(row->desc));
    }
    tab->Changed.Connect(this, [this, pack](bool) { InitEmoji(pack); });
}

void UIEmojiPanel::InitEmoji(E_g_emoji_type pack) {
    // _curType starts empty, so the first call goes on to build; a repeat for the pack on show
    // returns before its children are destroyed.
    if (std::exchange(_curType, pack) == pack) return;
    Parent->DestroyChildren();

    const bool isOwned = CheckEmoji(pack);
    Parent->SetActive(isOwned);
    NoEmoji->SetActive(!isOwned);
    Shadow->SetActive(isOwned && CheckTime());
    if (!isOwned) return;
    for (const int id : Tables().EmojiTypeTable.GetDatas(pack)) {
        Util::AddLayout<UIEmojiItem>(Parent, "UIEmojiItem")
            ->Init(id, true, {this, &UIEmojiPanel::OnClickEmoji});
    }
}

void UIEmojiPanel::OnClickEmoji(uint8_t id) {
    if (!_curType || CheckTime()) return;
    SoundManager::Instance().Play("tp_game_emoji");
    SendToServer({.value1 = ToByte(*_curType), .value2 = id});
}

// A game without requests sends nothing. The callback uses no member of the panel, so it does not
// depend on the panel still being open.
void UIEmojiPanel::SendToServer(const cs_com_uint8_double& emoji) {
    const auto requests = RequestsOf(Me().GameType);
    if (requests)
        NetManager::Send(requests->emoji, emoji, Awaited(&NetManager::Instance(), [] { OnSendCall(); }));
}

void UIEmojiPanel::OnSendCall() {
    Me().EmojiTime = Clock::Real();
    UIManager::Instance().ClosePanel(UIManager::UIEmojiPanel);
}

}  // namespace cardhall
