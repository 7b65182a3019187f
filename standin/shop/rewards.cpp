#include "standin/shop/rewards.h"

#include "standin/server.h"
#include "standin/shop/rows.h"

namespace cardhall::standin {
namespace {

using Push = cs_pt_push_type;
using Var = E_g_global_var;

// A new player's bag: a lucky card, a big card and recharge tokens.
constexpr std::pair<uint16_t, uint32_t> kStartingItems[] = {{3, 1}, {4, 1}, {6, 3}};

bool IsScratchCard(const g_item& item) {
    using enum E_g_item_type;
    return item.type == gua_gua_luck || item.type == gua_gua_big || item.type == gua_gua_super;
}

}  // namespace

Rewards::Rewards(Server& server) : _server(server) {
    server.On(cs_pt_request_type::get_task_reward, this, &Rewards::PayTask);
    server.On(cs_pt_request_type::sign, this, &Rewards::Sign);
    server.On(cs_pt_request_type::get_free_gold, this, &Rewards::PayVideo);
    server.On(cs_pt_request_type::free_gua_gua, this, &Rewards::ScratchFreeCard);
    server.On(cs_pt_request_type::use_item, this, &Rewards::ScratchBagCard);
    server.On(cs_pt_request_type::reward_game_bonus, this, &Rewards::PayBonus);
}

void Rewards::OnAccountCreated(Account& account) {
    for (const auto& [item, count] : kStartingItems) account.AddItem(item, count);
    account.State.free_gua_gua.next_num = RollFreeCard(account);
}

bool Rewards::HasRunOut(const cs_com_timer& timer) const {
    return _server.Clock.Stamp() >= timer.ts + timer.dur;
}

uint32_t Rewards::RollFreeCard(Account& player) const {
    const g_item* card = _server.Tables.ItemTable.GetItem(_server.Setting(Var::free_gua_gua_item_id));
    return card ? player.RollPrize(*card) : 0;
}

void Rewards::PayTask(Request& request, const cs_com_uint8& id) {
    Account& player = request.Player;
    const g_task* row = _server.Tables.TaskTable.GetTask(id.value);
    cs_pt_task* task = FindBy(player.State.task_list, &cs_pt_task::type, id.value);
    if (!row || !task || task->is_reward || task->count < row->need_times) return;
    task->is_reward = true;
    player.Grant(RewardOf(*row));
    player.Push(Push::task_update, *task);
}

void Rewards::Sign(Request& request) {
    cs_pt_player_state& state = request.Player.State;
    const auto days = _server.Tables.SignInTable.GetAllSign();
    if (state.daily.is_sign || state.continue_sign_times >= days.size()) return;
    state.daily.is_sign = true;
    request.Player.Grant(RewardOf(*days[state.continue_sign_times++]));
    request.Player.Push(Push::sign_times_update, cs_com_uint8{.value = state.continue_sign_times});
    request.Player.Push(Push::daily_update, state.daily);
}

void Rewards::PayVideo(Request& request) {
    Account& player = request.Player;
    cs_pt_player_state& state = player.State;
    if (state.daily.free_gold_times >= _server.Setting(Var::free_gold_times) ||
        !HasRunOut(state.look_ad_timer))
        return;

    const auto gold = static_cast<uint64_t>(_server.Dice.Between(_server.Setting(Var::free_gold_min_num),
                                                                 _server.Setting(Var::free_gold_max_num)));
    ++state.daily.free_gold_times;
    state.look_ad_timer = {.ts = _server.Clock.Stamp(),
                           .dur = static_cast<uint32_t>(_server.Setting(Var::free_ads_interval_time))};
    player.AddGold(gold);
    player.Push(Push::daily_update, state.daily);
    player.Push(Push::look_ad_update, state.look_ad_timer);
    player.Push(Push::look_ad_reward, cs_com_resource{.type = ToByte(E_g_resource_type::gold), .num = gold});
}

void Rewards::ScratchFreeCard(Request& request) {
    Account& player = request.Player;
    cs_pt_free_gua_gua& card = player.State.free_gua_gua;
    uint8_t& used = player.State.daily.free_gua_gua_times;
    if (used >= _server.Setting(Var::free_gua_gua_times) || !HasRunOut(card.timer)) return;

    ++used;
    player.AddGold(card.next_num);
    card = {.timer = {.ts = _server.Clock.Stamp(), .dur = kSecondsBetweenFreeCards},
            .next_num = RollFreeCard(player)};
    player.Push(Push::daily_update, player.State.daily);
    player.Push(Push::free_gua_gua_update, card);
}

void Rewards::ScratchBagCard(Request& request, const cs_com_uint32& guid) {
    const cs_pt_item* card = request.Player.FindItem(guid.value);
    const g_item* row = card ? _server.Tables.ItemTable.GetItem(card->item_id) : nullptr;
    if (!row || !IsScratchCard(*row) || (row->limit_time != 0 && HasRunOut(card->timer))) return;
    request.Player.AddResource(row->reward_res_type, card->res_num);
    request.Player.TakeItem(guid.value, 1);
}

void Rewards::PayBonus(Request& request, const cs_com_uint32& guid) {
    auto* bonus = FindBy(request.Player.State.game_bonuses, &cs_pt_game_bonus::guid, guid.value);
    if (!bonus || std::exchange(bonus->is_get, true)) return;
    request.Player.AddGold(bonus->num);
    request.Player.Push(Push::update_game_bonus, *bonus);
}

}  // namespace cardhall::standin
