/*
 * Plays an accepted side show as one sequence: the halves slide in, cards are dealt, the versus
 * sign flashes, hands are revealed, the winner is crowned and the loser's seat folds. The helpers
 * only build timelines; PlayResultAnim joins them and plays the whole as _resultAnim. Code in a
 * Call step runs when the sequence reaches it, and the rest runs at once while building. The
 * turning backdrop is a task of its own, _backAnim, so it has to be stopped separately.
 */
#include "games/teenpatti/versus_view.h"

#include "games/teenpatti/teen_patti_manager.h"
#include "tablegame/winner_glow.h"
#include "ui/player_icon.h"

namespace cardhall {

void VersusHalf::InitPlayerInfo(uint32_t playerId) {
    ClearHand();
    WinObj->Hide();
    const cs_com_player_info* player = TeenPattiManager::Instance().GetComPlayer(playerId);
    if (!player) return;
    Util::SetPlayerIcon(Icon, *player);
    Name->SetText(player->name);
}

void VersusHalf::ClearHand() {
    Parent->Clear();
    CardType->Hide();
}

Timeline VersusHalf::Enter(float from, float to) {
    // The start position is set while building, not as a step, which works because Enter opens the
    // sequence.
    node().SetGroupAlpha(0);
    node().SetLocalPosition({from, 14});
    return Timeline().Then(MoveLocalX(this, to, 0.5f)).With(FadeGroup(this, 1, 0.15f));
}

Timeline VersusHalf::PlayCardAnim() {
    Timeline spread;
    for (int i = 0; i < UITeenPattiPlayer::kHandSize; ++i) {
        const CommonCard card = Parent->Add(false);
        // The cards exist from the moment of building, so they stay transparent until their step
        // comes. They spread to 0, 65 and 130.
        card->node().SetGroupAlpha(0);
        spread.With(MoveLocalX(card, i * UITeenPattiPlayer::kOtherSpacing, 0.5f))
            .With(FadeGroup(card, 1, 0.3f));
    }
    return spread;
}

Timeline VersusHalf::Reveal(const cs_game_tp_card_list& hand, bool hasWon) {
    // Type and result are copied into the step, because `hand` is a reference that may be gone by
    // the time it runs.
    return Parent->TurnUp(hand.cards).Call([this, type = hand.type, hasWon] {
        TypeText->SetText(HandTypeName(type));
        CardType->Show();
        WinObj->SetActive(hasWon);
    });
}

void VersusView::PlayResultAnim(const cs_game_tp_side_result& result) {
    const auto& [initiator, acceptor] = std::tie(result.initiator, result.acceptor);
    const bool initiatorWon = result.win_player_id == initiator.player_id;
    // Stop hides the node too, so it must come before the Show below.
    Stop();
    InitiatorGroup->InitPlayerInfo(initiator.player_id);
    AcceptorGroup->InitPlayerInfo(acceptor.player_id);
    VS->Hide();
    Winner->Hide();
    node().Show();

    // Onlookers get just these two half-second pauses, in place of the dealing and the reveal.
    Timeline deal = Timeline().Pause(0.5f), reveal = deal;
    if (TeenPattiManager::IsSelf(initiator.player_id) || TeenPattiManager::IsSelf(acceptor.player_id)) {
        // Dealing is built first, since it adds the cards that Reveal turns up.
        deal.With(InitiatorGroup->PlayCardAnim()).With(AcceptorGroup->PlayCardAnim());
        reveal.With(InitiatorGroup->Reveal(initiator.card_list, initiatorWon))
            .With(AcceptorGroup->Reveal(acceptor.card_list, result.win_player_id == acceptor.player_id));
    }
    // Holds its own copy of the result, as it runs long after this method has returned.
    const auto end = [this, result] {
        _backAnim.Stop();
        PlayGiveUp(result);
        InitiatorGroup->ClearHand();
        AcceptorGroup->ClearHand();
        VS->Hide();
    };
    // clang-format off
    _resultAnim = Timeline(this)
        .Then(InitiatorGroup->Enter(-450, -225)).With(AcceptorGroup->Enter(450, 225))
        .Then(deal)
        .Then(PlayVersusSign())
        .Then(reveal)
        .Then(PlayWinAnim(initiatorWon ? InitiatorGroup : AcceptorGroup))
        .Call(end)
        .Play();
    // clang-format on
}

void VersusView::Stop() {
    _resultAnim.Stop();
    _backAnim.Stop();
    node().Hide();
}

Timeline VersusView::PlayVersusSign() {
    const auto reset = [this] {
        for (const Ref<Image>& part : {V, S, M}) part->SetColor(Color::Clear);
        V->SetLocalPosition({-350, 0});
        S->SetLocalPosition({350, 0});
        M->SetScale({1, 0});
        VS->Show();
    };
    // clang-format off
    const Timeline flash = Timeline()
        .Pause(0.15f)
        .Then(FadeIn(M, 0.5f)).With(Scale(M, 1, 0.5f))
        .Then(Scale(M, 2.2f, 0.25f))
        .Then(Scale(M, 1, 0.1f))
        .Then(FadeOut(M, 0.35f)).With(Scale(M, 0, 0.35f));
    // The letters move alongside the flash and are in place after 0.3 seconds, while the flash as
    // a whole takes 1.35.
    return Timeline()
        .Call(reset)
        .Pause(0.05f)
        .Then(flash)
        .With(MoveLocalX(V, -30, 0.3f)).With(FadeIn(V, 0.1f))
        .With(MoveLocalX(S, 30, 0.3f)).With(FadeIn(S, 0.1f));
    // clang-format on
}

Timeline VersusView::PlayWinAnim(const Ref<Node>& half) {
    const auto reset = [this, half] {
        Back->SetColor(Color::Clear);
        Win->SetColor(Color::Clear);
        Win->SetScale({1, 0});
        for (const Ref<Node>& star : Stars) star->SetScale(0);
        // Read only when the step runs, by which time the half has slid in: an initiator at (-225,
        // 14) puts Winner at (-225, -136). Read while building, it would still give the starting
        // place.
        Winner->SetLocalPosition(half->LocalPosition() - Vec2(0, 150));
    };
    const auto show = [this] {
        Winner->Show();
        // Kept out of the returned timeline, because a step without end would hold up all that
        // follow.
        _backAnim = TurnEndlessly(Back);
    };
    // clang-format off
    return Timeline()
        .Call(reset)
        .Pause(0.05f)
        .Call(show)
        .Then(Scale(Win, 1, 0.1f)).With(FadeIn(Win, 0.1f)).With(FadeIn(Back, 0.1f))
        .Then(PlayStar())
        .Pause(3);
    // clang-format on
}

Timeline VersusView::PlayStar() {
    Timeline twinkle;
    for (const Ref<Node>& star : Stars) {
        // Every star but the first waits a little, so three stars take 3 * 0.2 + 2 * 0.05 = 0.7
        // seconds.
        if (star != Stars.front()) twinkle.Pause(0.05f);
        twinkle.Then(Scale(star, 1, 0.1f)).Then(Scale(star, 0, 0.1f));
    }
    return twinkle;
}

void VersusView::PlayGiveUp(const cs_game_tp_side_result& result) {
    const bool initiatorWon = result.win_player_id == result.initiator.player_id;
    const uint32_t loser = (initiatorWon ? result.acceptor : result.initiator).player_id;
    // Passing `look` makes the hand fold face up if the loser is the local player; on other seats
    // it folds face down.
    if (const auto seat = TeenPattiManager::Instance().GetPlayer(loser))
        seat->PlayGiveUpAmim(cs_game_tp_card_state::look);
}

}  // namespace cardhall
