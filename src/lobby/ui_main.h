#pragma once

#include <map>

#include "engine/engine.h"
#include "lobby/ui_main_item.h"
#include "lobby/ui_room_back.h"

namespace cardhall {

// The lobby: the player's header, the game tabs with their rooms, and the buttons that lead everywhere
// else. It is built afresh from the player's state at every visit.
class UIMain : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;

    void OnInitPanel();
    void OnInitBtns();
    void ShowFeatureBtns();
    void CheckCount();
    void CheckOpenOther();

    void InitTabs();
    void ChooseTab(E_g_game_type type);
    void InitRooms(E_g_game_type type, bool on);
    void OnClickMoreGame();
    void FillRooms();
    void onClickItem(lobby::Room room);

    Ref<Picture> Icon = Bind("PlayerInfo/Icon");
    Ref<Text> UserName = Bind("UserName");
    Ref<Text> Lv = Bind("Lv");
    Ref<Image> LvSlider = Bind("LvSlider");

    Ref<Node> mobileBtn = Bind("mobileBtn");
    Ref<Node> withdrawBtn = Bind("withdrawBtn");
    Ref<Node> MailObj = Bind("MailObj"), TaskObj = Bind("TaskObj");
    Ref<Text> MailCount = Bind("MailCount"), TaskCount = Bind("TaskCount");
    Ref<Node> Btns = Bind("Btns");
    // Keeps the player's hands off until the first visit has asked for its popups.
    Ref<Node> Shadow = Bind("Shadow");

    // The tabs are in two groups, of which one shows: the card games and the wheel.
    Ref<Node> PokerGameParent = Bind("PokerGameParent"), MoreGameParent = Bind("MoreGameParent");
    Ref<Node> moreGameBtn = Bind("moreGameBtn"), pokerGameBtn = Bind("pokerGameBtn");
    const std::map<E_g_game_type, Ref<Toggle>> _tabs{
        {E_g_game_type::teen_patti, Bind("TpToggle")},       {E_g_game_type::rummy, Bind("RummyToggle")},
        {E_g_game_type::poker, Bind("PokerToggle")},         {E_g_game_type::andar_bahar, Bind("AbToggle")},
        {E_g_game_type::dongwu_caipiao, Bind("DwcpToggle")},
    };

    Ref<ScrollView> RoomRect = Bind("RoomRect");
    Ref<Node> RoomParent = Bind("RoomRect/Content");
    Ref<UIMainItem> Item = Bind("Item");
    Ref<UIRoomBack> roomBack = Bind("roomBack");

    E_g_game_type _gameType{};
    // The card game to come back to from the wheel.
    E_g_game_type _pokerType = E_g_game_type::teen_patti;
    // The real time of the badges' next count.
    double _waitTime1 = 0;
};

}  // namespace cardhall
