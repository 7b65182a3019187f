/*
 * Builds the winner's celebration from timelines. Unfold resets the parts, opens the badge and
 * then starts two loops, kept in _backAnim and _starAnim so that Stop can end them. PlayWinNum is
 * a timeline of its own and shows the number that Unfold has hidden.
 */
#include "tablegame/winner_glow.h"

#include "core/number_format.h"

namespace cardhall {
namespace {

// A twinkle takes 0.4 seconds after its wait, so a star that waits 0.15 is done at 0.55.
Timeline PlaySingleStar(const Ref<Image>& star, float wait) {
    return Timeline().Pause(wait).Then(FadeIn(star, 0.2f)).Then(FadeOut(star, 0.2f));
}

}  // namespace

Task TurnEndlessly(const Ref<Node>& light) {
    const auto turn = [light](float way) { light->SetLocalRotation({0, 0, -360 * way}); };
    // A whole turn ends where it began and linear easing keeps the speed even, so the loop shows
    // no seam.
    return Timeline(light).Then(Animate(light, 3, turn).Eased(Ease::Linear)).Loop().Play();
}

Timeline WinnerGlow::Unfold() {
    const auto prepare = [this] {
        // Ends the loops of an earlier run. It hides the node too, so Show has to come after it.
        Stop();
        WinNum->Hide();
        Back->Hide();
        for (const Ref<Image>& star : Star) star->SetColor(Color::Clear);
        Win->SetScale({1, 0});
        node().Show();
    };
    return Timeline(this).Call(prepare).Then(Scale(Win, 1, 0.1f)).Call([this] {
        PlayBack();
        PlayStar();
    });
}

void WinnerGlow::PlayBack() {
    Back->Show();
    _backAnim = TurnEndlessly(Back);
}

// Star must hold at least four images. The second pass leaves out Star[2], which so twinkles once
// in each loop of 1.1 seconds while the others do twice.
void WinnerGlow::PlayStar() {
    // clang-format off
    _starAnim = Timeline(this)
        .Then(PlaySingleStar(Star[0], 0)).With(PlaySingleStar(Star[1], 0.1f))
            .With(PlaySingleStar(Star[2], 0.15f)).With(PlaySingleStar(Star[3], 0.15f))
        .Then(PlaySingleStar(Star[0], 0)).With(PlaySingleStar(Star[1], 0.1f))
            .With(PlaySingleStar(Star[3], 0.15f))
        .Loop()
        .Play();
    // clang-format on
}

Timeline WinnerGlow::PlayWinNum(uint64_t gold) {
    const auto show = [this, gold] {
        WinNum->SetText('+' + Util::FormatGold(gold));
        WinNum->SetLocalY(-70);
        WinNum->Show();
    };
    // clang-format off
    return Timeline(this)
        .Call(show)
        .Pause(0.15f).With(Fade(WinNum, 1, 0.02f))
        .Then(MoveLocalY(WinNum, 0, 0.6f))
        .Pause(0.5f)
        .Then(MoveLocalY(WinNum, 20, 0.3f)).With(Fade(WinNum, 0, 0.3f));
    // clang-format on
}

void WinnerGlow::Stop() {
    _backAnim.Stop();
    _starAnim.Stop();
    node().Hide();
}

}  // namespace cardhall
