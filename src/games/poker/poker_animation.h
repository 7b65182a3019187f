#pragma once

#include "games/poker/community_cards.h"
#include "games/poker/poker_manager.h"
#include "games/poker/ui_poker_win_rate.h"
#include "tablegame/deal_pile.h"
#include "tablegame/peek_overlay.h"
#include "tablegame/pot_chips.h"

namespace cardhall {

class AuditData;

// Every motion of the Poker table; the screen decides when each is played. The deal and the chips are in
// poker_animation.cpp, the peek at the own cards in peek.cpp, and the showdown in showdown.cpp.
class PokerAnimation : public Component {
public:
    // Stops everything where it is, before the table is cleared.
    void KillAll();
    // Brings everything to its end at once, for a table that stays.
    void FinishAll();

    void SendCard();
    void PlayLookCard();
    void PlayDefaultAnim(const cs_poker_default_bet& blinds);
    void PlayBetAnim(const cs_poker_bet& bet);
    void SendComCard(const cs_poker_cards& turned);
    // `clearTable` is its last step.
    void PlayAudit(const cs_poker_audit& audit, std::function<void()> clearTable);
    // A winner's glow alone, for a player who arrives during the showdown.
    void PlayWin(uint32_t playerId);

private:
    Timeline PlayBet(uint32_t playerId);
    void ShowOwnHandType(uint8_t type);

    void BeginDragPhase();
    void OnDragLook(float dx);
    void OnClickLook();
    void EndDragPhase();
    void SendLook();

    void KillAudit();
    Timeline PlayAuditRevertCard(const cs_poker_audit_info& entry);
    void ShowCardWin(const cs_poker_audit_info& entry);
    void HideCardWin(uint32_t playerId);
    std::vector<CommonCard> CardsOpenTo(uint32_t playerId) const;
    Timeline PlayWinPlayer(uint32_t playerId, AuditData& data);
    void Credit(uint32_t playerId, uint64_t chips);

    PokerManager& _manager = PokerManager::Instance();
    Ref<DealPile> cardPile = Bind("DealPile");
    Ref<PotChips> jettomArea = Bind("JettomArea");
    Ref<CommunityCards> board = Bind("board");
    Ref<PeekOverlay> lookCardObj = Bind("lookCardObj");
    Ref<UIPokerWinRate> winRate = Bind("winRate");
    Ref<Node> win = Bind("win");

    Task _defaultBetAnim, _betAnim, _sendCardAnim, _comCardAnim, _auditAnim;
    // The peek: its opening, the wait for a drag, and its end.
    Task _lookCard1, _lookTimeout, _lookCard2;
    std::vector<Task> _winPlayerAnim;
};

}  // namespace cardhall
