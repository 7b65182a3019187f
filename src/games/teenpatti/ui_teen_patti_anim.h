#pragma once

#include "games/teenpatti/teen_patti_manager.h"
#include "games/teenpatti/ui_teen_patti_look_card.h"
#include "tablegame/deal_pile.h"
#include "tablegame/pot_chips.h"

namespace cardhall {

// What moves on the Teen Patti table: the banker's token, the deal, the chips, the own peek and the
// settlement.
class UITeenPattiAnim : public Component {
public:
    void KillAnim();

private:
    void OnCreate() override;

    // The start of a round, and its bets.
    void OnRoomStateUpdate();
    void OnBankerChanged(const cs_game_tp_change_banker& change);
    void OnFirstBet();
    void SendCard();
    void OnBetUpdate(const cs_game_tp_bet_info& bet);
    Timeline PlayBetAnim(uint32_t playerId);
    void OnPlayBetEffect();

    // The peek: the cards gather, wait to be dragged apart, open, and return to the seat.
    void OnLookCard();
    void ArmPeek();
    float SecondsUntilItOpens() const;
    void OnDragLook(float dx);
    void OnClickLook();
    void RevertLookCard();
    void EndPeek();
    void StopPeek();
    void UnbindDrag();
    uint8_t OwnHandType() const;

    // The settlement.
    void OnAudit(const cs_game_tp_audit& audit);
    Routine AuditWait(cs_game_tp_audit audit);
    std::vector<cs_game_tp_player_card> CheckRevertCard(
        const std::vector<cs_game_tp_player_card>& hands) const;
    Timeline PlayRevertCard(const cs_game_tp_player_card& hand);
    void OnPlayAuditAnim(Timeline settlement, const cs_game_tp_audit& audit);
    Timeline WinPlayer(uint32_t playerId, uint32_t gold);
    Timeline PlayJetton(const UITeenPattiPlayer& winner);
    void EndAudit();
    void StopAudit();

    Ref<Image> Banker = Bind("BankerToken");
    Ref<DealPile> CardPile = Bind("DealPile");
    Ref<PotChips> JettomArea = Bind("JettomArea");
    Ref<UITeenPattiLookCard> LookCard = Bind("LookCard");
    Ref<Node> BetInfo = Bind("BetInfo"), BetEffect = Bind("BetEffect");
    Ref<Image> BetEffectImage = Bind("BetEffectImage");

    TeenPattiManager& _manager = TeenPattiManager::Instance();
    Task _bankerAnim, _sendCardAnim, _betAnim, _betEffectAnim, _firstBetAnims;
    // The peek's entry, its opening, and the call that opens it for a player who doesn't.
    Task _lookCard1, _lookCard2, _autoOpen;
    Task _auditCor, _auditAnim;

    // From the first peek at this table on.
    bool _isArmed = false;
    // The latest peek has been opened, and its top and middle card are in their open places.
    bool _dragCardEnd = false, _firstEnd = false, _secondEnd = false;
    bool _isPlayAudit = false;
};

}  // namespace cardhall
