#pragma once

#include "engine/engine.h"

namespace cardhall {

// The patch of felt where the pot's chips lie, laid out by <PotChips>. A chip stays a child of the bet
// anchor of the seat that threw it, and goes when that is emptied.
class PotChips : public Component {
public:
    // One or two chips fly in from the seat. It makes no sound.
    Timeline Throw(const Ref<Node>& betPos);
    // Chips that were thrown before the player arrived.
    void Lay(const Ref<Node>& betPos, int count);
    // The chips drift to a winner's bet anchor, fade, and are destroyed.
    static Timeline Collect(const std::vector<Ref<Node>>& chips, const Ref<Node>& betPos);

private:
    Ref<Image> NewChip(const Ref<Node>& betPos);
    Timeline MoveJetton(const Ref<Node>& betPos);

    Ref<Image> JettomItem = Bind("JettomItem");
};

}  // namespace cardhall
