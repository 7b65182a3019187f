/*
 * Finds pictures by name in two sprite databases, one for items and one for the shop. Resource and
 * item ids first pass through their table row, which supplies the icon name.
 */
#include "shop/reward_icons.h"

#include "core/sprite_database.h"
#include "tables/table_manager.h"

namespace cardhall::shop {

const Sprite* RewardIcon(std::string_view name) {
    return SpriteDatabase("items").find(name);
}

const Sprite* ResourceIcon(uint8_t type) {
    const g_resource_type* row = Tables().ResourceTypeTable.GetResType(type);
    return row ? RewardIcon(row->icon) : nullptr;
}

const Sprite* ItemIcon(uint16_t id) {
    const g_item* row = Tables().ItemTable.GetItem(id);
    return row ? RewardIcon(row->icon) : nullptr;
}

const Sprite* GoodsIcon(std::string_view name) {
    return SpriteDatabase("shop").find(name);
}

}  // namespace cardhall::shop
