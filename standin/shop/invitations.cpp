/*
 * Pays players for entering a friend's code, for the number of friends they brought and for
 * sharing. The inviter's `player_num` ties these together: codes and shares raise it through
 * CountFriend, and PayMilestone measures it against the invite table. Each payment is noted in the
 * player's state before it is made, and that note refuses a repeat.
 */
#include "standin/shop/invitations.h"

#include <algorithm>

#include "standin/server.h"
#include "standin/shop/rows.h"

namespace cardhall::standin {
namespace {

using Push = cs_pt_push_type;

constexpr double kSecondsUntilFriendComes = 10;

}  // namespace

Invitations::Invitations(Server& server) : _server(server) {
    server.On(cs_pt_request_type::input_invite_code, this, &Invitations::EnterCode);
    server.On(cs_pt_request_type::get_invite_reward, this, &Invitations::PayMilestone);
    server.On(cs_pt_request_type::share, this, &Invitations::PayShare);
}

void Invitations::OnAccountCreated(Account& account) {
    account.State.invite_info.url = "https://cardhall.example/partner";
}

// At the limit nothing is counted or pushed: with a limit of 10, a count of 9 becomes 10, and the
// next friend changes nothing.
void Invitations::CountFriend(Account& inviter) {
    uint8_t& friends = inviter.State.invite_info.player_num;
    if (friends >= _server.Setting(E_g_global_var::invite_player_limit)) return;
    inviter.Push(Push::update_invite_num, cs_com_uint8{.value = ++friends});
}

void Invitations::EnterCode(Request& request, const cs_com_uint32& code) {
    Account& player = request.Player;
    const auto& accounts = _server.Accounts();
    // Players cannot invite themselves, so their own code is not found.
    const auto inviter = std::ranges::find_if(accounts, [&](const auto& other) {
        return other.get() != &player && other->State.invite_info.code == code.value;
    });
    const bool known = inviter != accounts.end() || code.value == kHallCode;
    // An `other_code` of 0 means that none was entered yet; a player gets to enter one.
    if (!known || player.State.invite_info.other_code != 0)
        return request.Reply(cs_com_error_type::invite_code_invalid);

    // The hall's code may belong to no account; it still pays the diamonds, but then no friend is
    // counted.
    if (inviter != accounts.end()) CountFriend(**inviter);
    player.State.invite_info.other_code = code.value;
    player.Push(Push::update_other_invite_code, code);
    player.AddResource(ToByte(E_g_resource_type::diamond),
                       _server.Setting(E_g_global_var::input_invite_code_reward_diamond_num));
    request.Reply(cs_com_error_type::ok);
}

void Invitations::PayMilestone(Request& request, const cs_com_uint8& id) {
    cs_pt_invite_info& info = request.Player.State.invite_info;
    const g_invite* milestone = FindBy(_server.Tables.InviteTable, &g_invite::id, id.value);
    // An unknown, unreached or already paid milestone gets just the empty reply from Dispatch.
    if (!milestone || info.player_num < milestone->need_count ||
        std::ranges::count(info.reward_ids, id.value))
        return;
    info.reward_ids.push_back(id.value);
    request.Player.Grant(RewardOf(*milestone));
    request.Player.Push(Push::add_invite_reward_id, id);
}

void Invitations::PayShare(Request& request) {
    Account& player = request.Player;
    // Sets the mark and tests its old value in one step, so a repeated share pays nothing and
    // brings no second friend.
    if (std::exchange(player.State.daily.is_share, true)) return;
    player.AddGold(_server.Setting(E_g_global_var::share_gold_num));
    player.Push(Push::daily_update, player.State.daily);
    // Waits on the server's clock, not on real time. The reference stays good because the server
    // keeps its accounts as long as it lives, even when the player has logged out meanwhile.
    _server.Clock.Later(kSecondsUntilFriendComes, [this, &player] { CountFriend(player); });
}

}  // namespace cardhall::standin
