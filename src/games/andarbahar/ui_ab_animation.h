#pragma once

#include "games/andarbahar/ab_manager.h"
#include "games/andarbahar/bet_widgets.h"
#include "tablegame/card.h"

namespace cardhall {

class UIAbPanel;

// What moves on the Andar Bahar table: thrown chips, dealt cards and the settlement, which also books the
// winnings into the players' records.
class UIAbAnimation {
public:
    // Of a card that lies on the table.
    static constexpr float kCardScale = 0.24f;

    explicit UIAbAnimation(UIAbPanel& panel) : _panel(panel) {}

    // Thrown chips fly on.
    void KillAnims();

    void PlayBet(const cs_ab_bet_update& update, bool isSelfClick);
    // A card flies from the shoe to the anchor and turns over. `landed` puts it on the table.
    void PlayDealCard(const Ref<Node>& anchor, const cs_com_card& card, std::function<void()> landed);
    void PlayAudit(const cs_ab_audit& audit);

private:
    // A stack's stand-in on its way to or from the bank.
    struct StackCopy {
        Ref<UIAbBetItem> chips;
        uint32_t playerId = 0;
    };

    void AnnounceWinner(const UIAbBetArea& winner);
    Timeline PlayLoseBetGold(const UIAbBetArea& loser);
    Timeline PlayWinBetGold(const UIAbBetArea& winner);
    Timeline PlayWinGold() const;
    void PayOut(const cs_ab_audit& audit) const;
    Timeline FoldCards() const;
    Timeline PlayRevert(const CommonCard& card) const;
    void EndAudit() const;

    // Those who take part and have a bet and a stack on that area.
    std::vector<uint32_t> BackersOf(const UIAbBetArea& area) const;
    Ref<UIAbBetItem> CopyToBank(const Ref<UIAbBetItem>& stack) const;
    static void Destroy(std::vector<StackCopy>& copies);

    UIAbPanel& _panel;
    AbManager& _manager = AbManager::Instance();
    // The running deal to each anchor.
    std::map<const Node*, Task> _deals;
    Task _auditAnim;
    std::vector<StackCopy> _lossBetList, _winBetList;
};

}  // namespace cardhall
