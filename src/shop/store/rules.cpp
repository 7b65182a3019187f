/*
 * Decides what a shop good costs, whether the player can pay for it, and which tip or label to
 * show. The functions keep no state and work from the rows, messages and player state passed to
 * them.
 */
#include "shop/store/rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/number_format.h"
#include "tables/keys.h"

namespace cardhall::shop {

uint8_t CurrencyOf(const g_shop& good) {
    // Anything but diamond counts as gold, so CanAfford has just two balances to choose from.
    return good.need_res_type == E_g_resource_type::diamond ? good.need_res_type
                                                            : ToByte(E_g_resource_type::gold);
}

bool CanAfford(const cs_pt_player_state& state, const g_shop& good) {
    return (CurrencyOf(good) == E_g_resource_type::gold ? state.gold : state.diamond) >= good.need_res_num;
}

std::string PriceText(const g_order& product) {
    // Seven significant digits without trailing zeros: 99.90000153 prints as 99.9.
    return fmt::format("{}{:.7g}", product.need_res_type, product.need_res_num);
}

std::string PriceText(const cs_com_rummy_mall& good) {
    return fmt::format("{}+{}", Util::FormatGold(good.need_res.num), good.need_item.num);
}

std::string_view RechargeRefusal(const cs_pt_player_state& state, const cs_com_rummy_mall& good,
                                 std::string_view phone, int phoneLength) {
    const auto tokens = std::ranges::find(state.items, good.need_item.id, &cs_pt_item::item_id);
    // A player with no entry for the token gets this tip before the money is looked at.
    if (tokens == state.items.end()) return "mobild_item_not_enouth";

    // Worked out first because a shortage of money picks its tip by it: 50 gold of 100 gives the
    // combined tip with 1 token of 2, and the plain gold tip with 2.
    const bool tokensShort = tokens->item_num < good.need_item.num;
    if (good.need_res.type == E_g_resource_type::gold) {
        if (state.gold < good.need_res.num)
            return tokensShort ? "mobile_gold_itemNum_not_enouth" : "mobile_gold_not_enouth";
    } else if (state.diamond < good.need_res.num) {
        return tokensShort ? "mobild_diamond_itemNum_not_enouth" : "mobild_diamond_not_enouth";
    }
    if (tokensShort) return "mobild_item_not_enouth";
    if (std::ssize(phone) < phoneLength) return "phone_number_error_tip";
    return {};
}

std::string_view RechargeStatusKey(cs_com_order_status status) {
    switch (status) {
        case cs_com_order_status::fail: return "record_state_fail_text";
        case cs_com_order_status::success: return "record_state_success_text";
        default: return "record_state_create_text";
    }
}

}  // namespace cardhall::shop
