#pragma once

#include "standin/games/teen_patti/game.h"
#include "tools/drive/steps.h"

namespace cardhall::steps {

// The stand-in's Teen Patti.
standin::teenpatti::Game& TeenPatti(Driver& driver);

// Sets the next table up: that many quiet robots, who get the first of the cards, three each, and make these
// moves in turn. After the last move they pack. The player sits after them; the second seat has the first
// turn.
void ArrangeTeenPatti(Driver& driver, int robots, std::string_view cards,
                      std::vector<standin::teenpatti::Move> moves);

// Clicks See and drags the cards apart, which opens them.
void PeekAtTeenPatti(Driver& driver);

// Clicks an action button once it is the player's turn.
void PlayTeenPatti(Driver& driver, std::string_view button);

}  // namespace cardhall::steps
