#pragma once

#include <functional>

#include "games/rummy/rules.h"

namespace cardhall {

// Cards that lie together in the hand, from left to right.
struct RummyGroup {
    std::vector<uint8_t> Cards;
    cs_rummy_group_type Type{};
    rummy::GroupLabel Label;
};

// How the player has arranged the cards. A group's place in the list is its id. Every change but `Deal`
// closes up the groups that it empties, and classifies and labels the others afresh.
class RummyHand {
public:
    // A drawn card opens a group of its own until there are this many.
    static constexpr size_t MAXGROUPCOUNT = 5;

    explicit RummyHand(std::function<rummy::Face(uint8_t)> faceOf) : _faceOf(std::move(faceOf)) {}

    const std::vector<RummyGroup>& Groups() const { return _groups; }
    size_t CardCount() const;
    // The group that holds the card; -1 if none does.
    int GroupOf(uint8_t card) const;
    // The points of the cards in groups that do not count.
    int Deadwood() const;
    cs_rummy_group_list GetGroups() const;

    void Clear() { _groups.clear(); }
    // The server's groups, in the order of their ids, each sorted.
    void Restore(std::vector<cs_rummy_group> groups);
    // Into the group of its suit, with the printed jokers last.
    void Deal(uint8_t card);
    // Each group by number, ace high, and then by suit.
    void Sort();

    void Draw(uint8_t card);
    void Remove(uint8_t card);
    // The chosen cards become the first group. In a full hand the last two groups merge to make room.
    void Group(std::span<const uint8_t> chosen);
    // The card takes the target's place in the target's group.
    void Move(uint8_t card, uint8_t target);

private:
    void TakeOut(uint8_t card);
    void Tidy();

    std::function<rummy::Face(uint8_t)> _faceOf;
    std::vector<RummyGroup> _groups;
};

}  // namespace cardhall
