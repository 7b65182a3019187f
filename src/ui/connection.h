#pragma once

#include "engine/clock.h"
#include "engine/component.h"

namespace cardhall {

// The overlay of a wait for the server. It takes all input at once, but shows its spinner only when
// the wait grows long enough to notice.
class UIConnection : public Component {
private:
    static constexpr double _delayTime = 1;

    void OnEnable() override { _time = Clock::Real() + _delayTime; }
    void OnFrame() override { wait->SetActive(_time < Clock::Real()); }
    void OnDisable() override { wait->Hide(); }

    Ref<Node> wait = Bind("wait");
    double _time = 0;
};

}  // namespace cardhall
