#pragma once

#include "engine/engine.h"

namespace cardhall {

// Lists the cards of the open pile by suit, the newest first.
class UIRummyDesk : public Component {
private:
    void OnCreate() override;
    void OnStart() override { InitDeskCard(); }
    void InitDeskCard();

    Ref<Node> closeBtn = Bind("closeBtn");
    // One for each suit: clubs, diamonds, hearts, spades.
    std::vector<Ref<Node>> cardParentList = Bind("cardParentList");
    std::vector<Ref<Node>> noCardList = Bind("noCardList");
    Ref<Node> item = Bind("item");
};

// The room's rules: what a point is worth, and what can be won and lost.
class UIRummyTips : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Text> pointValueValue = Bind("pointValueValue");
    Ref<Text> numberOfDesksValue = Bind("numberOfDesksValue");
    Ref<Text> maxWinningsValue = Bind("maxWinningsValue");
    Ref<Text> tipText = Bind("tipText");
    Ref<Node> okBtn = Bind("okBtn");
};

}  // namespace cardhall
