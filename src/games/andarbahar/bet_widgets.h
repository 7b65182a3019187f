#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/andar_bahar.h"

namespace cardhall {

// A stack of chips. Its children are the chips, of which it shows some from the bottom up.
class UIAbBetItem : public Component {
public:
    // How many are shown.
    int Index() const { return _index; }
    // Never more than it has.
    void SetObj(int value);
    void AddObj(int count) { SetObj(_index + count); }
    void Clear() { SetObj(0); }
    // Where a thrown chip lands, on the canvas.
    Vec2 GetNextPos() const;

private:
    int _index = 0;
};

// The andar or the bahar half of the felt: a place to tap, with a stack of chips for each seat position.
class UIAbBetArea : public Component {
public:
    const cs_ab_side_type sideType =
        Settings().String("side") == "bahar" ? cs_ab_side_type::bahar : cs_ab_side_type::andar;

    void Init(Callback<cs_ab_side_type> clicked);
    void Clear();

    // Empty for a player without a record or a seat position.
    Ref<UIAbBetItem> StackOf(uint32_t playerId) const;
    void AddGold(uint32_t playerId);

    // The own stack has a chip for each accepted click of the two betting phases.
    int& ClickCount(cs_ab_room_state phase) {
        return phase == cs_ab_room_state::first_bet ? _firstBetClickCount : _secondBetClickCount;
    }
    void RefrushSelfBet();

    // The blinking light and the pointer that invite a bet.
    void PlayChoose();
    void StopChoose();

    // The win display, standing still and in motion.
    void Audit();
    void ShowWin();
    // All of it but the particles.
    void StopWin();

    Ref<Image> light = Bind("light");
    Ref<Node> winBack = Bind("winBack");

private:
    Ref<Node> clickObj = Bind("clickObj"), tip = Bind("tip");
    Ref<Node> winObj = Bind("winObj"), rect = Bind("rect"), Particles = Bind("Particles");
    std::vector<Ref<UIAbBetItem>> betList = Bind("betList");
    int _firstBetClickCount = 0, _secondBetClickCount = 0;
    Task _tipAnim, _winAnim, _rotaAnim;
};

// A chip that the player can choose to bet with.
class UIAbBetButton : public Component {
public:
    void Init(int value, Callback<int> chosen);
    // 0 until it has a value.
    int BetNum() const { return _betNum; }

    void SetInteractable(bool flag) { button->SetInteractable(flag); }
    void SetSelect(bool flag) { select->SetActive(flag); }

private:
    Ref<Button> button = Bind();
    Ref<Node> select = Bind("select");
    Ref<Text> betMoney = Bind("betMoney");
    int _betNum = 0;
};

}  // namespace cardhall
