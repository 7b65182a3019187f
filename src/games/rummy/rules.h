#pragma once

#include <span>
#include <string_view>

#include "protocol/rummy.h"

// The client's reading of the rules: what a group is, whether it counts, and what the rest costs.
// The server alone decides a deal.
namespace cardhall::rummy {

constexpr int kAce = 1, kJack = 11, kKing = 13, kHighAce = 14;

// A card as the rules see it.
struct Face {
    int num = 0;
    int color = 0;
    bool wild = false;

    bool IsJoker() const { return num > kHighAce; }
    bool IsBlack() const { return color == 1 || color == 4; }
    // With the ace above the king.
    int HighNum() const { return num == kAce ? kHighAce : num; }
    int Points() const;
};

// Whether the cut card makes that number wild. A cut card of number 0 is one that is not known.
bool IsWild(int num, int cutNum);

constexpr size_t kSmallestMeld = 3;

cs_rummy_group_type CheckGroupType(std::span<const Face> cards);

// The colour of a group's tag.
enum class GroupStateType { None, Green, Pink, Yellow };

std::string_view SpriteOf(GroupStateType state);

struct GroupLabel {
    std::string_view key;
    GroupStateType state = GroupStateType::None;

    bool IsEffective() const { return state == GroupStateType::Green; }
};

// One label for each group of a hand: whether a meld counts depends on the sequences beside it.
std::vector<GroupLabel> LabelGroups(std::span<const cs_rummy_group_type> types);

constexpr uint64_t GoldFor(uint64_t points, uint32_t perPoint) {
    return points * perPoint;
}

}  // namespace cardhall::rummy
