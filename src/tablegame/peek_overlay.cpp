/*
 * Builds the movements of a peek around Parent, which holds the cards from Gather until Return
 * hands them to the seat's row. While they are there, their order as children is their index.
 * Open, GetTransPos and GetTransRota work on single cards in between.
 */
#include "tablegame/peek_overlay.h"

namespace cardhall {
namespace {

// Height of both the stack and the fan, so Open moves a card only sideways.
constexpr float kStackY = 50;

Timeline MoveToSelfCard(const Ref<Node>& card, const Ref<Node>& row, float x) {
    // clang-format off
    return Timeline(card)
        .Call([=] { card->SetParent(row); })
        .Then(MoveLocal(card, {x, 0}, 0.2f))
        .With(Scale(card, Card::kOwnScale, 0.15f))
        .With(Rotate(card, {0, 180, 0}, 0.15f));
    // clang-format on
}

}  // namespace

Timeline PeekOverlay::Gather(const std::vector<CommonCard>& cards, float tilt,
                             std::function<void()> showFaces) {
    node().Show();
    Right->Hide();
    // An earlier Gather leaves Parent turned by 180 degrees, and the new stack has to start
    // unturned.
    Parent->SetRotation({0, 0, 0});
    Timeline stack, lean;
    for (const CommonCard& card : cards) {
        card->Back();
        // Restores the face's own half turn, which LayFaceUp removes; without it the face would be
        // mirrored once the stack has turned over.
        card->FontObj->SetLocalRotation({0, 180, 0});
        card->node().SetParent(Parent);
        card->node().SetRotation({0, 0, 0});
        card->node().Show();
        stack.With(MoveLocal(card, {0, kStackY}, 0.3f)).With(Scale(card, 0.45f, 0.25f));
        lean.With(Rotate(card, {0, 180, tilt}, 0.1f));
    }
    // Gathering takes 0.3 seconds, the rest 0.1, the turn 0.2 and the tilt 0.1, so 0.7 in all. The
    // faces are switched 0.1 into the turn, at its middle.
    return Timeline(this)
        .Then(stack)
        .Pause(0.1f)
        .Then(Rotate(Parent, {0, 180, 0}, 0.2f).Eased(Ease::InOutQuad))
        .With(Timeline().Pause(0.1f).Call(std::move(showFaces)))
        .Then(lean);
}

// Shifts left by an eighth of the drag: 8 gives 1, and from 18 on the shift stays at 2.25. The
// limit holds for one call and only for drags to the right.
Vec2 PeekOverlay::GetTransPos(Vec2 position, float dx) {
    return position - Vec2(std::min(0.125f * dx, 2.25f), 0);
}

// Adds a twentieth of the drag to the tilt: 10 gives half a degree, and from 15 on it stays at
// 0.75.
Vec3 PeekOverlay::GetTransRota(Vec3 angles, float dx) {
    return {angles.x, 0, angles.z + std::min(0.05f * dx, 0.75f)};
}

Timeline PeekOverlay::Open(const Ref<Node>& card, float x, float degrees) {
    return Timeline().Then(MoveLocal(card, {x, kStackY}, 0.2f)).With(Rotate(card, {0, 180, degrees}, 0.2f));
}

Timeline PeekOverlay::Return(const Ref<Node>& row, float firstX, float spacing) {
    Timeline lift, fly;
    for (int i = 0; i < Parent->ChildCount(); ++i) {
        lift.With(MoveLocalY(GetChildCard(i), 100, 0.1f));
        // The change of parent waits inside the timeline. Done here at once, it would take
        // children away from Parent while the loop still counts and indexes them. With firstX -40
        // and spacing 40, three cards land at -40, 0 and 40.
        fly.With(MoveToSelfCard(GetChildCard(i), row, firstX + i * spacing));
    }
    return Timeline(this).Then(lift).Pause(0.5f).Then(fly);
}

}  // namespace cardhall
