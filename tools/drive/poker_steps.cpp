/*
 * Plays the steps of a Poker hand through the Driver, waiting on the screen before it acts. Room
 * and AwaitState look into the server instead, so they need one that runs in process.
 */
#include "tools/drive/poker_steps.h"

namespace cardhall::steps::poker {
namespace {

// Other players can take their time.
constexpr double kWholeHand = 180;

}  // namespace

standin::PokerRoom& Room(Driver& driver) {
    standin::PokerRoom* room = driver.server().Get<standin::PokerGame>().RoomOf(driver.server().Player());
    if (!room) throw DriveError("the player is in no Poker room");
    return *room;
}

standin::poker::Decision AlwaysCall(const standin::poker::Holdem&) {
    return {standin::poker::Move::Call};
}

void BuyIn(Driver& driver) {
    driver.ClickWhenReady("joinTableObj/joinBtn");
    driver.UntilGone("joinTableObj");
    driver.Step(0.1);
}

void Peek(Driver& driver) {
    // The cards may come only after others have played, hence the long wait; once swiped, they
    // have 2 seconds to go.
    driver.Until("lookCardObj/Right", kWholeHand);
    driver.Drag("lookCardObj", {160, 0});
    driver.UntilGone("lookCardObj", 2);
    driver.Step(0.1);
}

void AwaitTurn(Driver& driver) {
    driver.Until("foldBtn", kWholeHand);
}

void StayIn(Driver& driver) {
    AwaitTurn(driver);
    // Calls only when no check button is visible.
    driver.Click(driver.Sees("checkBtn") ? "checkBtn" : "callBtn");
    driver.Step(0.2);
}

void AwaitState(Driver& driver, cs_poker_room_state state) {
    // Looks the room up anew each frame, so the wait throws if the player is no longer in one.
    driver.Until(
        "the room's next state", [&] { return Room(driver).State() == state; }, kWholeHand);
}

}  // namespace cardhall::steps::poker
