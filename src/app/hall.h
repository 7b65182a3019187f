#pragma once

#include "app/settings.h"
#include "engine/stage.h"

namespace cardhall {

// The whole client on a stage of its own, with every folder plugged in. Whoever holds it runs its frames, and
// shows it in a window if it is to be seen.
class Hall {
public:
    // Throws if the tables cannot be loaded.
    Hall(Platform& platform, const Settings& settings);

    Stage& stage() { return _stage; }

private:
    Stage _stage;
};

}  // namespace cardhall
