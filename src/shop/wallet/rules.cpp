/*
 * Holds the sums and checks behind withdrawal, the safe box and the bag, as functions without
 * state. Amounts are unsigned, so bounds are applied before a step that could wrap.
 */
#include "shop/wallet/rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "shop/formats.h"

namespace cardhall::shop {
namespace {

constexpr uint32_t BASEMUTIPLE = 100;

}  // namespace

std::optional<uint32_t> MoneyFor(uint64_t gold, uint32_t ratio) {
    // The bound on whole units keeps the multiplication below within 64 bits. It is looser than
    // the final check: 42,949,673 units pass here but fail there as 4,294,967,300 hundredths.
    if (ratio == 0 || gold < ratio || gold / ratio > UINT32_MAX) return std::nullopt;

    // The whole units first, so that nothing overflows.
    const uint64_t rest = gold % ratio * BASEMUTIPLE;
    uint64_t money = gold / ratio * BASEMUTIPLE + rest / ratio;
    // Doubling what is left compares it with half a hundredth without fractions. At a ratio of
    // 1000, 1005 gold is an exact half above 100 and stays 100, while 1015 is one above 101 and
    // becomes 102.
    const uint64_t twiceLeft = rest % ratio * 2;
    if (twiceLeft > ratio || (twiceLeft == ratio && money % 2 == 1)) ++money;

    if (money > UINT32_MAX) return std::nullopt;
    return static_cast<uint32_t>(money);
}

std::string MoneyText(uint32_t hundredths) {
    const uint32_t whole = hundredths / BASEMUTIPLE, part = hundredths % BASEMUTIPLE;
    if (part == 0) return std::to_string(whole);
    // The padding keeps 105 as 1.05 instead of 1.5.
    return part % 10 == 0 ? fmt::format("{}.{}", whole, part / 10) : fmt::format("{}.{:02}", whole, part);
}

bool IsAccountName(std::string_view text) {
    return !text.empty() && text.size() <= kMostAccountBytes;
}

std::string WithdrawalStatusText(cs_com_order_status status) {
    switch (status) {
        case cs_com_order_status::fail: return "Failed";
        case cs_com_order_status::success: return "Success";
        default: return "Processing";
    }
}

uint64_t MostToDeposit(const cs_pt_player_state& state, uint64_t capacity) {
    // The inner minimum stops the subtraction from wrapping when the safe holds more than its
    // capacity: 1200 in a safe for 1000 leaves room for 0.
    return std::min(state.gold, capacity - std::min(capacity, state.safe_gold_num));
}

std::string AfterKey(std::string digits, char key, uint64_t most) {
    if (key == 'O') {
        digits.clear();
    } else if (key == 'X') {
        if (!digits.empty()) digits.pop_back();
    } else if (key != '0' || !digits.empty()) {
        digits += key;
    }
    if (digits.empty()) return digits;
    // The cap applies after each key, deletions included. With a limit of 500, a 9 after 499 makes
    // 4999, which becomes 500.
    return std::to_string(std::min(ParseWhole(digits).value_or(most), most));
}

std::vector<cs_pt_item> BagContents(const TableSet& tables, const cs_pt_player_state& state) {
    std::vector<cs_pt_item> items = state.items;
    std::erase_if(items, [&](const cs_pt_item& item) { return !tables.ItemTable.GetItem(item.item_id); });
    std::ranges::stable_sort(items, {}, &cs_pt_item::item_id);
    return items;
}

bool CanUse(const g_item& item, const cs_pt_player_state& state) {
    using enum E_g_item_type;
    // The same flag shows the shop's recharge tab, which is where using such a card leads.
    if (item.type == rummy_card) return state.is_open_phone_bill;
    return item.type == gua_gua_luck || item.type == gua_gua_big || item.type == gua_gua_super;
}

}  // namespace cardhall::shop
