#pragma once

#include "games/rummy/anim.h"
#include "games/rummy/card_pile.h"
#include "games/rummy/manager.h"
#include "games/rummy/message.h"
#include "tablegame/ready_countdown.h"
#include "tablegame/ui_table_panel.h"

namespace cardhall {

// The Rummy table. It draws the room that RummyManager keeps, and sends what the player does.
//
// panel.cpp: its life, the snapshot and the room's states. panel_deal.cpp: the pushes of a deal.
// panel_cards.cpp: the cards in the middle. panel_actions.cpp: the buttons.
class UIRummyPanel : public UITablePanel {
public:
    // The cut card peeps out from under the deck, and lies on it once a show is valid.
    static constexpr float kCutCardX = -65, kCutCardOnDeckScale = 0.64f;
    static constexpr Vec3 kCutCardTilt{0, 0, 20};
    static constexpr Vec2 kCutCardOnDeck{11, 2};

    UIRummyPanel() : UITablePanel(RummyManager::Instance()) {}

    // What the hand, the seats and the animations work with.
    Ref<RummyCardPile> cardPail = Bind("cardPail");
    Ref<RummyMessage> message = Bind("message");
    Ref<Node> deckPileParent = Bind("deckPileParent"), cardPaileItem = Bind("cardPaileItem");
    Ref<Node> discardPileParent = Bind("discardPileParent"), discardPileImage = Bind("discardPileImage");
    Ref<Node> showHere = Bind("showHere"), showHereImage = Bind("showHereImage");
    // Holds cards that are only passing through.
    Ref<Node> changeCardPileObj = Bind("changeCardPileObj");
    Ref<Node> goldPoolObj = Bind("goldPoolObj"), moneyAnimObj = Bind("moneyAnimObj");
    Ref<Node> tip1 = Bind("tip1"), tip2 = Bind("tip2"), confirmGroupTip = Bind("confirmGroupTip");

    // The top of the open pile, the cut card and the card on the show slot. Each may be null.
    const Ref<UIRummyCard>& DisCard() const { return _discard; }
    const Ref<UIRummyCard>& SpecilCard() const { return _specilCard; }
    const Ref<UIRummyCard>& ShowCard() const { return _showCard; }

    // A card that is given takes the place of the one that lay there; otherwise the model says what does.
    void InitDiscardPile();
    void InitDiscardPile(const Ref<UIRummyCard>& card);
    void InitShowCard(uint8_t id);
    void InitShowCard(const Ref<UIRummyCard>& card);
    void InitSpecilCard(uint8_t id, const Ref<UIRummyCard>& card = {});
    // Shows that card as the pile's top during a reshuffle; 0 shows none.
    void InitDisCard(uint8_t id);

    void OnChooseCards(int count);

private:
    using State = cs_rummy_room_state;

    void OnCreate() override;
    void ClearTable() override;
    void Clear();
    void OnRoomUpdate(const cs_rummy_room& room);
    void ResumeState(const cs_rummy_room& room);
    void ResumeConfirm(const cs_rummy_room& room);
    void InitPlayers();
    void InitSinglePlayer(const cs_rummy_player& player);
    void InitSelfInfo();
    void ShowWaiting(bool isWait);
    void InitWaitText();
    void OnPlayerUpdate(bool wasKnown, const cs_rummy_player& player);
    void OnStateUpdate(const cs_com_uint8& state);
    void InitRoomReady(ServerTimer timer);
    void StopReady() { startingObj->Stop(); }
    void BeginDeal();
    void InitDropPoint(uint8_t points);
    void OnGoldPoolUpdate();

    void OnDealCard(const cs_rummy_deal& deal);
    void OnDrawPlayerUpdate();
    void OnDrawUpdate(const cs_rummy_draw& draw);
    void OnDiscard(const cs_rummy_discard_update& discard);
    void OnConfirmGroup();
    void AskToDeclare();
    void OnWinPlayer(const cs_rummy_point& winner);
    void ShowWinner();
    void SetConfirm();
    void InitConfirm();
    void OnLossPlayer(const cs_rummy_point& loss);
    void DropOut(uint32_t playerId);
    void AfterLoss(const cs_rummy_point& loss);
    void OnAudit(uint64_t gold);
    void ShowResult(uint32_t winnerId);

    void InitDeckPile();
    void AddDiscardPileListener();
    void ShowTopCard(uint8_t id, bool isBarred);

    void BindButtons();
    void NotAllBtn();
    void SetBtnState(bool canDrop) { dropBtn->SetInteractable(canDrop); }
    // The show button and the one to declare with share a place.
    void SetDeclaring(bool isDeclaring);
    void EnableDiscard(bool enabled);
    void RefreshDiscard();
    bool CanDiscardChosen() const;
    void Discard(cs_rummy_request_type type);
    void SendDrawCard(cs_rummy_pile_type pile);
    void OnClickDiscardPile();
    void OnClickShow();
    void OnClickDrop();
    void OnClickConfirm();
    void OnClickExit() override { AskToGo(RummyType::Leave, cs_rummy_request_type::leave); }
    void OnClickChange() override { AskToGo(RummyType::SwithcTable, cs_rummy_request_type::change); }
    void AskToGo(RummyType form, cs_rummy_request_type request);

    // Whether they hold cards in this deal, and have not given them up.
    static bool IsInDeal(const RummyManager::RecordPtr& player) {
        return player && !player->is_wait && !player->is_drop;
    }

    std::vector<Ref<UIRummyPlayer>> Pos = Bind("Pos");
    Ref<Node> buttonBtns = Bind("buttonBtns");
    Ref<Button> disCardBtn = Bind("disCardBtn"), groupCardBtn = Bind("groupCardBtn"),
                dropBtn = Bind("dropBtn");
    Ref<Button> showBtn = Bind("showBtn"), confirmBtn = Bind("confirmBtn");
    Ref<Button> infoBtn = Bind("infoBtn"), showDiscardBtn = Bind("showDiscardBtn");
    Ref<Node> testObj = Bind("testObj"), addReboot = Bind("addReboot"), removeReboot = Bind("removeReboot");
    Ref<Node> waitObj = Bind("waitObj"), dropMask = Bind("dropMask");
    Ref<ReadyCountdown> startingObj = Bind("startingObj");
    Ref<Text> waitText = Bind("waitText"), confirmTipText = Bind("confirmTipText");
    Ref<Text> dropMoneyText = Bind("dropMoneyText"), goldPoolText = Bind("goldPoolText");
    Ref<Text> scoreText = Bind("scoreText");

    RummyManager& _manager = RummyManager::Instance();
    UIRummyAnim _anim{*this, _manager};
    Ref<UIRummyCard> _discard, _specilCard, _showCard;
    // The own player has drawn in this turn, or it is no time to draw.
    bool _isDraw = false;
    bool _canConfirm = false;
};

}  // namespace cardhall
