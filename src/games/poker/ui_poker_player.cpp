/*
 * Draws one seat from its player's record in the room model, which is looked up again by the
 * seat's id when needed, so no stale pointer is kept. A full rebuild goes through InitPlayer,
 * cards included; the Update methods refresh single parts, and UpdateState acts out the last
 * action with sound or a fold animation. Clear, Hide and Vacate differ in what happens to the
 * chips and the seat, but they all end in ClearHand, which stops the seat's animations.
 */
#include "games/poker/ui_poker_player.h"

#include "core/number_format.h"
#include "games/poker/poker_manager.h"
#include "games/poker/ui_poker_card.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

using Action = cs_poker_bet_state;
using Phase = cs_poker_room_state;

PokerManager& Room() {
    return PokerManager::Instance();
}

float TurnSeconds() {
    return static_cast<float>(GlobalInt(E_g_global_var::poker_bet_dur));
}

}  // namespace

void UIPokerPlayer::OnCreate() {
    OnClick(sideObj, this, [this] { SitClicked.Emit(); });
}

std::shared_ptr<cs_poker_player> UIPokerPlayer::Record() const {
    return Room().GetServerPlayer(Id());
}

void UIPokerPlayer::InitPlayer(const cs_poker_player& player) {
    UpdatePlayer(player);
    InitPlayerCards(player);
    // Comes after the cards are laid, because a folded state rearranges the cards that are already
    // in the row.
    InitState(player.bet_state);
}

void UIPokerPlayer::UpdatePlayer(const cs_poker_player& player) {
    ShowPlayer(player.player);
    Banker->SetActive(Id() == Room().bankerId);
    UpdateGold();
    UpdateBet();
    ChangePlayerState(player.status);
    SetDimmed(player.bet_state == Action::fold);
    // If neither branch applies, for example when card_type is still 0, the label keeps whatever
    // it showed before.
    if (Room().state == Phase::audit || player.bet_state == Action::fold) {
        cardTypeObj->Hide();
    } else if (player.card_type != 0 && IsSelf()) {
        ShowCardType(player.card_type);
    }
}

void UIPokerPlayer::UpdateGold() {
    if (const auto record = Record()) ShowGold(record->play_gold);
}

void UIPokerPlayer::UpdateBet() {
    betObj->Show();
    if (const auto record = Record())
        betNum->SetText(record->is_wait ? "" : Util::FormatGold(record->bet_num));
}

void UIPokerPlayer::ShowCardType(uint8_t type) {
    const std::string nameKey = Tables().PokerCardTypeTable.GetCardType(type);
    if (nameKey.empty() || Room().GetPlayerBetState(Id()) == Action::fold) return;
    cardContent->SetText(LocalText(nameKey));
    cardTypeObj->Show();
}

float UIPokerPlayer::CardX(size_t index) const {
    // The own second card lies at 15 + 1 * 150 = 165, another player's at 15 + 1 * 110 = 125.
    return kFirstCardX + static_cast<float>(index) * (IsSelf() ? kOwnSpacing : kOtherSpacing);
}

void UIPokerPlayer::InitPlayerCards(const cs_poker_player& player) {
    // Phases are compared by their order in the enum, here and for the own cards below, so that
    // order matters.
    if (Room().state < Phase::deal) return;
    cardParent->Clear();
    if (!poker::IsPlaying(player)) return;

    constexpr size_t kHoleCards = 2;
    // Other players get two backs even if their record holds no cards. The own row holds at most
    // two and may be shorter.
    const size_t count = IsSelf() ? std::min(player.cards.size(), kHoleCards) : kHoleCards;
    // Own faces show from the look phase on, those of others in the audit phase alone.
    const bool isFaceUp = IsSelf() ? Room().state >= Phase::look : Room().state == Phase::audit;
    for (size_t i = 0; i < count; ++i) {
        const CommonCard card = cardParent->Add(IsSelf(), CardX(i));
        if (isFaceUp && i < player.cards.size()) card->LayFaceUp(player.cards[i]);
    }
}

void UIPokerPlayer::InitCards() {
    if (const auto record = Record()) cardParent->SetFaces(record->cards);
}

void UIPokerPlayer::FontCard() {
    const auto record = Record();
    if (!record) return;
    // Lays the row first if there is none. It can stay empty, before the deal or for someone not
    // playing, and then the loop below does nothing.
    if (cardParent->Cards().empty()) InitPlayerCards(*record);
    const std::vector<CommonCard>& cards = cardParent->Cards();
    for (size_t i = 0; i < std::min(cards.size(), record->cards.size()); ++i) {
        cards[i]->node().SetScale(UIPokerCard::kTableScale);
        cards[i]->LayFaceUp(record->cards[i]);
    }
}

void UIPokerPlayer::InitState(Action state) {
    if (state == Action::small_blind) small->Show();
    if (state == Action::big_blind) big->Show();
    if (state == Action::fold) cardParent->LayFolded(FoldedSpacing());
}

void UIPokerPlayer::UpdateState() {
    // The blinds have no case of their own: they fall to InitState, which shows their markers.
    switch (const Action state = Room().GetPlayerBetState(Id())) {
        case Action::call: return Room().PlayAudio("CALL", Id());
        case Action::raise: return Room().PlayAudio("Raise", Id());
        case Action::all_in: return Room().PlayAudio("ALLIN", Id());
        case Action::check: return Room().PlayAudio("check", Id());
        case Action::fold: return PlayGiveUpAmim();
        default: return InitState(state);
    }
}

void UIPokerPlayer::PlayGiveUpAmim() {
    SetDimmed(true);
    // The fold sound is part of the timeline, so a seat without cards is dimmed in silence.
    if (cardParent->Cards().empty()) return;
    _giveUpAnim = Timeline(this)
                      .Call([this] { Room().PlayAudio("FOLD", Id()); })
                      .Then(cardParent->Fold(IsSelf(), FoldedSpacing()))
                      .Call([this] { cardTypeObj->Hide(); })
                      .Play();
}

void UIPokerPlayer::HideBigAndSmall() {
    big->Hide();
    small->Hide();
}

void UIPokerPlayer::StartBet(float seconds) {
    const poker::RingRun run = poker::RingFor(seconds, TurnSeconds());
    StartRing(run.seconds, run.fill);
    _blink = Timeline(this)
                 .Then(Blink(static_cast<int>(run.seconds)))
                 .With(Timeline().Pause(run.seconds).Call([this] { BetTip->Hide(); }))
                 .Play();
}

void UIPokerPlayer::StopBet() {
    StopRing();
    _blink.Stop();
    BetTip->Hide();
}

float UIPokerPlayer::GetBetSurplueTime() const {
    // The remaining time is read off the ring: half a ring in a 20-second turn is 10 seconds.
    return RingFill() * TurnSeconds();
}

void UIPokerPlayer::Clear() {
    betPos->DestroyChildren();
    ClearHand();
}

void UIPokerPlayer::Hide() {
    betPos->DestroyChildren();
    Vacate();
}

void UIPokerPlayer::Vacate() {
    // Must name the base class: the seat's own Hide would destroy the chips and call Vacate again
    // without end.
    UICommonPlayer::Hide();
    ClearHand();
}

void UIPokerPlayer::ClearHand() {
    // The fold timeline moves the cards, so it stops before they are cleared.
    _giveUpAnim.Stop();
    cardParent->Clear();
    StopBet();
    winObj->Stop();
    HideBigAndSmall();
    HideBanker();
    SetDimmed(false);
    // Changes the room model itself, and before UpdateBet, which reads the bet back from the
    // record.
    if (const auto record = Record()) record->bet_num = 0;
    UpdateBet();
    cardTypeObj->Hide();
    State->Hide();
}

}  // namespace cardhall
