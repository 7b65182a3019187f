#pragma once

#include "engine/engine.h"

namespace cardhall {

// The celebration at a winner's seat, laid out by <WinnerGlow>: a badge, a turning light, twinkling stars
// and the amount won.
class WinnerGlow : public Component {
public:
    // The badge unfolds, and the light and the stars start. They go on until Stop.
    Timeline Unfold();
    // The amount rises and fades, in 1.55 seconds.
    Timeline PlayWinNum(uint64_t gold);
    void Stop();

private:
    void PlayBack();
    void PlayStar();

    Ref<Node> Win = Bind("Win"), Back = Bind("Back");
    Ref<Text> WinNum = Bind("WinNum");
    std::vector<Ref<Image>> Star = Bind("Star");
    Task _backAnim, _starAnim;
};

// Turns a light clockwise, once in three seconds, until it is stopped.
Task TurnEndlessly(const Ref<Node>& light);

}  // namespace cardhall
