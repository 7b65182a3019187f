/*
 * Plain calculations behind the reward screens: mail, tasks, sign-in, invitations, offer texts and
 * reel digits. They work from their arguments alone and keep no state.
 */
#include "shop/rewards/rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "shop/formats.h"

namespace cardhall::shop {
namespace {

constexpr size_t kInviteCodeDigits = 8;

}  // namespace

bool HasRewards(const cs_pt_mail& mail) {
    return !mail.reward.res_list.empty() || !mail.reward.item_list.empty();
}

bool CanDel(const cs_pt_mail& mail) {
    // A mail without rewards can go even when unread; one with rewards must be collected first.
    return !HasRewards(mail) || mail.is_get;
}

cs_pt_task GetServerTask(const cs_pt_player_state& state, uint8_t id) {
    const auto held = std::ranges::find(state.task_list, id, &cs_pt_task::type);
    return held != state.task_list.end() ? *held : cs_pt_task{.type = id};
}

int GetCount(const TableSet& tables, const cs_pt_player_state& state, E_g_game_type game) {
    int claimable = 0;
    for (const g_task* row : tables.TaskTable.GetTaskByGame(game)) {
        const cs_pt_task task = GetServerTask(state, row->id);
        if (task.count >= row->need_times && !task.is_reward) ++claimable;
    }
    return claimable;
}

uint8_t SignDay(const cs_pt_player_state& state) {
    // After three signed days today is cell 4, and it stays 4 once signing has raised the count.
    return static_cast<uint8_t>(state.continue_sign_times + (state.daily.is_sign ? 0 : 1));
}

std::optional<uint32_t> ParseInviteCode(std::string_view text, uint32_t ownCode) {
    const std::optional<uint64_t> code = ParseWhole(text);
    // Eight digits reach at most 99999999, so the cast below cannot overflow. Leading zeros count
    // towards the length.
    if (text.size() != kInviteCodeDigits || !code || *code == ownCode) return std::nullopt;
    return static_cast<uint32_t>(*code);
}

float Progress(int count, int goal) {
    return goal > 0 ? std::min(1.f, static_cast<float>(count) / static_cast<float>(goal)) : 0;
}

std::string PercentText(float share) {
    return fmt::format("{}%", std::lround(share * 100));
}

std::string CooldownText(uint32_t seconds) {
    // Hours are not wrapped into days: 360000 seconds gives "100:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int DigitOf(uint64_t value, int column) {
    const std::string digits = std::to_string(value);
    // For 507, column 1 gives 7, column 3 gives 5 and column 4 nothing. Zero still has a units
    // digit.
    if (column > std::ssize(digits)) return kNoDigit;
    return digits[digits.size() - static_cast<size_t>(column)] - '0';
}

}  // namespace cardhall::shop
