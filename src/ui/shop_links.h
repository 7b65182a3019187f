#pragma once

#include <cstdint>

#include "tables/keys.h"

// How the lobby and the tables open two of the shop's panels without knowing their classes: the
// panel's component implements the interface.
namespace cardhall {

class IShopPanel {
public:
    virtual void Open(E_g_shop_type tab) = 0;

protected:
    ~IShopPanel() = default;
};

class IBonusPanel {
public:
    // With 0 it offers the player's unclaimed bonuses; any other value is a win to show.
    virtual void Open(uint64_t value) = 0;

protected:
    ~IBonusPanel() = default;
};

// Each opens its panel over whatever is open, and closes nothing.
void OpenShop(E_g_shop_type tab);
void OpenBonusPopup(uint64_t value = 0);

}  // namespace cardhall
