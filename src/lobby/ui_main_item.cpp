/*
 * Fills one room tile of the lobby and reports clicks on it. Init keeps the room and the callback,
 * then picks one of three layouts: friend room, wheel or card room. Each layout sets its own
 * sprites and ends in ShowLock, which shows either the lock or the go button. A click on the
 * button or on the tile itself hands the stored room to the callback, so Init has to come before
 * the first click.
 */
#include "lobby/ui_main_item.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "net/local_player.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

constexpr int kLastPlainFlag = 2;
constexpr int kHandsPerGame = 3;

// Teen patti and the wheel have no case of their own and share the tp sprites, so both get btn_tp.
std::string SpriteKey(E_g_game_type game) {
    switch (game) {
        case E_g_game_type::rummy: return "rummy";
        case E_g_game_type::poker: return "poker";
        case E_g_game_type::andar_bahar: return "ab";
        default: return "tp";
    }
}

}  // namespace

void UIMainItem::OnCreate() {
    OnClick(goBtn, this, &UIMainItem::OnClickGo);
    OnClick(node(), this, &UIMainItem::OnClickGo);
    EventManager::Subscribe(SCEvent::ChangeFont, this, &UIMainItem::OnChangeFont);
}

void UIMainItem::Init(const lobby::Room& room, Callback<lobby::Room> callback) {
    _room = room;
    _callback = std::move(callback);
    goBtn->SetSprite(database.find("btn_" + SpriteKey(room.game)));
    if (room.IsFriend()) {
        InitFriendRoom();
    } else if (room.game == E_g_game_type::dongwu_caipiao) {
        InitWheelRoom();
    } else {
        InitCardRoom();
    }
}

void UIMainItem::InitCardRoom() {
    const std::string game = SpriteKey(_room.game);
    back->SetSprite(database.find("kuang_" + game));
    // The hand picture repeats by id: rooms 1, 2, 3 and 4 get the suffixes 1, 2, 0 and 1.
    hand->SetSprite(database.find(fmt::format("hand_{}_{}", game, _room.id % kHandsPerGame)));
    hand->Show();
    lockImage->SetSprite(database.find("Locked_" + game));
    minMoney->SetText(Util::FormatGold(_room.minLimit));
    minMoney->Show();
    goldObj->Show();
    // Room 2 of rummy gets flag_rummy_1, and room 3 and all after it flag_rummy_2.
    ShowLevel(fmt::format("flag_{}_{}", game, _room.id <= kLastPlainFlag ? 1 : 2));
    // An empty refusal means that the player may enter. The gold is read once, here, so the lock
    // shows how things stood when the tile was filled.
    ShowLock(!lobby::EntryRefusal(_room, Me().Ps.gold).empty());
}

void UIMainItem::InitFriendRoom() {
    back->SetSprite(database.find("friendAndDwcp"));
    friendObj->Show();
    OnChangeFont();
    ShowLock(false);
}

void UIMainItem::InitWheelRoom() {
    back->SetSprite(database.find("friendAndDwcp"));
    middle->Show();
    // The wheel's flag takes the id as it is, without the limit that card rooms have.
    ShowLevel(fmt::format("flag_tp_{}", _room.id));
    ShowLock(false);
}

void UIMainItem::ShowLevel(const std::string& flagSprite) {
    flag->SetSprite(database.find(flagSprite));
    flag->Show();
    idText->SetText(fmt::format("LV {}", _room.id));
}

void UIMainItem::ShowLock(bool isLocked) {
    locked->SetActive(isLocked);
    goBtn->SetActive(!isLocked);
    if (!isLocked) PlayLight();
}

// Two sparks run along the button's edges while a shine crosses its face.
void UIMainItem::PlayLight() {
    // The moves leave each streak at the far end, img1 at 41 and img2 at -34, so a round has to
    // start by putting them back, unseen.
    const auto reset = [this] {
        img1->SetLocalPosition({-34, 16.4f});
        img2->SetLocalPosition({41, -14.3f});
        img3->SetLocalPosition({-45, 0});
        for (const auto& streak : {img1, img2, img3}) streak->SetColor(Color::Clear);
    };
    // clang-format off
    _lightAnim = Timeline(this)
        .Call(reset)
        .Then(FadeIn(img1, 0.2f)).With(FadeIn(img2, 0.2f)).With(FadeIn(img3, 0.2f))
        .Then(MoveLocalX(img1, 41, 2)).With(MoveLocalX(img2, -34, 2)).With(MoveLocalX(img3, 38, 2))
        .Then(FadeOut(img1, 0.2f)).With(FadeOut(img2, 0.2f)).With(FadeOut(img3, 0.2f))
        .Pause(0.2f)
        .Loop()
        .Play();
    // clang-format on
}

// Only the friend room's label is translated. The others read "LV" and a number in every language.
void UIMainItem::OnChangeFont() {
    if (_room.IsFriend()) idText->SetText(LocalText("platform_main_friend_room_text"));
}

void UIMainItem::OnClickGo() {
    _callback(_room);
}

}  // namespace cardhall
