/*
 * Polls a server timer until it runs out, then announces the start and hides the banner a second
 * later.
 */
#include "tablegame/ready_countdown.h"

#include "tables/local_text.h"

namespace cardhall {

void ReadyCountdown::Start(ServerTimer timer, std::function<void()> over) {
    // A hide still pending from the last countdown would take the new banner down.
    _hide.Stop();
    _tick = Every(this, 0, 0.3f, [this, timer, over] { ShowReadyGame(timer, over); });
}

void ReadyCountdown::Stop() {
    _tick.Stop();
    _hide.Stop();
    node().Hide();
}

void ReadyCountdown::ShowReadyGame(const ServerTimer& timer, const std::function<void()>& over) {
    if (timer.remain() > 0) {
        node().Show();
        startingText->SetText(LocalText("rummy_ready_game_text", timer.remain()));
        return;
    }
    startingText->SetText(LocalText("rummy_start_game_text"));
    // Without this the next tick would announce the start and call `over` again.
    _tick.Stop();
    _hide = After(this, 1, [this] { node().Hide(); });
    // Last, so that a Start or Stop made from `over` finds the pending hide and can cancel it.
    if (over) over();
}

}  // namespace cardhall
