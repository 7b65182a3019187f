#pragma once

#include <cstdint>
#include <string_view>

#include "engine/sprite.h"
#include "tables/keys.h"

// The pictures of what a player can win or buy. Each is null, and so draws nothing, for an id without a row.
namespace cardhall::shop {

const Sprite* RewardIcon(std::string_view name);
const Sprite* ResourceIcon(uint8_t type);
const Sprite* ItemIcon(uint16_t id);
// A heap of gold or diamonds, or the recharge card.
const Sprite* GoodsIcon(std::string_view name);

struct ShownReward {
    const Sprite* icon = nullptr;
    uint64_t amount = 0;
};

// What a task, sign-in or invitation row gives: its currency if it names one, else its item.
ShownReward RewardOfRow(const auto& row) {
    if (row.reward_res_type != 0) return {ResourceIcon(row.reward_res_type), row.reward_res_num};
    return {ItemIcon(row.reward_item_id), row.reward_item_num};
}

}  // namespace cardhall::shop
