/*
 * Plays the end of a round as one timeline and books the winnings near its end. PlayAudit first
 * builds the chip moves, working on copies of the stacks placed under the bank's node.
 * _lossBetList and _winBetList carry those copies from step to step: the losing ones are made
 * first, the winning ones grow by them, and the grown ones travel to the seats. PayOut then
 * changes the gold, the cards are folded and EndAudit takes the display down.
 */
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/andarbahar/ui_ab_panel.h"

namespace cardhall {

using enum cs_ab_side_type;

// The winning side lights up, the bank takes the losing stacks and pays the winning ones, those go to their
// seats, and the cards are put away.
void UIAbAnimation::PlayAudit(const cs_ab_audit& audit) {
    // Copies from a settlement that did not run to its end would still be on the felt and in the
    // lists, and the winners below would be matched with them.
    Destroy(_lossBetList);
    Destroy(_winBetList);
    const Ref<UIAbBetArea> winner = _panel.AreaOf(audit.type);
    const Ref<UIAbBetArea> loser = winner == _panel.left ? _panel.right : _panel.left;
    const double start = Clock::Real();

    // In this order: each needs the copies of the one before.
    const Timeline collect = PlayLoseBetGold(*loser);
    const Timeline pay = PlayWinBetGold(*winner);
    const Timeline deliver = PlayWinGold();

    // The calls run after this method has returned, so they hold their own copies of audit, start
    // and the winner's Ref.
    _auditAnim = Timeline(&_panel)
                     .Call([this, winner] { AnnounceWinner(*winner); })
                     .Then(FadeIn(winner->light, 0.25f))
                     .Then(FadeOut(winner->light, 0.25f))
                     .Call([winner] { winner->ShowWin(); })
                     .Then(collect)
                     .Then(pay)
                     .Call([this] { Destroy(_lossBetList); })
                     .Pause(0.5f)
                     .Then(deliver)
                     .Call([this, audit] {
                         // Booked once the chips have reached the seats, so the gold shown changes
                         // together with what the player sees arrive.
                         PayOut(audit);
                         Destroy(_winBetList);
                         _panel.HideResultMarks();
                     })
                     .Then(FoldCards())
                     .Call([this, start] {
                         EndAudit();
                         Log::Info("the settlement took {:.2f} s", Clock::Real() - start);
                     })
                     .Play();
}

void UIAbAnimation::AnnounceWinner(const UIAbBetArea& winner) {
    const bool isBahar = winner.sideType == bahar;
    winner.winBack->Show();
    SoundManager::Instance().Play(isBahar ? "Baharwin" : "ANDARwin");
    for (const Ref<UIAbBetArea>& area : {_panel.left, _panel.right}) {
        // Made transparent before being shown, so that the fade-in starts from nothing. Only the
        // winner's light is faded in; the other stays invisible.
        area->light->SetColor(Color::Clear);
        area->light->Show();
    }
    // The own player hears a result only after betting. One bet on the winning side is enough for
    // the winning sound, even with another on the losing side.
    if (const auto self = _manager.GetSelfServerPlayer(); self && !self->bets.empty()) {
        SoundManager::Instance().Play(andarbahar::HasBetOn(self->bets, winner.sideType) ? "ab_win"
                                                                                        : "ab_loss");
    }
    _panel.firstImage->Show();
    _panel.aImage->SetActive(!isBahar);
    _panel.bImage->SetActive(isBahar);
}

std::vector<uint32_t> UIAbAnimation::BackersOf(const UIAbBetArea& area) const {
    std::vector<uint32_t> ids;
    for (const auto& record : _manager.ServerPlayers()) {
        const bool backsIt =
            andarbahar::TakesPart(record.get()) && andarbahar::HasBetOn(record->bets, area.sideType);
        // Without a stack there is nothing to move, so the player is left out here. PayOut walks
        // the records itself and still pays them.
        if (backsIt && area.StackOf(record->player.id)) ids.push_back(record->player.id);
    }
    return ids;
}

Ref<UIAbBetItem> UIAbAnimation::CopyToBank(const Ref<UIAbBetItem>& stack) const {
    Ref<UIAbBetItem> copy = Util::AddChild(_panel.goldEndObj, stack);
    // Set from the original, so that the copy's index and its visible chips agree; AddObj later
    // counts on from it.
    copy->SetObj(stack->Index());
    return copy;
}

void UIAbAnimation::Destroy(std::vector<StackCopy>& copies) {
    // The nodes hang under goldEndObj, so emptying the list alone would not take them off the
    // felt.
    for (const StackCopy& copy : copies) copy.chips->node().Destroy();
    copies.clear();
}

Timeline UIAbAnimation::PlayLoseBetGold(const UIAbBetArea& loser) {
    Timeline moves;
    for (const uint32_t id : BackersOf(loser)) {
        const Ref<UIAbBetItem> stack = loser.StackOf(id), copy = CopyToBank(stack);
        // The copy takes the stack's place and the stack is emptied in the same step, so the chips
        // seem to stay where they are until the move starts. The copy has to be made before Clear,
        // as it takes its count from the stack.
        copy->node().SetPosition(stack->node().Position());
        stack->Clear();
        _lossBetList.push_back({copy, id});
        // The copy is a child of the bank's node, so the local point {0, 0} is the bank itself.
        moves.With(MoveLocal(copy, {0, 0}, 0.6f));
    }
    return moves;
}

// Each winning stack grows by one of the lost ones, or doubles when those have run out.
Timeline UIAbAnimation::PlayWinBetGold(const UIAbBetArea& winner) {
    Timeline moves;
    for (const uint32_t id : BackersOf(winner)) {
        // The number of winners so far picks the lost stack. With lost stacks of 3 and 5 chips and
        // winning ones of 2, 4 and 6, the results are 5, 9 and, with none left for the third, 12,
        // as far as a stack has that many chips.
        const size_t n = _winBetList.size();
        const Ref<UIAbBetItem> stack = winner.StackOf(id), copy = CopyToBank(stack);
        const Ref<UIAbBetItem> gain = n < _lossBetList.size() ? _lossBetList[n].chips : stack;
        _winBetList.push_back({copy, id});

        const auto arrive = [copy, gain, stack] {
            // Read before anything is cleared: when the lost stacks have run out, gain is the
            // stack itself, and clearing first would add 0.
            copy->AddObj(gain->Index());
            gain->Clear();
            stack->Clear();
        };
        moves.With(Timeline().Then(MoveTo(copy, stack->node().Position(), 0.6f)).Call(arrive));
    }
    return moves;
}

Timeline UIAbAnimation::PlayWinGold() const {
    Timeline moves;
    for (const StackCopy& copy : _winBetList) {
        const Ref<UIAbPlayer> seat = _manager.GetPlayer(copy.playerId);
        // A player who has left since has no seat to fly to. Their copy stays in _winBetList and
        // is destroyed with the others.
        if (!seat) continue;
        moves.With(Timeline()
                       .Call([] { SoundManager::Instance().Play("bet_win_money"); })
                       .Then(MoveTo(copy.chips, seat->Icon->Position(), 1)));
    }
    return moves;
}

// A player who has won on one side is not shown their loss on the other.
void UIAbAnimation::PayOut(const cs_ab_audit& audit) const {
    // Without the table row there are no multiples to reckon with, so nothing is booked or shown.
    if (!_manager.roomInfo) return;
    for (const auto& record : _manager.ServerPlayers()) {
        const Ref<UIAbPlayer> seat = _manager.GetPlayer(record->player.id);
        const bool hasWon = andarbahar::HasBetOn(record->bets, audit.type);
        for (const cs_ab_bet& bet : record->bets) {
            if (bet.type == audit.type) {
                const uint64_t payout = andarbahar::Payout(*_manager.roomInfo, bet.num, audit.is_first);
                // The stake left the gold when it was booked, so a win adds the whole payout and a
                // loss needs no deduction. The record is paid even without a seat.
                record->gold += payout;
                if (seat) seat->ShowWin(payout);
            } else if (seat && !hasWon) {
                seat->ShowLoss(bet.num);
            }
        }
        if (seat) seat->UpdateGold();
    }
}

Timeline UIAbAnimation::FoldCards() const {
    return Timeline()
        .Call([] { SoundManager::Instance().Play("ab_shoupai"); })
        .Then(PlayRevert(_panel._firstCard))
        .With(PlayRevert(_panel._aCard))
        .With(PlayRevert(_panel._bCard));
}

// A card that is not on the table gives an empty timeline, which adds nothing to the others. The
// back is shown at 0.25 of 0.5 seconds, where an easing that is the same at both ends has made
// exactly half the turn.
Timeline UIAbAnimation::PlayRevert(const CommonCard& card) const {
    if (!card) return {};
    // Turned evenly, so that the face goes just as it is seen edge-on.
    return Timeline(card)
        .Then(Rotate(card, {0, 180, 0}, 0.5f).Eased(Ease::InOutQuad))
        .With(Timeline().Pause(0.25f).Call([card] { card->Back(); }))
        .Then(MoveTo(card, _panel.cardPile->Position(), 0.7f))
        .With(Rotate(card, {60, 0, -90}, 0.7f))
        .With(Scale(card, {0.15f, 0.12f}, 0.7f))
        .With(FadeOut(card->BackObj, 0.7f));
}

void UIAbAnimation::EndAudit() const {
    for (const Ref<UIAbPlayer>& seat : _manager.Players()) seat->HideWinAndLoss();
    // Both halves are stopped, so the winner need not be known here. Stacks and particles are left
    // to UIAbBetArea::Clear.
    _panel.left->StopWin();
    _panel.right->StopWin();
}

}  // namespace cardhall
