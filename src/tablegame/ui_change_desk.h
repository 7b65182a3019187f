#pragma once

#include "engine/engine.h"

namespace cardhall {

// The animation of a change of table: lights swing, three cards hop, and a grid of lamps flashes.
class ChangeDeskView : public Component {
public:
    virtual void ChangeDesk();
    virtual void StopChangeDesk();

private:
    Task FlashGrid();
    Task Swing(const Ref<Node>& light, float out, float home, float seconds);
    Task HopCards();

    Ref<Node> Grid = Bind("Grid");
    Ref<Node> L1 = Bind("L1"), L2 = Bind("L2"), L3 = Bind("L3"), L4 = Bind("L4");
    Ref<Node> C1 = Bind("C1"), C2 = Bind("C2"), C3 = Bind("C3");
    Task _gridAnim, _l1, _l2, _l3, _l4, _cardAnim;
};

// The panel that plays it for as long as it is open.
class UICommonChangeDesk : public ChangeDeskView {
private:
    void OnStart() override { ChangeDesk(); }
};

}  // namespace cardhall
