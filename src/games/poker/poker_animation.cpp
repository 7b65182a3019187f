/*
 * Plays the deal, the chips and the community cards, and stops or completes whatever is running.
 * Each motion is a Timeline whose Task is kept in a member, so that KillAll can drop it and
 * FinishAll can run it to its end. Steps that must happen, such as stopping the pile or showing
 * the hand type, are calls inside the timelines.
 */
#include "games/poker/poker_animation.h"

#include "core/sound_manager.h"

namespace cardhall {

void PokerAnimation::KillAll() {
    for (Task* track :
         {&_lookCard1, &_lookCard2, &_sendCardAnim, &_defaultBetAnim, &_betAnim, &_comCardAnim}) {
        track->Stop();
    }
    // The peek's timer and listener are not in the list above and have to be ended here.
    EndDragPhase();
    lookCardObj->node().Hide();
    // A stopped timeline never reaches its own call to StopBobbing.
    cardPile->StopBobbing();
    KillAudit();
}

void PokerAnimation::FinishAll() {
    for (Task* track : {&_defaultBetAnim, &_sendCardAnim, &_lookCard1}) track->Finish();
    // Finishing _lookCard1 may just have started this wait. OnClickLook ends it and starts
    // _lookCard2, which is why that task is finished only afterwards.
    if (_lookTimeout.IsPlaying()) OnClickLook();
    for (Task* track : {&_lookCard2, &_betAnim, &_comCardAnim, &_auditAnim}) track->Finish();
}

void PokerAnimation::SendCard() {
    std::vector<Ref<UIPokerPlayer>> seats;
    for (const auto& record : _manager.DealOrder(_manager.bankerId)) {
        if (const auto seat = _manager.GetPlayer(record->player.id)) seats.push_back(seat);
    }
    for (const Ref<UIPokerPlayer>& seat : seats) seat->cardParent->Clear();

    Timeline deal(this);
    int index = 0;
    // One card to every seat, then a second round. The index runs on through both: three seats use
    // 0 to 2, then 3 to 5.
    for (const size_t round : {0u, 1u}) {
        for (const Ref<UIPokerPlayer>& seat : seats) {
            const CommonCard card = seat->cardParent->Add(seat->IsSelf());
            deal.With(cardPile->TweenCardMove(card, index++, seat->CardX(round)));
        }
    }
    cardPile->StartBobbing();
    _sendCardAnim = deal.Call([this] { cardPile->StopBobbing(); }).Play();
}

void PokerAnimation::PlayDefaultAnim(const cs_poker_default_bet& blinds) {
    _defaultBetAnim.Finish();
    Timeline chips(this);
    for (size_t i = 0; i < blinds.bets.size(); ++i) {
        // Each blind starts 0.2 seconds after the one before: at 0, 0.2 and so on.
        chips.With(Timeline().Pause(0.2f * static_cast<float>(i)).Then(PlayBet(blinds.bets[i].player_id)));
    }
    _defaultBetAnim = chips.Play();
}

void PokerAnimation::PlayBetAnim(const cs_poker_bet& bet) {
    _betAnim.Finish();
    _betAnim = PlayBet(bet.player_id).Play();
}

Timeline PokerAnimation::PlayBet(uint32_t playerId) {
    Timeline chips(this);
    chips.Call([] { SoundManager::Instance().Play("jetton"); });
    // Without a seat only the sound is played.
    if (const auto seat = _manager.GetPlayer(playerId)) chips.Then(jettomArea->Throw(seat->betPos));
    return chips;
}

void PokerAnimation::SendComCard(const cs_poker_cards& turned) {
    _comCardAnim.Finish();
    cardPile->StartBobbing();
    const auto stopBobbing = [this] { cardPile->StopBobbing(); };
    _comCardAnim = Timeline(this)
                       .Then(board->Deal(turned.cards, cardPile->Position(), stopBobbing))
                       .Call(stopBobbing)
                       .Call([this, type = turned.card_type] { ShowOwnHandType(type); })
                       .Play();
}

void PokerAnimation::ShowOwnHandType(uint8_t type) {
    // Checked when the cards have landed, since the player may have folded in the meantime.
    if (!_manager.IsSelfInHand()) return;
    winRate->Open(type);
    if (const auto seat = _manager.GetSelfPlayer()) seat->ShowCardType(type);
}

}  // namespace cardhall
