#pragma once

#include "standin/games/room.h"
#include "standin/games/rummy/judge.h"

namespace cardhall::standin {

// A player's cards, as they last said that they lie.
class RummyHolding {
public:
    const RummyGroups& Groups() const { return _groups; }
    RummyCards Cards() const;
    bool Holds(uint8_t card) const;

    // As a group of its own, or in a full hand at the end of the last.
    void Add(uint8_t card);
    void Remove(uint8_t card);
    // Takes the grouping but not the word for it: cards that are not held are left out, and those that it
    // lacks are added. An update may have crossed a draw or a discard on its way.
    void Rearrange(const RummyGroups& wanted);

private:
    RummyGroups _groups;
};

// What a player has, and has done, in one deal.
struct RummyDeal {
    RummyHolding hand;
    bool hasDrawn = false, hasDropped = false, hasShown = false, hasConfirmed = false;
};

struct RummyPlayer : Member {
    RummyDeal deal;
    // What leaving costs them, for the push that tells of it.
    uint8_t leavingPoints = 0;

    bool IsInDeal() const { return !waiting && !deal.hasDropped; }
};

}  // namespace cardhall::standin
