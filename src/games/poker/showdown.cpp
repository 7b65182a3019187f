/*
 * Plays the showdown as one long timeline: hands are revealed one after another, then the pots are
 * paid one after another, and the caller's clearTable comes last. PlayAudit builds all of it at
 * once from the server's result, so chips and winnings are shared out while building and only the
 * calls inside run later. KillAudit ends it early and also puts out the winners' glow.
 */
#include <set>

#include "core/sound_manager.h"
#include "games/poker/audit_data.h"
#include "games/poker/poker_animation.h"
#include "games/poker/ui_poker_card.h"

namespace cardhall {
namespace {

// Empty for an unknown hand type.
std::string_view VoiceOf(uint8_t type) {
    constexpr std::array<std::string_view, 11> kVoices = {
        "",         "ROYALFLUSH",   "STRAIGHTFLUSH", "FOUROFAKIND", "FULLHOUSE", "FLUSH",
        "STRAIGHT", "THreeofaKind", "TwoPalr",       "OnePalr",     "highcard"};
    // Types 0 and 11 or more have no voice, and ShowCardWin then plays none.
    return type < kVoices.size() ? kVoices[type] : "";
}

void PlayPayoutSound() {
    const auto self = PokerManager::Instance().GetSelfServerPlayer();
    SoundManager::Instance().Play(self && self->is_wait ? "tp_game_wait_audit" : "tp_game_audit");
}

}  // namespace

void PokerAnimation::KillAudit() {
    _auditAnim.Stop();
    for (Task& replay : _winPlayerAnim) replay.Stop();
    _winPlayerAnim.clear();
    // A stopped timeline never reaches the call that would put out the glow.
    for (const Ref<UIPokerPlayer>& seat : _manager.Players()) seat->winObj->Stop();
}

void PokerAnimation::PlayAudit(const cs_poker_audit& audit, std::function<void()> clearTable) {
    // An earlier showdown is stopped before FinishAll, which would otherwise run it to its end
    // together with its clearTable.
    KillAudit();
    FinishAll();

    Timeline showdown(this);
    // The board is read after FinishAll, so community cards that were still being dealt are in
    // place. Without any, no hand is revealed.
    if (!audit.list.empty() && !board->GetComCards().empty()) {
        std::set<uint32_t> shown;
        for (const cs_poker_audit_info& entry : audit.players) {
            // A player listed twice is shown once, with the first entry.
            if (shown.insert(entry.player_id).second) showdown.Then(PlayAuditRevertCard(entry));
        }
    }

    const std::vector<cs_poker_audit_list> pots = AuditData::PotsOf(audit);
    if (!pots.empty()) showdown.Call(PlayPayoutSound);
    // This can be a local, because PlayWinPlayer takes what it needs while the timeline is built
    // and no later step refers to it.
    AuditData data(audit, _manager);
    for (size_t i = 0; i < pots.size(); ++i) {
        Timeline payment;
        for (const uint32_t winner : pots[i].list) payment.With(PlayWinPlayer(winner, data));
        // Winners of one pot are paid together. The first pot starts at once, the second 0.5
        // seconds after the first has ended and the third 1 second after the second.
        showdown.Pause(0.5f * static_cast<float>(i)).Then(payment);
    }
    _auditAnim = showdown.Call(std::move(clearTable)).Play();
}

Timeline PokerAnimation::PlayAuditRevertCard(const cs_poker_audit_info& entry) {
    const uint32_t id = entry.player_id;
    Timeline reveal;
    if (PokerManager::IsSelf(id)) {
        // The own cards are not turned up, so a short pause takes the place of that motion.
        reveal.Pause(0.5f);
    } else if (const auto record = _manager.GetServerPlayer(id)) {
        record->cards = entry.cards;
        if (const auto seat = _manager.GetPlayer(id)) reveal.Then(seat->cardParent->TurnUp(entry.cards));
    }
    // The entry is captured by value, since these calls run long after PlayAudit has returned.
    return reveal.Call([this, entry] { ShowCardWin(entry); }).Pause(1.5f).Call([this, id] {
        HideCardWin(id);
    });
}

void PokerAnimation::ShowCardWin(const cs_poker_audit_info& entry) {
    if (const auto seat = _manager.GetPlayer(entry.player_id)) seat->ShowCardType(entry.card_type);
    if (const std::string_view voice = VoiceOf(entry.card_type); !voice.empty()) {
        _manager.PlayAudio(voice, entry.player_id);
    }
    for (const CommonCard& card : CardsOpenTo(entry.player_id)) {
        // Each card is tried against the whole best hand; ShowWin does nothing for one that does
        // not match.
        for (const cs_com_card& best : entry.flop_cards) UIPokerCard::Of(card).ShowWin(win, best);
        for (const cs_com_card& best : entry.own_cards) UIPokerCard::Of(card).ShowWin(win, best);
    }
}

void PokerAnimation::HideCardWin(uint32_t playerId) {
    // The community cards are included, so that their frames are gone before the next player's
    // hand is shown.
    for (const CommonCard& card : CardsOpenTo(playerId)) UIPokerCard::Of(card).HideWin();
}

std::vector<CommonCard> PokerAnimation::CardsOpenTo(uint32_t playerId) const {
    std::vector<CommonCard> cards = board->GetComCards();
    if (const auto seat = _manager.GetPlayer(playerId)) {
        std::ranges::copy(seat->cardParent->Cards(), std::back_inserter(cards));
    }
    return cards;
}

Timeline PokerAnimation::PlayWinPlayer(uint32_t playerId, AuditData& data) {
    const Ref<UIPokerPlayer> seat = _manager.GetPlayer(playerId);
    // A winner without a seat adds nothing to the pot's timeline, and the other winners are still
    // paid.
    if (!seat) return {};
    std::vector<Ref<Node>> chips = seat->betPos->Children();
    std::ranges::copy(data.TakeLosersChips(), std::back_inserter(chips));

    Timeline payment;
    payment.Then(seat->winObj->Unfold()).Then(PotChips::Collect(chips, seat->betPos));
    if (const std::optional<uint64_t> won = data.TakeWinnings(playerId)) {
        // The stack grows only once the number has run, so the seat shows the new gold after the
        // win. The amount is captured by value.
        payment.With(seat->winObj->PlayWinNum(*won).Call([this, playerId, won] { Credit(playerId, *won); }));
    }
    return payment.Pause(2).Call([seat] { seat->winObj->Stop(); });
}

void PokerAnimation::Credit(uint32_t playerId, uint64_t chips) {
    // Record and seat are looked up again, because the player may have left since the timeline was
    // built.
    if (const auto record = _manager.GetServerPlayer(playerId)) record->play_gold += chips;
    if (const auto seat = _manager.GetPlayer(playerId)) seat->UpdateGold();
}

void PokerAnimation::PlayWin(uint32_t playerId) {
    // Nothing is credited here, and the glow stays until KillAudit stops it.
    if (const auto seat = _manager.GetPlayer(playerId))
        _winPlayerAnim.push_back(seat->winObj->Unfold().Play());
}

}  // namespace cardhall
