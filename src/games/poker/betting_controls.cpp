/*
 * Offers the own player's actions and sends the chosen one. InitBtns works out from the manager's
 * state what is allowed; a click sends the request, and the answer leads to EndOwnTurn, which
 * closes the turn and runs InitBtns again.
 */
#include "core/number_format.h"
#include "games/poker/ui_poker_panel.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIPokerPanel::BindActionBar() {
    OnClick(foldBtn, this, [this] { OnSendState(cs_poker_request_type::fold); });
    OnClick(checkBtn, this, [this] { OnSendState(cs_poker_request_type::check); });
    OnClick(callBtn, this, [this] { OnSendState(cs_poker_request_type::call); });
    OnClick(allBtn, this, [this] { OnSendState(cs_poker_request_type::all_in); });
    // Only opens the raise controls; nothing is sent yet.
    OnClick(ruseBtn, this, [this] { ruseObj->Show(); });
}

void UIPokerPanel::InitBtns() {
    totalBtns->SetActive(_manager.IsSelfPlaying());
    // Outside the own turn this keeps its default values, and the buttons are set from those.
    // Check and call share one place in the bar, and which of them is visible changes only on the
    // own turn.
    poker::Actions offered;
    if (_manager.IsSelfPlaying() && PokerManager::IsSelf(_manager.betPlayerId)) {
        offered = poker::ActionsOf(*_manager.GetSelfServerPlayer(), _manager.turnBetNum, _manager.lead);
        checkBtn->node().SetActive(offered.check);
        callBtn->node().SetActive(!offered.check);
    } else {
        ruseObj->Hide();
    }

    foldBtn->SetInteractable(offered.fold);
    checkBtn->SetInteractable(offered.check);
    callBtn->SetInteractable(offered.call);
    ruseBtn->SetInteractable(offered.raise);
    allBtn->SetInteractable(offered.allIn);
    callText->SetActive(offered.call);
    callText->SetText(Util::FormatGold(offered.owed));
}

// Whatever the server answers, the turn is over here; what came of it arrives as a push.
void UIPokerPanel::OnSendState(cs_poker_request_type request) {
    NetManager::SendPoker(request, Awaited(this, &UIPokerPanel::EndOwnTurn));
}

void UIPokerPanel::EndOwnTurn() {
    if (const auto seat = _manager.GetSelfPlayer()) seat->StopBet();
    // Must be reset before InitBtns, which compares this id with the own player to decide whose
    // turn it is.
    _manager.betPlayerId = 0;
    InitBtns();
}

}  // namespace cardhall
