/*
 * Declares the tile for one lobby room, a component whose parts are bound by name. The owner
 * passes a room and a callback to Init, and the tile keeps both, so that later clicks and font
 * changes need nothing more from the owner.
 */
#pragma once

#include "core/callback.h"
#include "core/sprite_database.h"
#include "engine/engine.h"
#include "lobby/rules.h"

namespace cardhall {

// One room of the lobby's list. A locked tile can still be clicked: the lobby then says why it is locked.
class UIMainItem : public Component {
public:
    void Init(const lobby::Room& room, Callback<lobby::Room> callback);

private:
    void OnCreate() override;

    void InitCardRoom();
    void InitFriendRoom();
    void InitWheelRoom();
    void ShowLevel(const std::string& flagSprite);
    void ShowLock(bool isLocked);
    void PlayLight();
    void OnChangeFont();
    void OnClickGo();

    Ref<Image> back = Bind("back");
    Ref<Image> flag = Bind("flag");
    Ref<Image> hand = Bind("hand");
    Ref<Image> middle = Bind("middle");
    Ref<Node> friendObj = Bind("friend");
    // Reads "LV 3" for room 3, or the translated label in a friend room.
    Ref<Text> idText = Bind("idText");
    Ref<Text> minMoney = Bind("minMoney");
    Ref<Node> goldObj = Bind("goldObj");
    Ref<Button> goBtn = Bind("goBtn");
    Ref<Node> locked = Bind("locked");
    Ref<Image> lockImage = Bind("lockImage");
    Ref<Image> img1 = Bind("img1"), img2 = Bind("img2"), img3 = Bind("img3");
    const SpriteDatabase database{"rooms"};

    lobby::Room _room;
    Callback<lobby::Room> _callback;
    // The looping light of the go button, started by ShowLock only when the room is open.
    Task _lightAnim;
};

}  // namespace cardhall
