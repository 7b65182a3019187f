#pragma once

#include "protocol/rummy.h"
#include "tablegame/ui_common_player.h"

namespace cardhall {

class UIRummyPanel;

// A seat at the Rummy table: its rings and marks, and the gold that flies between it and the pool.
class UIRummyPlayer : public UICommonPlayer {
public:
    void InitPlayer(const cs_rummy_player& player, UIRummyPanel& panel);
    // From the room's record of the player; the seat is emptied if that is gone.
    void UpdatePlayer();
    void Hide() override;

    // The rings of a turn, of a declaration, and of whichever a snapshot finds running.
    void StartSurplueTime();
    void StartConfirmTime();
    void BetTime(const cs_com_timer& timer);
    void StopSurplueTime();

    void ShowWinner() { SetWinner(true); }
    void HideWinner() { SetWinner(false); }
    void ShowDroped() { SetDroped(true); }

    // The penalty flies to the pool, and the pool to the winner. `call` runs when the gold arrives.
    void PlayLoss(const cs_rummy_point& pt, std::function<void()> call);
    void PlayAudit(uint64_t winGold, std::function<void()> call);
    // Gold on its way arrives now.
    void Settle();
    // Whether the player's penalty for this deal is in the pool.
    void SetLoss(bool isPaid) { _isPlayLossEnd = isPaid; }

private:
    std::shared_ptr<cs_rummy_player> GetPlayer() const;
    // Whether the winner has yet to see this player's penalty.
    bool isPlaying() const;
    void UpdateGold();
    void SetWinner(bool isWinner);
    void SetDroped(bool isDropped);
    void PlayRing(float seconds, float fill);
    Ref<Node> NewMoney(uint64_t amount, Vec2 position) const;
    Timeline FlyMoney(const Ref<Node>& money, Vec2 target) const;
    void Clear();

    Ref<Node> droped = Bind("droped");
    Ref<Node> winnerObj = Bind("winnerObj"), winnerLight = Bind("winnerLight");

    Ref<UIRummyPanel> _panel;
    Task _pulse, _lossAnim, _auditAnim;
    Ref<Node> _lossObj, _winObj;
    bool _isPlayLossEnd = false;
};

}  // namespace cardhall
