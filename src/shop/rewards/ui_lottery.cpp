/*
 * Shows bonus amounts in an animated popup with two modes. A nonzero value given to Open is a win,
 * shown once and closed by a click. With 0, Check looks up the first unclaimed bonus and presents
 * it, the button sends the claim, and the update event runs Check again, until none is left and
 * the panel closes.
 */
#include "shop/rewards/ui_lottery.h"

#include "core/event_manager.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

Timeline SideStar(const Ref<Image>& star, float delay) {
    return Timeline()
        .Pause(delay)
        .Then(Scale(star, 1.5f, 0.5f))
        .With(FadeIn(star, 0.2f))
        .Then(Scale(star, 1, 0.2f));
}

Timeline AppearAndWobble(const Ref<Node>& digits) {
    return Timeline()
        .Pause(1.1f)
        .Then(FadeGroup(digits, 1, 0.2f))
        .Then(RotateLocal(digits, {0, 0, 14}, 0.05f))
        .Then(RotateLocal(digits, {0, 0, 20}, 0.1f))
        .Then(RotateLocal(digits, {0, 0, 14}, 0.1f))
        .Then(RotateLocal(digits, {0, 0, 20}, 0.1f))
        .Then(RotateLocal(digits, {0, 0, 17}, 0.05f));
}

}  // namespace

void UILottery::Open(uint64_t value) {
    _scratchMoney = value;
    // IsWin reads _scratchMoney, so that is set first. A win needs another click target because
    // GetBtn stays hidden then.
    OnClick(IsWin() ? Black : GetBtn, this, &UILottery::OnClickGet);
    if (IsWin()) return Present(value);

    EventManager::Subscribe(SCEvent::cs_pt_push_type_update_game_bonus, this, &UILottery::Check);
    Check();
}

void UILottery::Check() {
    const auto& bonuses = Me().Ps.game_bonuses;
    const auto next = std::ranges::find(bonuses, false, &cs_pt_game_bonus::is_get);
    if (next == bonuses.end()) return closeWindow();
    _reward = next->guid;
    Present(next->num);
}

void UILottery::Present(uint64_t amount) {
    Init();
    Group->InitMoneys(amount);
    PlayAnim();
}

void UILottery::Init() {
    // The endless spin is stopped first, or it would go on turning Back after the reset.
    _backRotaAnim.Stop();
    Back->SetLocalRotation({});
    for (const Ref<Image>& image : {Back, Star2, Star3}) {
        image->SetColor(Color::Clear);
        image->SetScale(0);
    }
    Star1->SetScale(0);
    JeckPot->SetScale(0);
    Group->node().SetGroupAlpha(0);
    GetBtn->Hide();
}

void UILottery::PlayAnim() {
    const auto turnForever = [this] {
        // This loop is a task of its own because it never ends; inside the opening it would keep
        // the opening from finishing.
        _backRotaAnim = Timeline(this).Then(Spin(Back, {0, 0, -360}, 3).Eased(Ease::Linear)).Loop().Play();
    };
    Timeline opening(this);
    opening.Then(Timeline().Then(Scale(Back, 1, 0.5f)).With(FadeIn(Back, 0.2f)).Call(turnForever))
        .With(Timeline().Pause(0.3f).Then(Scale(Star1, 1.5f, 0.5f)).Then(Scale(Star1, 1, 0.2f)))
        .With(SideStar(Star2, 0.5f))
        .With(SideStar(Star3, 0.7f))
        .With(AppearAndWobble(Group));
    if (IsWin()) {
        opening.With(Timeline().Pause(0.9f).Then(Scale(JeckPot, 1, 0.2f)));
    } else {
        // The button appears after the opening. The digits take longest: 1.1 seconds of waiting,
        // 0.2 of fading and 0.4 of wobbling, 1.7 in all.
        opening.Call([this] { GetBtn->Show(); });
    }
    _anim = opening.Play();
    SoundManager::Instance().Play("bonus_burst");
}

void UILottery::OnClickGet() {
    _backRotaAnim.Stop();
    _anim.Stop();
    if (IsWin()) return closeWindow();
    // Nothing moves on here; the next bonus is presented when the update event arrives.
    NetManager::SendPlatform(cs_pt_request_type::reward_game_bonus, cs_com_uint32{.value = _reward},
                             Awaited());
}

void UILottery::closeWindow() {
    UIManager::Instance().ClosePanel(UIManager::UILottery);
}

}  // namespace cardhall
