#pragma once

#include "core/sprite_database.h"
#include "tablegame/ui_change_desk.h"
#include "tablegame/ui_win_rate.h"

namespace cardhall {

// The amount of a bet, which hangs over the pot for a moment and then drops into it.
class BetNumAnim : public Component {
public:
    void InitNum(uint64_t amount, std::function<void()> landed);
    // Without calling back.
    void Clear() { Numbers->DestroyChildren(); }

private:
    Ref<Text> item = Bind("item");
    Ref<Node> Numbers = Bind("Numbers");
};

class UITeenPattiWinRate : public UIWinRate {
private:
    void RefrushData() override;
};

// What the table shows while the player is alone: a dealer who passes the time by flicking cards.
class UITeenPattiEmpty : public Component {
private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }

    void Play();
    void Stop() { _tween.Stop(); }
    Timeline Ponder();
    Timeline RaiseHand();
    Timeline Lean();
    Timeline FlickCard();
    void ChangeAnim1(std::string_view frame, Vec2 position);
    void ChangeAnim2(std::string_view frame, Vec2 position);
    void ChangeAnim3(std::string_view frame);

    // The hand, the dealer, her thoughts and the card.
    Ref<Image> Anim1 = Bind("Anim1"), Anim2 = Bind("Anim2"), Anim3 = Bind("Anim3"), Anim4 = Bind("Anim4");
    SpriteDatabase tpAnim1{"tp_wait_hand"}, tpAnim2{"tp_wait_dealer"}, tpAnim3{"tp_wait_thought"};
    Task _tween;
};

// The change-of-table animation as a part of a screen, shown only while it plays.
class UITeenPattiChangeDesk : public ChangeDeskView {
public:
    void ChangeDesk() override;
    void StopChangeDesk() override;
};

}  // namespace cardhall
