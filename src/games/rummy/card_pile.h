#pragma once

#include "games/rummy/card_group_type.h"
#include "games/rummy/hand.h"

namespace cardhall {

class RummyManager;
class UIRummyPanel;

// The own hand on the screen: its cards in their groups, the tags under them, and what tapping and dragging
// a card means. Which cards it holds is the server's to say; how they lie is the player's.
class RummyCardPile : public Component {
public:
    RummyCardPile();

    void InitPanel(UIRummyPanel& panel);
    void Clear();
    // From the server's copy, after a reconnect.
    void InitGroups(const std::vector<cs_rummy_group>& groups);

    // A dealt card is filed, but neither placed nor open to the player until AutoGroup.
    void DealCard(UIRummyCard& card);
    void AutoGroup();
    void InitCardSpecil();
    // Shows the tags and announces the score.
    void CheckCardGroupType();

    // A drawn card counts from the start of its flight, and is filed when it lands.
    void AddDrawCard(UIRummyCard& card);
    float GetDrawCardPos() const { return _endX; }
    void DrawCard(UIRummyCard& card);
    // The widget is the caller's from here on.
    void Discard(uint8_t id);

    // Makes the chosen cards the first group.
    void AddGroup();
    const std::vector<uint8_t>& GetChooseCard() const { return _chooseCard; }
    int ChooseCount() const { return static_cast<int>(_chooseCard.size()); }
    bool isChooseCard(uint8_t id) const { return std::ranges::count(_chooseCard, id) > 0; }

    bool CanDiscard() const { return _cardDic.size() == DISCARDNUM; }
    // Null for a card that the hand lacks.
    Ref<UIRummyCard> GetCard(uint8_t id) const;
    cs_rummy_group_list GetGroups() const { return _hand.GetGroups(); }
    // Tells the server how the cards lie.
    void UpdateCardGroup() const;

    // Covers the cards of a player who is out of the deal.
    void InitDropMask(Node& mask) const;

private:
    static constexpr size_t DISCARDNUM = 14;

    void OnCreate() override;

    void Hold(UIRummyCard& card);
    void Offer(UIRummyCard& card);
    void SortCard(bool isDraw, bool isNeedCheck);
    // From the middle of the first card to the middle of the last.
    float Span() const;
    const UIRummyCard& AnyCard() const { return *_cardDic.begin()->second; }
    void ShowTags();

    void OnClickCard(UIRummyCard& card);
    void AddChooseCard(UIRummyCard& card);
    void ClearChoseCard();

    void CheckDrag(UIRummyCard& card);
    void AskToShow(const Ref<UIRummyCard>& card);
    bool IsThrownAway(const UIRummyCard& card) const;
    const UIRummyCard* CardBeneath(const UIRummyCard& card) const;

    RummyManager& _manager;
    Ref<UIRummyPanel> _panel;
    RummyHand _hand;
    std::map<uint8_t, Ref<UIRummyCard>> _cardDic;
    std::vector<Ref<CardGroupType>> _cardGroupTypes;
    std::vector<uint8_t> _chooseCard;
    float _endX = 0;
    // The group that the player has just made or added to, whose verdict is to be heard; -1 for none.
    int newGroupId = -1;
};

}  // namespace cardhall
