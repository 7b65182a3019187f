/*
 * Binds the table's scene nodes by name and declares the handlers that put the server's room,
 * player and bet records onto them. The constructor hands the TeenPattiManager singleton to the
 * base class and _manager refers to the same object, so both halves of the panel work on one game
 * state. Button availability passes through Enable as a single teenpatti::Moves value.
 */
#pragma once

#include "games/teenpatti/rules.h"
#include "games/teenpatti/table_views.h"
#include "games/teenpatti/teen_patti_manager.h"
#include "games/teenpatti/ui_teen_patti_anim.h"
#include "games/teenpatti/ui_teen_patti_side_panel.h"
#include "tablegame/ui_table_panel.h"

namespace cardhall {

// The Teen Patti table: it seats the players, shows the pot, and works the action buttons. Whatever moves is
// the work of UITeenPattiAnim, on the same node.
class UITeenPattiPanel : public UITablePanel {
public:
    // The base class is constructed before _manager is initialised, so the singleton is fetched
    // here directly and not through that member.
    UITeenPattiPanel() : UITablePanel(TeenPattiManager::Instance()) {}

private:
    void OnCreate() override;
    void ClearTable() override;
    void OnClickChange() override;
    // Looked up on each call, so no reference to the component has to be kept in step with the
    // node.
    UITeenPattiAnim& Anim() const { return node().Require<UITeenPattiAnim>(""); }

    // The room.
    void OnInitRoom(const cs_game_tp_room_info& room);
    void InitSinglePlayer(const cs_game_tp_room_player& player);
    void ResumeState(const cs_game_tp_room_info& room);
    void ResumeRound();
    void OnInitRoomState();
    void OnPlayerUpdate(bool existed, const cs_game_tp_room_player& player);
    void OnPlayerLeaveRoom();
    void OnLookCardEnd();
    void ShowWaiting();

    // The pot.
    void OnBetUpdate(const cs_game_tp_bet_info& bet);
    void ShowPot(uint64_t total);
    void HidePot();
    bool isShowBetEffect(uint64_t total) const;

    // The buttons.
    void BindButtons();
    uint32_t MaxBet() const;
    uint64_t getNum(bool isDouble) const;
    bool CanClick(bool isDouble) const;
    bool CheckCanSide() const;
    void ShowBtns();
    // Passes a value-initialised Moves, so hiding takes the same path as every other change of the
    // buttons.
    void OnHideButtons() { Enable({}); }
    void Enable(const teenpatti::Moves& moves);
    void SetSeeBtn();
    void OnCardStateChange();
    void OnClickSee();
    void OnClickPack();
    void OnClickBet(bool isDouble);
    void OnClickShow();
    void OnClickSideShow();

    // One binding yields the whole list of seats, whereas the fields below hold one node or
    // component each.
    std::vector<Ref<UITeenPattiPlayer>> Pos = Bind("Pos");
    Ref<Node> Empty = Bind("Empty"), waitObj = Bind("waitObj");
    Ref<Node> BetInfo = Bind("BetInfo"), BetEffect = Bind("BetEffect");
    Ref<Text> TotalBet = Bind("TotalBet"), BetEffectTotalText = Bind("BetEffectTotalText"),
              SelfBet = Bind("SelfBet");
    Ref<BetNumAnim> BetNumber = Bind("BetNumAnim");
    Ref<PotChips> JettomArea = Bind("JettomArea");
    Ref<Button> SeeBtn = Bind("SeeBtn"), PackBtn = Bind("PackBtn"), ShowBtn = Bind("ShowBtn");
    Ref<Button> SideShowBtn = Bind("SideShowBtn"), RaiseBtn = Bind("RaiseBtn");
    Ref<Button> ChaalBtn = Bind("ChaalBtn"), BlindBtn = Bind("BlindBtn");
    Ref<Node> RaiseBetObj = Bind("RaiseBetObj"), ChaalBetObj = Bind("ChaalBetObj"),
              BlindBetObj = Bind("BlindBetObj");
    Ref<Text> RaiseLabel = Bind("RaiseLabel"), ChaalLabel = Bind("ChaalLabel"),
              BlindLabel = Bind("BlindLabel");
    Ref<UITeenPattiSidePanel> Side = Bind("Side");
    Ref<UITeenPattiWinRate> WinRate = Bind("WinRate");
    Ref<Node> AddReboot = Bind("AddReboot"), RoomNumberObj = Bind("RoomNumberObj");
    Ref<Text> Number = Bind("Number");

    // Being a reference, it can't be reseated, and each read sees the manager's current state.
    TeenPattiManager& _manager = TeenPattiManager::Instance();
    // While the own countdown runs.
    bool _isCanClick = false;
};

}  // namespace cardhall
