/*
 * Sends chips and cards across the table and changes the lasting view only once they land. PlayBet
 * throws a copy of betItem from the bettor's seat to their stack, then updates the stake text and
 * the area's gold. PlayDealCard flies a temporary card and hands over to the caller's `landed`.
 * Running deals are kept by anchor so that KillAnims can stop them, while chip throws are not
 * kept.
 */
#include "games/andarbahar/ui_ab_animation.h"

#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/andarbahar/ui_ab_panel.h"

namespace cardhall {

void UIAbAnimation::KillAnims() {
    for (auto& [anchor, deal] : _deals) deal.Stop();
    _auditAnim.Stop();
    Destroy(_lossBetList);
    Destroy(_winBetList);
}

void UIAbAnimation::PlayBet(const cs_ab_bet_update& update, bool isSelfClick) {
    const Ref<UIAbPlayer> seat = _manager.GetPlayer(update.player_id);
    const Ref<UIAbBetArea> area = _panel.AreaOf(update.bet.type);
    const Ref<UIAbBetItem> stack = area->StackOf(update.player_id);
    if (!seat || !stack) return;

    const Ref<Node> chip = Util::AddShownChild(seat->ChipAnchor, _panel.betItem);
    // `dropped` holds the count at the time of the throw. If it was 3 and is 4 on landing, an own
    // chip vanishes without sound, stake text or gold.
    const auto land = [this, chip, area, update, isSelfClick, dropped = _panel._droppedBets] {
        if (chip) chip->Destroy();
        // The bet that the own chip was thrown for has been given up meanwhile.
        if (isSelfClick && dropped != _panel._droppedBets) return;
        SoundManager::Instance().Play("ab_bat");
        // Looked up again, since the seats may have been placed anew meanwhile.
        if (const Ref<UIAbPlayer> bettor = _manager.GetPlayer(update.player_id)) {
            bettor->UpdateBet(update.bet.num, update.bet.type, isSelfClick);
        }
        area->AddGold(update.player_id);
    };
    Timeline(&_panel).Then(MoveTo(chip, stack->GetNextPos(), 0.2f)).Call(land).Play();
}

void UIAbAnimation::PlayDealCard(const Ref<Node>& anchor, const cs_com_card& card,
                                 std::function<void()> landed) {
    Task& deal = _deals[anchor.Get()];
    // Each anchor has one slot, so a former deal is finished before its task is overwritten.
    deal.Finish();

    const CommonCard flying = Util::NewCard(_panel.dealCard, 0.1f);
    flying->node().SetLocalPosition({-15.7f, 9.5f});
    SoundManager::Instance().Play("ab_send_card");

    const Timeline reveal = Timeline()
                                .Pause(0.15f)
                                .Call([flying, card] { flying->InitCard(card); })
                                .Then(Scale(flying, kCardScale, 0.2f));
    // The flight takes 0.5 s and the turn 0.4 s, so the face is set at 0.65 s and `landed` runs at
    // 0.9 s. The flying card goes only after that, so that the table card is already in its place.
    deal = Timeline(flying)
               .Then(MoveTo(flying, anchor->Position(), 0.5f))
               .With(Scale(flying, kCardScale, 0.5f))
               .With(Rotate(flying, {0, 0, 0}, 0.4f))
               .Then(Rotate(flying, {0, 180, 0}, 0.4f))
               .With(Scale(flying, 0.28f, 0.2f))
               .With(reveal)
               .Call(std::move(landed))
               .Call([flying] { flying->node().Destroy(); })
               .Play();
}

}  // namespace cardhall
