/*
 * Draws one seat from the server's record of its player. The record is looked up by Id() at each
 * use and not kept, so a method shows what the manager holds at that moment and must cope with
 * finding none. InitPlayer fills the whole seat, and Hide takes the cards, bet, badge and
 * animations away again. InitCardState settles the blind, seen or packed look, both for a fresh
 * seat and at the end of the folding animation. During an audit no bet, badge or state label is
 * shown.
 */
#include "games/teenpatti/ui_teen_patti_player.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "games/teenpatti/rules.h"
#include "games/teenpatti/teen_patti_manager.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

using CardState = cs_game_tp_card_state;

bool IsAudit() {
    return TeenPattiManager::Instance().Status == cs_game_tp_room_state::audit;
}

}  // namespace

std::string HandTypeName(uint8_t type) {
    return LocalText(Tables().TpCardTypeTable.GetCardType(type));
}

std::shared_ptr<cs_game_tp_room_player> UITeenPattiPlayer::GetServerPlayer() const {
    return TeenPattiManager::Instance().GetServerPlayer(Id());
}

void UITeenPattiPlayer::InitPlayer(const cs_game_tp_room_player& player) {
    // Leftovers are cleared only when the seat passes to another player; a refresh for the same
    // one keeps the cards that already lie there.
    if (Id() != 0 && Id() != player.player.id) Hide();
    ShowPlayer(player.player);
    UpdateGold();
    if (!IsAudit()) {
        // Cards come first, because InitCardState folds them or turns them up and can only do so
        // with cards already laid.
        InitCards();
        InitCardState();
    }
    UpdateBet(player.bet_num_acc);
    ChangePlayerState(player.status);
    Banker->SetActive(Id() == TeenPattiManager::Instance().Banker_id);
    CardBack->SetActive(!player.is_wait);
}

void UITeenPattiPlayer::Hide() {
    // The lookup goes by Id(), so this is done before the base class has had a chance to change
    // the seat.
    if (const auto record = GetServerPlayer()) record->card_state = CardState::none;
    UICommonPlayer::Hide();
    // The player goes on seeing themselves at an empty table.
    if (_isOwnSeat) Show();
    ClearCard();
    HideBetTip();
    HideCardType();
    SetBetState(BetState::None);
    BetObj->Hide();
    StateObj->Hide();
    WinObj->Stop();
    BetPos->DestroyChildren();
    _isLookCard = false;
}

void UITeenPattiPlayer::UpdateGold() {
    if (const auto record = GetServerPlayer()) ShowGold(record->gold);
}

void UITeenPattiPlayer::UpdateBet(uint64_t amount) {
    const auto record = GetServerPlayer();
    BetObj->SetActive(amount != 0 && record && teenpatti::IsActive(*record) && !IsAudit());
    BetNum->SetText(Util::FormatGold(amount));
}

void UITeenPattiPlayer::SetBetInfo(const cs_game_tp_bet_info& bet) {
    const auto bettor = TeenPattiManager::Instance().GetServerPlayer(bet.bet_player_id);
    // The kind of badge depends on the bettor's hand in the manager's record as well as on the
    // bet: a doubled bet from a player who has looked gives Raise_chaal, the same bet from one who
    // has not gives Raise_blind.
    switch (bettor && !IsAudit() ? bettor->card_state : CardState::none) {
        case CardState::look: return SetBetState(bet.is_double ? BetState::Raise_chaal : BetState::Chaal);
        case CardState::no_look: return SetBetState(bet.is_double ? BetState::Raise_blind : BetState::Blind);
        default: return SetBetState(BetState::None);
    }
}

void UITeenPattiPlayer::SetBetState(BetState state) {
    _betState = state;
    ShowBadge("");
}

void UITeenPattiPlayer::ShowBadge(std::string_view suffix) {
    // Indexed by BetState, so the order must match the enum. Raise_chaal is 2, which picks "RC",
    // and with the suffix "_1" the sprite is "tp/RC_1".
    constexpr std::array kBadges = {"", "RB", "RC", "B", "C"};
    BetStateImg->SetActive(_betState != BetState::None);
    if (_betState == BetState::None) return;
    BetStateImg->SetSprite(fmt::format("tp/{}{}", kBadges[static_cast<int>(_betState)], suffix));
    BetStateImg->SetNativeSize();
}

void UITeenPattiPlayer::ShowCardType() {
    CardType->Show();
    if (const auto record = GetServerPlayer()) TypeText->SetText(HandTypeName(record->card_list.type));
}

void UITeenPattiPlayer::InitCardState() {
    const auto record = GetServerPlayer();
    const CardState state = record && !IsAudit() ? record->card_state : CardState::none;
    StateObj->SetActive(!_isOwnSeat && (state == CardState::look || state == CardState::no_look));
    StateLabel->SetText(LocalText(state == CardState::look ? "tp_state_seen" : "tp_state_blind"));
    // In an audit the state above counts as none, so without this check a packed seat would lose
    // its dimming.
    if (!IsAudit()) SetDimmed(state == CardState::give_up);

    if (state == CardState::give_up) {
        SetBetState(BetState::None);
        CardParent->LayFolded(FoldedSpacing());
        HideCardType();
    }
    // While the peek has the cards, it shows them itself.
    if (state == CardState::look && _isOwnSeat && !_isLookCard) {
        for (const CommonCard& card : CardParent->Cards()) card->LayFaceUp(card->Data());
        EventManager::Notify(SCEvent::look_card_end);
        ShowCardType();
    }
}

void UITeenPattiPlayer::OnAuit() {
    KillSurplueTime();
    StateObj->Hide();
    BetObj->Hide();
    SetBetState(BetState::None);
}

void UITeenPattiPlayer::InitCards() {
    const auto record = GetServerPlayer();
    // The comparison relies on the order of the enum: every state below deal_card counts as not
    // dealt yet.
    if (!record || record->is_wait || TeenPattiManager::Instance().Status < cs_game_tp_room_state::deal_card)
        return;
    while (CardParent->Cards().size() < kHandSize) AddCard();
    // The loop only tops the hand up to kHandSize, so a repeated call adds no cards and just
    // refreshes the faces.
    CardParent->SetFaces(record->card_list.cards);
}

CommonCard UITeenPattiPlayer::AddCard() {
    // The place follows from the cards already there: 0, 90 and 180 on the own seat, 0, 65 and 130
    // on others.
    return CardParent->Add(_isOwnSeat, CardX(static_cast<int>(CardParent->Cards().size())));
}

void UITeenPattiPlayer::ClearCard() {
    // The fold is stopped before its cards go, or its later steps would still run on an emptied
    // seat.
    _giveUpAnim.Stop();
    CardParent->Clear();
}

void UITeenPattiPlayer::PlayGiveUpAmim(CardState old) {
    if (CardParent->Cards().empty()) return;
    TeenPattiManager::Instance().PlayAudio("Pack", Id());
    // The earlier state is passed in because the record may already say give_up, which no longer
    // tells whether the hand had been seen.
    const bool isFaceUp = old == CardState::look && _isOwnSeat;
    _giveUpAnim = Timeline(this)
                      .Call([this] { HideCardType(); })
                      .Then(CardParent->Fold(isFaceUp, isFaceUp ? 40 : 30))
                      .Call([this] { InitCardState(); })
                      .Play();
}

}  // namespace cardhall
