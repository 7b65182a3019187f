#pragma once

#include <map>
#include <string>

#include "protocol/frame.h"
#include "protocol/platform.h"
#include "tables/keys.h"
#include "tables/platform_records.h"

namespace cardhall::standin {

class Connection;
class Server;
struct Identity;

// Whether a change of gold is pushed at once. At a table the client books bets and wins itself, so the true
// balance follows later, with `PushGold`.
enum class Tell { Now, Later };

// One player's books. Every operation also sends the pushes that keep the player's client in step.
// A robot can be one too: it has no connection, so its pushes go nowhere.
class Account {
public:
    Account(Server& server, uint32_t id);
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    // As the next login reply will carry it.
    cs_pt_player_state State;
    cs_pt_game_info Statistics;
    // Null while the player is away.
    Connection* Link = nullptr;

    uint32_t Id() const { return State.player_info.id; }
    const cs_com_player_info& Info() const { return State.player_info; }
    uint64_t Gold() const { return State.gold; }
    bool Online() const;

    void Push(FrameCodes codes) { Send(codes, {}); }
    template <class Body>
    void Push(FrameCodes codes, const Body& body) {
        if (Link) Send(codes, Encode(body));
    }

    void SetGold(uint64_t gold, Tell tell = Tell::Now);
    void AddGold(uint64_t amount, Tell tell = Tell::Now) { SetGold(Gold() + amount, tell); }
    // False, with nothing taken, when there is not enough.
    bool SpendGold(uint64_t amount, Tell tell = Tell::Now);
    void PushGold();
    // `type` is an E_g_resource_type.
    void AddResource(uint8_t type, uint64_t amount);
    bool SpendResource(uint8_t type, uint64_t amount);

    // Items that never expire share one bag entry. An id without a row gives nothing.
    void AddItem(uint16_t itemId, uint32_t count);
    cs_pt_item* FindItem(uint32_t guid);
    // What remains of the entry gets a fresh prize.
    bool TakeItem(uint32_t guid, uint32_t count);
    // What using one such item gives.
    uint32_t RollPrize(const g_item& item);

    void Grant(const cs_com_reward& reward);
    // `title` and `content` come from `Bilingual`; a level mail's content is a text key.
    void SendMail(E_g_mail_type type, std::string title, std::string content, cs_com_reward reward = {});
    void AddBonus(uint32_t amount, std::string description);

    // A finished round: statistics, experience (`roomExp` is the room's player_exp) and the first-win task.
    void RecordRound(E_g_game_type game, bool won, uint64_t winnings, uint32_t roomExp);
    // Each level gained brings its reward by mail.
    void AddExperience(uint32_t amount);
    void AdvanceTask(E_g_task task);

    // What a new player starts with.
    void Furnish(const Identity& who);
    void StartDay(const cs_com_timer& today);

private:
    void Send(FrameCodes codes, ByteSpan body);
    void SetDiamonds(uint64_t diamonds);

    Server& _server;
    std::map<E_g_game_type, uint32_t> _winStreaks;
};

// The reward of a level, sign-in, task, invitation or shop row.
cs_com_reward RewardOf(const auto& row) {
    cs_com_reward reward;
    if (row.reward_res_type != 0 && row.reward_res_num != 0) {
        reward.res_list.push_back({.type = row.reward_res_type, .num = row.reward_res_num});
    }
    if (row.reward_item_id != 0 && row.reward_item_num != 0) {
        reward.item_list.push_back({.id = row.reward_item_id, .num = row.reward_item_num});
    }
    return reward;
}

}  // namespace cardhall::standin
