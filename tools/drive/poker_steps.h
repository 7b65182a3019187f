#pragma once

#include "standin/games/poker/poker_game.h"
#include "tools/drive/steps.h"

// The ways of a Poker player, all by real clicks.
namespace cardhall::steps::poker {

// The stand-in's room that the player is in.
standin::PokerRoom& Room(Driver& driver);
// Makes the robots stay in every hand, and never raise.
standin::poker::Decision AlwaysCall(const standin::poker::Holdem& hand);

// Takes a seat for the amount that the buy-in dialog shows.
void BuyIn(Driver& driver);
// Waits for the peek, and swipes the cards open.
void Peek(Driver& driver);
void AwaitTurn(Driver& driver);
// Waits for the own turn, and checks or calls.
void StayIn(Driver& driver);
void AwaitState(Driver& driver, cs_poker_room_state state);

}  // namespace cardhall::steps::poker
