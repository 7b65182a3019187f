#pragma once

#include "games/andarbahar/ui_ab_animation.h"
#include "tablegame/ready_countdown.h"
#include "tablegame/ui_table_panel.h"

namespace cardhall {

// The Andar Bahar table. A card is turned up in the middle, the players back andar (left) or bahar (right)
// in up to two betting phases, and cards fall to the two sides until one matches it.
class UIAbPanel : public UITablePanel {
public:
    UIAbPanel() : UITablePanel(AbManager::Instance()) {}

private:
    friend class UIAbAnimation;

    void OnCreate() override;
    void Regist();
    void ClearTable() override;

    // The room and its states.
    void OnRoomUpdate(const cs_ab_room& room);
    void InitRoomState();
    void OnStateUpdate();
    void ShowReadyGame(ServerTimer timer);
    void PlayAnimTime(float time);
    void StopTime();
    void OnAllBet();

    // The cards.
    void OnFirstCard(const cs_com_card& card);
    void OnDealCard(const cs_ab_card& dealt);
    void ShowSideCard(const cs_ab_card& dealt);
    static void ShowCard(CommonCard& view, const Ref<Node>& anchor, const cs_com_card& card);
    void ClearCard();
    void HideResultMarks();

    // The seats, and the buttons around the table.
    void InitPlayers();
    void SeatPlayer(const cs_ab_player& record);
    void ShowOwnStanding();
    void ShowPlacedBets();
    void SetCanSide();
    void OnPlayerUpdate(const cs_ab_player& record);
    void OnWatchRoom(const cs_com_uint32& watcher);
    void OnClickWatch();
    void OnClickInfo();

    // Betting.
    const Ref<UIAbBetArea>& AreaOf(cs_ab_side_type side) const {
        return side == cs_ab_side_type::andar ? left : right;
    }
    void InitBetArea();
    void InitBetButtons();
    void SetSelectBetNum(int bet);
    void CheckBetBtns();
    void SetBetBtnState();
    void ShowSelcetBtn();
    void HideSelectBtn();
    void SetOkAndInitBtnState(bool flag);
    void PlayOkAnim();
    void StopIkAnim();
    void InitBetState();
    void StopBet();
    void DropBetInfo();
    void ResetBetInfo();
    void RefrushBetInfo();
    void OnClickArea(cs_ab_side_type side);
    void OnClickOkBet();
    void OnBetAnswered();
    void OnClickInitBet();
    void OnClickSkip();
    void OnBetUpdate(const cs_ab_bet_update& update);
    void OnSkilUpdate(const cs_com_uint32& player);

    // The first is the own seat, unless the player only watches.
    std::vector<Ref<UIAbPlayer>> Pos = Bind("Seats");
    std::vector<Ref<UIAbBetButton>> betBtns = Bind("betBtns");
    Ref<Button> skipBtn = Bind("skipBtn"), initBtn = Bind("initBtn"), okBtn = Bind("okBtn");
    Ref<Button> infoBtn = Bind("infoBtn"), WatchBtn = Bind("WatchBtn"), addRebootBtn = Bind("addRebootBtn");
    Ref<UIAbBetArea> left = Bind("left"), right = Bind("right");
    Ref<Node> firstParent = Bind("firstParent"), aParent = Bind("aParent"), bParent = Bind("bParent");
    Ref<Node> firstImage = Bind("firstImage"), aImage = Bind("aImage"), bImage = Bind("bImage");
    Ref<Node> betItem = Bind("betItem"), dealCard = Bind("dealCard"), cardPile = Bind("cardPile"),
              goldEndObj = Bind("goldEndObj");
    Ref<Node> timeObj = Bind("timeObj"), _timeAnimRect = Bind("_timeAnimRect");
    Ref<Node> watchObj = Bind("watchObj"), waitObj = Bind("waitObj"), buttomBtnsObj = Bind("buttomBtnsObj");
    Ref<ReadyCountdown> startingObj = Bind("startingObj");
    Ref<Image> okSelectImage = Bind("okSelectImage");

    AbManager& _manager = AbManager::Instance();
    UIAbAnimation _anim{*this};
    // Made on first use. Each side shows the last card dealt to it.
    CommonCard _firstCard, _aCard, _bCard;
    // The chosen chip's value, or 0.
    int _selectBetNum = 0;
    // What has been clicked and not yet confirmed.
    std::optional<cs_ab_bet> _betInfo;
    // Counts the pending bets given up, so that an own chip still in the air can tell that its bet has gone.
    uint32_t _droppedBets = 0;
    Task _timeAnim, _okBtnAnim;
};

}  // namespace cardhall
