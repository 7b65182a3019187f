/*
 * Turns the pushes of a Teen Patti round into movement on the table. Each handler reads the
 * manager's state, builds a timeline and keeps it in a Task member, through which it can be
 * stopped. Two of the timelines also act on the model: the boots are taken from the players' gold
 * as their chips land, and the end of the deal is reported to the manager. Seats are looked up by
 * player id and can be missing, in which case the movement is left out.
 */
#include "games/teenpatti/ui_teen_patti_anim.h"

#include "core/event_manager.h"
#include "core/sound_manager.h"

namespace cardhall {
namespace {

using RoomState = cs_game_tp_room_state;

}  // namespace

void UITeenPattiAnim::OnCreate() {
    using enum SCEvent;
    EventManager::Subscribe(cs_game_tp_push_type_banker_changed, this, &UITeenPattiAnim::OnBankerChanged);
    EventManager::Subscribe(cs_game_tp_push_type_room_state_update, this,
                            &UITeenPattiAnim::OnRoomStateUpdate);
    EventManager::Subscribe(cs_game_tp_push_type_bet_info_update, this, &UITeenPattiAnim::OnBetUpdate);
    EventManager::Subscribe(cs_game_tp_push_type_send_card, this, &UITeenPattiAnim::OnLookCard);
    EventManager::Subscribe(cs_game_tp_push_type_audit_update, this, &UITeenPattiAnim::OnAudit);
    EventManager::Subscribe(cs_game_tp_push_type_first_bet, this, &UITeenPattiAnim::OnFirstBet);
    EventManager::Subscribe(onPlayBetEffect, this, &UITeenPattiAnim::OnPlayBetEffect);
}

void UITeenPattiAnim::KillAnim() {
    for (Task* task : {&_bankerAnim, &_sendCardAnim, &_betAnim, &_firstBetAnims}) task->Stop();
    CardPile->StopBobbing();
    Banker->Hide();
    StopPeek();
    StopAudit();
}

// A settlement still running when the next round gets ready is stopped, and the chips of the last
// round are cleared from the seats.
void UITeenPattiAnim::OnRoomStateUpdate() {
    if (_manager.Status == RoomState::deal_card) SendCard();
    if (_manager.Status == RoomState::ready) {
        StopAudit();
        for (const auto& seat : _manager.Players()) seat->BetPos->DestroyChildren();
    }
}

// The token swells over the table, then drops onto the new banker's seat.
void UITeenPattiAnim::OnBankerChanged(const cs_game_tp_change_banker& change) {
    // Two quick changes of banker would otherwise move the same token at once.
    _bankerAnim.Stop();
    const auto seat = _manager.GetPlayer(change.new_banker);
    Banker->SetActive(bool(seat));
    if (!seat) return;

    Banker->SetColor(Color::Clear);
    Banker->SetScale(3);
    Banker->SetLocalPosition({0, 90});
    // The seat shows its own mark from here on, so the token turns faint and then swells and fades
    // away over it.
    const auto land = [this, seat] {
        seat->ShowBanker();
        Banker->SetAlpha(0.3f);
    };
    // clang-format off
    _bankerAnim = Timeline(this)
        .Then(Fade(Banker, 0.7f, 0.5f))
        .Then(FadeIn(Banker, 0.2f)).With(Scale(Banker, 1, 0.2f))
        .Pause(0.2f)
        .Then(MoveTo(Banker, seat->Banker->Position(), 0.3f))
        .Call(land)
        .Then(Scale(Banker, 2, 0.4f)).With(FadeOut(Banker, 0.4f))
        .Call([this] { Banker->Hide(); })
        .Play();
    // clang-format on
}

void UITeenPattiAnim::OnFirstBet() {
    const g_tp_room_type* room = _manager.RoomRow();
    const uint32_t boot = room ? room->min_bet : 0;
    Timeline boots(this);
    for (const auto& record : _manager.ServerPlayers()) {
        // Players who wait for the next round pay no boot. The others' chips fly together, and
        // each boot is booked when its own flight ends.
        if (record->is_wait) continue;
        // A record that has been replaced meanwhile came with the boot already paid.
        boots.With(PlayBetAnim(record->player.id).Call([this, record, boot] {
            if (_manager.GetServerPlayer(record->player.id) != record) return;
            // The record pays even if its player has no seat; only the display below needs one.
            table::Deduct(record->gold, boot);
            const auto seat = _manager.GetPlayer(record->player.id);
            if (!seat) return;
            seat->UpdateGold();
            seat->UpdateBet(boot);
        }));
    }
    _firstBetAnims = boots.Play();
}

void UITeenPattiAnim::SendCard() {
    CardPile->StartBobbing();
    for (const auto& seat : _manager.Players()) seat->ClearCard();

    // Cards go round the table one at a time, not hand by hand. With two seated players, the first
    // pass deals cards 0 and 1 and the second 2 and 3. A player without a seat uses up no index.
    const auto order = _manager.DealOrder(_manager.Banker_id);
    Timeline deal(this);
    int index = 0;
    for (int pass = 0; pass < UITeenPattiPlayer::kHandSize; ++pass) {
        for (const auto& record : order) {
            const auto seat = _manager.GetPlayer(record->player.id);
            if (seat) deal.With(CardPile->TweenCardMove(seat->AddCard(), index++, seat->CardX(pass)));
        }
    }
    // Reached only by a deal that runs to its end; one stopped by KillAnim reports nothing to the
    // manager.
    deal.Call([this] {
        CardPile->StopBobbing();
        _manager.OnSendCardUpdate();
    });
    _sendCardAnim = deal.Play();
}

void UITeenPattiAnim::OnBetUpdate(const cs_game_tp_bet_info& bet) {
    // The boots are thrown by OnFirstBet, and an id of 0 names no bettor.
    if (_manager.Status == RoomState::first_bet || bet.bet_player_id == 0) return;
    _betAnim = PlayBetAnim(bet.bet_player_id).Play();
}

// Returns the timeline without playing it, so that OnFirstBet can join several into one. Without a
// seat only the sound is left.
Timeline UITeenPattiAnim::PlayBetAnim(uint32_t playerId) {
    Timeline bet(this);
    bet.Call([this] {
        // Read when the chips set off, not when the timeline is built, as the status can change in
        // between.
        const bool isQuiet =
            _manager.Status == RoomState::side_card_request || _manager.Status == RoomState::audit;
        if (!isQuiet) SoundManager::Instance().Play("jetton");
    });
    if (const auto seat = _manager.GetPlayer(playerId)) bet.Then(JettomArea->Throw(seat->BetPos));
    return bet;
}

void UITeenPattiAnim::OnPlayBetEffect() {
    if (_betEffectAnim.IsPlaying()) return;
    SoundManager::Instance().Play("TpHart");
    const auto show = [this] {
        BetEffectImage->SetColor(Color::White);
        BetEffect->Show();
        BetInfo->Hide();
    };
    _betEffectAnim = Timeline(this)
                         .Call(show)
                         .Then(FadeOut(BetEffectImage, 0.5f))
                         .Then(FadeIn(BetEffectImage, 0.5f))
                         .Loop()
                         .Play();
}

}  // namespace cardhall
