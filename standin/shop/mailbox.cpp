#include "standin/shop/mailbox.h"

#include <optional>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

// One mail, or with no guid all of them.
using Choice = std::optional<uint32_t>;
enum class Reward { Leave, Pay };

bool OwesReward(const cs_pt_mail& mail) {
    return !mail.is_get && !(mail.reward.res_list.empty() && mail.reward.item_list.empty());
}

void Read(Account& player, Choice guid, Reward reward, uint32_t now) {
    cs_pt_mails changed;
    for (cs_pt_mail& mail : player.State.mails) {
        const bool pays = reward == Reward::Pay && OwesReward(mail);
        if ((guid && mail.guid != guid) || (mail.is_read && !pays)) continue;
        if (!std::exchange(mail.is_read, true)) mail.read_ts = now;
        if (pays) {
            mail.is_get = true;
            player.Grant(mail.reward);
        }
        changed.mails.push_back(mail);
    }
    if (!changed.mails.empty()) player.Push(cs_pt_push_type::mail_update, changed);
}

void Delete(Account& player, Choice guid) {
    cs_com_uint32_list deleted;
    std::erase_if(player.State.mails, [&](const cs_pt_mail& mail) {
        const bool goes = (guid ? mail.guid == guid : mail.is_read) && !OwesReward(mail);
        if (goes) deleted.values.push_back(mail.guid);
        return goes;
    });
    if (!deleted.values.empty()) player.Push(cs_pt_push_type::mail_delete, deleted);
}

}  // namespace

Mailbox::Mailbox(Server& server) {
    using enum cs_pt_request_type;
    const Clock& clock = server.Clock;
    server.On(read_mail, [&clock](Request& request, const cs_com_uint32& guid) {
        Read(request.Player, guid.value, Reward::Leave, clock.Stamp());
    });
    server.On(get_mail_reward, [&clock](Request& request, const cs_com_uint32& guid) {
        Read(request.Player, guid.value, Reward::Pay, clock.Stamp());
    });
    for (const auto all : {read_mail_all, get_mail_reward_all})
        server.On(all, [&clock](Request& request) { Read(request.Player, {}, Reward::Pay, clock.Stamp()); });
    server.On(delete_mail,
              [](Request& request, const cs_com_uint32& guid) { Delete(request.Player, guid.value); });
    server.On(delete_mail_all, [](Request& request) { Delete(request.Player, {}); });
}

}  // namespace cardhall::standin
