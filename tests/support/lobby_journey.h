#pragma once

#include "tests/support/journey.h"
#include "tools/drive/steps.h"
#include "ui/ui_manager.h"

namespace cardhall {

// A journey that starts in the lobby, as a new guest who has chosen English.
class LobbyJourney : public Journey {
protected:
    explicit LobbyJourney(uint32_t seed = 1) : Journey({}, seed) { steps::ReachLobby(*this); }

    standin::Account& player() { return server().Player(); }
    // Long enough for a request to go out and its answer to come back.
    void Settle() { Step(0.1); }
    static int Spinners() { return UIManager::Instance().ConnectCount(); }
};

}  // namespace cardhall
