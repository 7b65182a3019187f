#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/services.h"

namespace cardhall {

// Keeps an amount of gold staked at the wheel, for as long as the run lasts.
class SmallGameManager : public Component, public Singleton<SmallGameManager> {
public:
    uint64_t DwcpBetGold() const { return _dwcpBetGold; }
    void SetDwcpBetGold(uint64_t gold) { _dwcpBetGold = gold; }

private:
    uint64_t _dwcpBetGold = 0;
};

}  // namespace cardhall
