#pragma once

#include "engine/engine.h"
#include "tables/keys.h"

namespace cardhall {

// The player's gold and diamonds, always current, with the ways to the safe box and the shop.
class UIMoney : public Component {
public:
    void Init(bool isShowAdd);

private:
    void OnCreate() override;
    void OnInitMoney();

    Ref<Text> Money = Bind("Money"), Stone = Bind("Stone");
    Ref<Node> MoneyAddBtn = Bind("MoneyAddBtn");
    Ref<Node> SafeBtn = Bind("SafeBtn");
    Ref<Node> StoneAddBtn = Bind("StoneAddBtn");
};

// Puts a money bar where it stands. Layouts write <MoneyBar/>.
class AutoInitMoney : public Component {
private:
    void OnCreate() override;

    const bool IsShowAdd = Settings().Flag("show-add");
};

// Opens the shop on that tab in place of the lobby.
void GoShopping(E_g_shop_type tab);

}  // namespace cardhall
