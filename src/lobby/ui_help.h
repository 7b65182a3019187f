#pragma once

#include "engine/component.h"

namespace cardhall {

// The rules of each game and of the jackpot, a page to a tab.
class UIHelp : public Component {
private:
    void OnCreate() override;
};

}  // namespace cardhall
