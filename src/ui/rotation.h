#pragma once

#include "engine/clock.h"
#include "engine/component.h"

namespace cardhall {

// Turns its node without end while it is enabled, once every `speed` seconds (a layout attribute).
template <int kDegrees>
class EndlessTurn : public Component {
private:
    void OnFrame() override {
        node().SetLocalRotation(node().LocalRotation() + Vec3(0, 0, kDegrees * Clock::Delta() / speed));
    }

    float speed = Settings().Number("speed", 1);
};

// Counterclockwise and clockwise.
using RotaZ = EndlessTurn<360>;
using Rota_Z = EndlessTurn<-360>;

}  // namespace cardhall
