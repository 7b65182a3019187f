/*
 * Runs the dialog for private Teen Patti rooms. Two toggles switch between its pages; one way
 * leads through a list of room types, the other through a keypad for a room number. Both end in a
 * request to the server, whose answer comes back to IntoGame, which opens the table or tells the
 * player what went wrong. The number typed so far is kept in _number, and the RoomNum texts are
 * redrawn from it after each key.
 */
#include "games/teenpatti/ui_friend_panel.h"

#include "core/list_parsers.h"
#include "core/number_format.h"
#include "core/scene_util.h"
#include "net/games.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "protocol/error_names.h"
#include "protocol/teen_patti.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

void Close() {
    UIManager::Instance().ClosePanel(UIManager::UIFriendPanel);
}

void GoBuyGold() {
    OpenShop(E_g_shop_type::coin);
    UIManager::Instance().ClosePanel(UIManager::UIMain);
    Close();
}

}  // namespace

void UIFriendPanel::OnCreate() {
    step1Toggle->Changed.Connect(this, [this](bool on) {
        if (on) ShowPage(step1Obj);
    });
    step2Toggle->Changed.Connect(this, [this](bool on) {
        if (on) ShowPage(step2Obj);
    });
    OnClick(CreateRoom, this, &UIFriendPanel::OnClickCreateRoom);
    OnClick(JoinRoom, this, [this] { step2Toggle->SetOn(true); });
    OnClick(CloseBtn, Close);
    OnClick(CloseCreateBtn, this, [this] { CreatePanel->Hide(); });
    OnClick(intoGameBtn, this, &UIFriendPanel::OnClickIntoGame);
    for (const Ref<Node>& key : Btns) OnClick(key, this, [this, name = key->Name()] { OnClickButton(name); });
    // Comes last, so that the change handlers are already connected when the first page is
    // selected.
    step1Toggle->SetOn(true);
}

void UIFriendPanel::ShowPage(const Ref<Node>& page) {
    step1Obj->SetActive(page == step1Obj);
    step2Obj->SetActive(page == step2Obj);
}

void UIFriendPanel::OnClickCreateRoom() {
    CreatePanel->Show();
    // Removes the buttons of an earlier click, which would otherwise be listed twice.
    Parent->DestroyChildren();
    for (const int id : Util::Str2List(GlobalString(E_g_global_var::friend_room_type_list))) {
        const Ref<Node> button = Util::AddShownChild(Parent, Item);
        button->SetName(std::to_string(id));
        // An id without a row still gets a button, but with the item's own text, and
        // onClickChooseRoom ignores its click.
        if (const auto* room = Tables().TpRoomTypeTable.GetRoom(id))
            button->GetInside<Text>()->SetText(Util::FormatGold(room->min_bet));
        OnClick(button, this, [this, id] { onClickChooseRoom(static_cast<uint8_t>(id)); });
    }
}

void UIFriendPanel::onClickChooseRoom(uint8_t roomType) {
    const g_tp_room_type* room = Tables().TpRoomTypeTable.GetRoom(roomType);
    if (!room) return;
    // Checked against the local gold before anything is sent. The server can still refuse for lack
    // of gold, which IntoGame handles.
    if (Me().Ps.gold < room->min_limit) return UIManager::Instance().ShowTip("money_is_not_min_limit");
    NetManager::SendTeenPatti(cs_game_tp_request_type::create_friend_room, cs_com_uint8{.value = roomType},
                              Awaited(this, &UIFriendPanel::IntoGame));
}

// After "1" and "2", the key "3" gives "123", "X" takes it back to "12" and "O" empties it. A
// digit beyond the last RoomNum text is dropped.
void UIFriendPanel::OnClickButton(const std::string& key) {
    if (key == "O") {
        _number.clear();
    } else if (key == "X") {
        if (!_number.empty()) _number.pop_back();
    } else if (_number.size() < RoomNum.size()) {
        _number += key;
    }
    // Goes over all the texts, not just the typed ones, so that erased digits disappear.
    for (size_t i = 0; i < RoomNum.size(); ++i)
        RoomNum[i]->SetText(i < _number.size() ? _number.substr(i, 1) : "");
}

void UIFriendPanel::OnClickIntoGame() {
    // An incomplete number sends nothing. std::stoul throws on text that doesn't begin with a
    // number, so the keypad's keys must be named by digits.
    if (_number.size() < RoomNum.size()) return;
    NetManager::SendTeenPatti(cs_game_tp_request_type::join_friend_room,
                              cs_com_uint32{.value = static_cast<uint32_t>(std::stoul(_number))},
                              Awaited(this, &UIFriendPanel::IntoGame));
}

// A refusal that has its own tip leaves the panel open for another try, while an unlisted one is
// logged and closes it.
void UIFriendPanel::IntoGame(const cs_com_error& result) {
    UIManager& ui = UIManager::Instance();
    switch (result.type) {
        using enum cs_com_error_type;
        case ok: return OpenTable(UIManager::UITeenPatti);
        case not_enough_gold: return ui.ShowTip("money_is_too_less", GoBuyGold);
        case create_friend_room_failed: return ui.ShowTip("create_friend_room_failed");
        case friend_room_max: return ui.ShowTip("friend_room_max");
        case invalid_friend_room: return ui.ShowTip("invalid_friend_room");
        case already_in_room: return ui.ShowTip("already_in_room");
        default: Log::Error("朋友房错误类型 ： {}", ErrorName(result.type)); Close();
    }
}

}  // namespace cardhall
