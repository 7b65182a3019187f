#pragma once

#include "engine/engine.h"
#include "protocol/common.h"

namespace cardhall {

// The way into a private Teen Patti room: open one by choosing its boot, or type the number of a friend's.
class UIFriendPanel : public Component {
private:
    void OnCreate() override;
    void ShowPage(const Ref<Node>& page);

    void OnClickCreateRoom();
    void onClickChooseRoom(uint8_t roomType);

    // A digit, "X" to erase one, or "O" to erase all.
    void OnClickButton(const std::string& key);
    void OnClickIntoGame();

    void IntoGame(const cs_com_error& result);

    Ref<Toggle> step1Toggle = Bind("step1Toggle"), step2Toggle = Bind("step2Toggle");
    Ref<Node> step1Obj = Bind("step1Obj"), step2Obj = Bind("step2Obj");
    Ref<Node> CreateRoom = Bind("CreateRoom"), JoinRoom = Bind("JoinRoom"), intoGameBtn = Bind("intoGameBtn");
    Ref<Node> CloseBtn = Bind("CloseBtn"), CloseCreateBtn = Bind("CloseCreateBtn");
    Ref<Node> CreatePanel = Bind("CreatePanel"), Parent = Bind("Parent"), Item = Bind("Item");
    std::vector<Ref<Node>> Btns = Bind("Btns");
    std::vector<Ref<Text>> RoomNum = Bind("RoomNum");
    // The digits typed so far.
    std::string _number;
};

}  // namespace cardhall
