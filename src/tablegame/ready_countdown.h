#pragma once

#include "engine/engine.h"
#include "net/server_timer.h"

namespace cardhall {

// The banner that counts down to the next round, laid out by <ReadyCountdown>.
class ReadyCountdown : public Component {
public:
    // At zero it calls `over`, announces the start, and goes a second later.
    void Start(ServerTimer timer, std::function<void()> over = {});
    void Stop();

private:
    void ShowReadyGame(const ServerTimer& timer, const std::function<void()>& over);

    Ref<Text> startingText = Bind("startingText");
    Task _tick, _hide;
};

}  // namespace cardhall
