#pragma once

#include "games/poker/poker_animation.h"
#include "games/poker/poker_button.h"
#include "games/poker/ui_poker_join_table.h"
#include "games/poker/ui_poker_ruse.h"
#include "tablegame/ready_countdown.h"
#include "tablegame/ui_table_panel.h"

namespace cardhall {

// The Poker table screen. It hears each push after the room model has booked it, and turns it into the
// picture of the table. The course of a hand is in ui_poker_panel.cpp, who sits where in seating.cpp, and the
// action bar in betting_controls.cpp.
class UIPokerPanel : public UITablePanel {
public:
    UIPokerPanel() : UITablePanel(PokerManager::Instance()) {}

private:
    void OnCreate() override;
    void ClearTable() override;
    void OnClickExit() override { AskToGo(cs_poker_request_type::leave); }
    void OnClickChange() override { AskToGo(cs_poker_request_type::change); }

    void BindButtons();
    void RegistPushes();
    void AskToGo(cs_poker_request_type request);
    void ShowLimits();

    void OnRoomUpdate(const cs_poker_room& room);
    void ResumeState(const cs_com_timer& timer);
    void InitJettonArea();
    void ReplayShowdown(const cs_poker_audit& audit);
    void OnStateUpdate();
    void BeginLook();
    void OnPokerDefaultBet(const cs_poker_default_bet& blinds);
    void OnBetUpdate(const cs_poker_bet& bet);
    void OnFlopCards(const cs_poker_cards& turned);
    void OnAuditUpdate(const cs_poker_audit& audit);
    void InitRoomReady(ServerTimer countdown);
    void ClearHand();
    void Clear();
    void ShowPot();

    void InitPlayers();
    void PlaceEveryone();
    void Place(const cs_poker_player& player);
    void OnPlayerUpdate(const cs_poker_player& player);
    void OnLeaveRoom(const cs_com_uint32_double& leave);
    void OnWatch(const cs_com_uint32& player);
    void Forget(uint32_t playerId);
    void SetCanSide();
    void OfferBuyIn();
    void OnClickWatch();

    void BindActionBar();
    void InitBtns();
    void OnSendState(cs_poker_request_type request);
    void EndOwnTurn();

    PokerManager& _manager = PokerManager::Instance();
    Ref<PokerAnimation> _anim = Bind();

    std::vector<Ref<UIPokerPlayer>> Pos = Bind("Pos");
    Ref<CommunityCards> board = Bind("board");
    Ref<PotChips> jettomArea = Bind("JettomArea");
    Ref<Node> betInfoObj = Bind("betInfoObj");
    Ref<Text> totalBetText = Bind("totalBetText");
    Ref<ReadyCountdown> startingObj = Bind("startingObj");
    Ref<Node> waitObj = Bind("waitObj"), waitNextGame = Bind("waitNextGame"), watchObj = Bind("watchObj");
    Ref<UIPokerWinRate> winRate = Bind("winRate");
    Ref<UIPokerJoinTable> joinTableObj = Bind("joinTableObj");
    Ref<Button> infoBtn = Bind("infoBtn"), watchBtn = Bind("watchBtn");
    Ref<Node> testObj = Bind("testObj");
    Ref<Button> addRebootBtn = Bind("addRebootBtn"), removeRebootBtn = Bind("removeRebootBtn");

    Ref<Node> totalBtns = Bind("totalBtns"), ruseObj = Bind("ruseObj");
    Ref<PokerButton> foldBtn = Bind("foldBtn"), checkBtn = Bind("checkBtn"), callBtn = Bind("callBtn");
    Ref<PokerButton> ruseBtn = Bind("totalBtns/ruseBtn"), allBtn = Bind("allBtn");
    Ref<Text> callText = Bind("callText");

    // The position that the first seat shows: the own one, or 1 for a player who came to watch.
    int _firstPos = 1;
};

}  // namespace cardhall
