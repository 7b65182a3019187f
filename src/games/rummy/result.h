#pragma once

#include "games/rummy/card_group_type.h"

namespace cardhall {

// One player's line of the result: who, the cards in their groups, the points and the gold.
class RummyReslutItem : public Component {
public:
    void Init(const cs_rummy_audit& audit);

private:
    void InitCard(std::vector<cs_rummy_group> groups);
    void AddCard(const cs_rummy_group& group, rummy::GroupStateType state, float startX, int& index);

    Ref<Image> back = Bind();
    Ref<Picture> icon = Bind("icon");
    Ref<Text> name = Bind("name");
    Ref<Node> cardParent = Bind("cardParent");
    Ref<Text> pointValue = Bind("pointValue");
    Ref<Node> winObj = Bind("winObj");
    Ref<Node> lostObj = Bind("lostObj");
    Ref<Text> resultMoney = Bind("resultMoney");
    Ref<CardGroupType> cardType = Bind("cardType");
    SpriteDatabase sprteData{"rummy"};
};

// The result of a deal, the winner first. It closes itself when the next deal is due.
class UIRummyResult : public Component {
private:
    void OnCreate() override;
    void OnStart() override;

    void InitItem();
    void AddItem(const cs_rummy_audit& audit);
    Routine Wait();

    Ref<Node> closeBtn = Bind("closeBtn");
    Ref<Text> nextGameTip = Bind("nextGameTip");
    Ref<RummyReslutItem> item = Bind("item");
    Ref<Node> parent = Bind("parent");
};

}  // namespace cardhall
