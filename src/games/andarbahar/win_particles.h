#pragma once

#include "engine/engine.h"

namespace cardhall {

// While it is shown, its children rise from chance places in its rectangle, swell and die away.
class WinParticles : public Component {
private:
    void OnEnable() override;
    void OnDisable() override { _launcher.Stop(); }
    void Launch(const Ref<Node>& spark);

    Task _launcher;
    int _next = 0;
};

}  // namespace cardhall
