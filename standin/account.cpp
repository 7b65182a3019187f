#include "standin/account.h"

#include <algorithm>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

constexpr uint8_t kGold = ToByte(E_g_resource_type::gold);
constexpr uint8_t kDiamond = ToByte(E_g_resource_type::diamond);

}  // namespace

Account::Account(Server& server, uint32_t id) : _server(server) {
    State.player_info.id = id;
    State.player_info.level = 1;
}

bool Account::Online() const {
    return Link && Link->IsOpen();
}

void Account::Send(FrameCodes codes, ByteSpan body) {
    if (Link) Link->Send(codes, body);
}

void Account::SetGold(uint64_t gold, Tell tell) {
    State.gold = gold;
    Statistics.max_gold = static_cast<uint32_t>(std::clamp<uint64_t>(gold, Statistics.max_gold, UINT32_MAX));
    if (tell == Tell::Now) PushGold();
}

bool Account::SpendGold(uint64_t amount, Tell tell) {
    if (amount > Gold()) return false;
    SetGold(Gold() - amount, tell);
    return true;
}

void Account::PushGold() {
    Push(cs_pt_push_type::resource_update, cs_com_resource{.type = kGold, .num = Gold()});
}

void Account::SetDiamonds(uint64_t diamonds) {
    State.diamond = diamonds;
    Push(cs_pt_push_type::resource_update, cs_com_resource{.type = kDiamond, .num = diamonds});
}

void Account::AddResource(uint8_t type, uint64_t amount) {
    if (type == kGold) AddGold(amount);
    if (type == kDiamond) SetDiamonds(State.diamond + amount);
}

bool Account::SpendResource(uint8_t type, uint64_t amount) {
    if (type != kDiamond) return SpendGold(amount);
    if (amount > State.diamond) return false;
    SetDiamonds(State.diamond - amount);
    return true;
}

uint32_t Account::RollPrize(const g_item& item) {
    return static_cast<uint32_t>(_server.Dice.Between(item.reward_res_min_num, item.reward_res_max_num));
}

void Account::AddItem(uint16_t itemId, uint32_t count) {
    const g_item* item = _server.Tables.ItemTable.GetItem(itemId);
    if (!item || count == 0) return;

    const auto held = std::ranges::find(State.items, itemId, &cs_pt_item::item_id);
    if (held != State.items.end() && item->limit_time == 0) {
        held->item_num += count;
        Push(cs_pt_push_type::item_update, *held);
        return;
    }
    State.items.push_back({.guid = _server.NewGuid(),
                           .item_id = itemId,
                           .item_num = count,
                           .timer = {.ts = _server.Clock.Stamp(), .dur = item->limit_time},
                           .res_num = RollPrize(*item)});
    Push(cs_pt_push_type::item_add, State.items.back());
}

cs_pt_item* Account::FindItem(uint32_t guid) {
    const auto held = std::ranges::find(State.items, guid, &cs_pt_item::guid);
    return held != State.items.end() ? &*held : nullptr;
}

bool Account::TakeItem(uint32_t guid, uint32_t count) {
    cs_pt_item* held = FindItem(guid);
    if (!held || held->item_num < count) return false;

    held->item_num -= count;
    if (held->item_num == 0) {
        std::erase_if(State.items, [guid](const cs_pt_item& entry) { return entry.guid == guid; });
        Push(cs_pt_push_type::item_delete, cs_com_uint32{.value = guid});
        return true;
    }
    if (const g_item* item = _server.Tables.ItemTable.GetItem(held->item_id))
        held->res_num = RollPrize(*item);
    Push(cs_pt_push_type::item_update, *held);
    return true;
}

void Account::Grant(const cs_com_reward& reward) {
    for (const cs_com_resource& resource : reward.res_list) AddResource(resource.type, resource.num);
    for (const cs_com_item& item : reward.item_list) AddItem(item.id, item.num);
}

void Account::SendMail(E_g_mail_type type, std::string title, std::string content, cs_com_reward reward) {
    if (std::ssize(State.mails) >= std::max(_server.Setting(E_g_global_var::mail_max_count), 1)) {
        Push(cs_pt_push_type::mail_delete, cs_com_uint32_list{.values = {State.mails.front().guid}});
        State.mails.erase(State.mails.begin());
    }
    State.mails.push_back({.guid = _server.NewGuid(),
                           .create_ts = _server.Clock.Stamp(),
                           .title = std::move(title),
                           .content = std::move(content),
                           .type = ToByte(type),
                           .reward = std::move(reward)});
    Push(cs_pt_push_type::mail_add, State.mails.back());
}

void Account::AddBonus(uint32_t amount, std::string description) {
    State.game_bonuses.push_back({.guid = _server.NewGuid(),
                                  .num = amount,
                                  .ts = _server.Clock.Stamp(),
                                  .desc = std::move(description)});
    Push(cs_pt_push_type::add_game_bonus, State.game_bonuses.back());
}

}  // namespace cardhall::standin
