#pragma once

#include "tablegame/card.h"

namespace cardhall {

// The sheet over the table on which the player squeezes the own cards apart, laid out by <PeekOverlay>.
// It has the movements of a peek; when each is played is up to the game.
class PeekOverlay : public Component {
public:
    // Shows the overlay and takes the cards, the last on top. In the timeline they gather into a stack,
    // which turns over (`showFaces` runs while it is edge-on) and tilts by that many degrees.
    Timeline Gather(const std::vector<CommonCard>& cards, float tilt, std::function<void()> showFaces);

    // Counted from the bottom of the stack; null if there is none.
    Ref<Node> GetChildCard(int index) const { return Parent->Child(index); }

    // Where a card goes, and how it turns, for a drag of `dx` to the right.
    static Vec2 GetTransPos(Vec2 position, float dx);
    static Vec3 GetTransRota(Vec3 angles, float dx);

    // A card slides out to its place in the fan.
    static Timeline Open(const Ref<Node>& card, float x, float degrees);

    // The cards lift, and fly face up into the seat's row. The overlay stays shown.
    Timeline Return(const Ref<Node>& row, float firstX, float spacing);

    // The hint to swipe.
    Ref<Node> Right = Bind("Right");
    Ref<Node> Parent = Bind("Parent");
};

}  // namespace cardhall
