// How each platform push changes the player's state.

#include <algorithm>

#include "core/event_manager.h"
#include "lobby/platform_manager.h"
#include "tables/local_text.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

using Push = cs_pt_push_type;
using enum SCEvent;

// Each of these touches one entry at most, found by the member `key`.

template <class T, class Key>
bool ReplaceFirst(std::vector<T>& list, Key T::*key, const T& pushed) {
    // `key` serves as the projection, so the search compares that member of each entry with the
    // same member of `pushed`. A match is overwritten in place, which keeps the list's order.
    // Without one the list is left alone and the result is false, so the caller decides whether to
    // append.
    const auto held = std::ranges::find(list, pushed.*key, key);
    if (held != list.end()) *held = pushed;
    return held != list.end();
}

// Searches from the back, so of several entries with an equal key the one nearest the end is
// replaced, where ReplaceFirst would take the one nearest the front.
template <class T, class Key>
bool ReplaceLast(std::vector<T>& list, Key T::*key, const T& pushed) {
    const auto held = std::ranges::find(list.rbegin(), list.rend(), pushed.*key, key);
    if (held != list.rend()) *held = pushed;
    return held != list.rend();
}

template <class T>
void RemoveLast(std::vector<T>& list, uint32_t T::*key, uint32_t wanted) {
    const auto held = std::ranges::find(list.rbegin(), list.rend(), wanted, key);
    // A reverse iterator's base() lies one position after the element it refers to, hence the step
    // before the conversion. With entries at 0, 1 and 2 and a match at 1, `held.base()` is
    // position 2 and `std::next(held).base()` is position 1, the one to erase. A key that is not
    // found erases nothing.
    if (held != list.rend()) list.erase(std::next(held).base());
}

}  // namespace

// The body type is taken from `edit` itself, so the lambda's parameter decides what the push is
// read as. `edit` runs before the event goes out, so a subscriber that reads the player's state
// finds it already changed. The event follows even if the edit found nothing to change.
template <class Edit>
void PlatformManager::Apply(Push child, SCEvent event, Edit edit) {
    // Both are captured by value, since the handler runs after this call has returned.
    Regist(child, [event, edit](const BodyOf<Edit>& body) {
        edit(body);
        EventManager::Notify(event, body);
    });
}

void PlatformManager::RegistPush() {
    Regist(Push::heartbeat, [this] { _hartStatus = HartStatus::Pong; });
    Regist<cs_com_error>(Push::error_push);

    // An update with an unknown id counts as a new notice and goes to the end of the list.
    Apply(Push::notice_update, cs_pt_push_type_notice_update, [this](const cs_com_notice& notice) {
        if (!ReplaceFirst(Ps.notices, &cs_com_notice::id, notice)) Ps.notices.push_back(notice);
    });
    Apply(Push::notice_delete, cs_pt_push_type_notice_delete,
          [this](const cs_com_uint32& id) { RemoveLast(Ps.notices, &cs_com_notice::id, id.value); });

    RegistBalancePushes();
    RegistMailAndBagPushes();
    RegistRewardPushes();
    RegistDailyPushes();
    RegistOrderPushes();
}

void PlatformManager::RegistBalancePushes() {
    Apply(Push::player_info_update, cs_pt_push_type_player_info_update,
          [this](const cs_com_player_info& info) { Ps.player_info = info; });
    // Only these two fields change; the rest of the player's info stays. The cast narrows the
    // level to its field's 16 bits, which hold values up to 65535.
    Apply(Push::player_level_update, cs_pt_push_type_player_level_update,
          [this](const cs_com_uint32_double& level) {
              Ps.player_info.level = static_cast<uint16_t>(level.value1);
              Ps.player_info.exp = level.value2;
          });
    // The number pushed is the new balance, not a difference. Whatever type is not gold is written
    // to the diamonds.
    Apply(Push::resource_update, cs_pt_push_type_resource_update, [this](const cs_com_resource& resource) {
        (resource.type == E_g_resource_type::gold ? Ps.gold : Ps.diamond) = resource.num;
    });
    // Both balances are set ahead of the single event, so subscribers see the two change together.
    Apply(Push::safe_gold_update, cs_pt_push_type_safe_gold_update, [this](const cs_com_uint64_double& gold) {
        Ps.gold = gold.value1;
        Ps.safe_gold_num = gold.value2;
    });
}

void PlatformManager::RegistMailAndBagPushes() {
    Apply(Push::mail_add, cs_pt_push_type_mail_add,
          [this](const cs_pt_mail& mail) { Ps.mails.push_back(mail); });
    Apply(Push::mail_update, cs_pt_push_type_mail_update, [this](const cs_pt_mails& changed) {
        // Walks the held mails rather than the pushed ones, so the mails keep their places and a
        // pushed guid that is not held is ignored.
        for (cs_pt_mail& mail : Ps.mails) {
            const auto pushed = std::ranges::find(changed.mails, mail.guid, &cs_pt_mail::guid);
            if (pushed != changed.mails.end()) mail = *pushed;
        }
    });
    Apply(Push::mail_delete, cs_pt_push_type_mail_delete, [this](const cs_com_uint32_list& guids) {
        for (const uint32_t guid : guids.values) RemoveLast(Ps.mails, &cs_pt_mail::guid, guid);
    });

    Apply(Push::item_add, cs_pt_push_type_item_add,
          [this](const cs_pt_item& item) { Ps.items.push_back(item); });
    // An item that is not held is not added, though the event is still sent.
    Apply(Push::item_update, cs_pt_push_type_item_update,
          [this](const cs_pt_item& item) { ReplaceFirst(Ps.items, &cs_pt_item::guid, item); });
    Apply(Push::item_delete, cs_pt_push_type_item_delete,
          [this](const cs_com_uint32& guid) { RemoveLast(Ps.items, &cs_pt_item::guid, guid.value); });
}

void PlatformManager::RegistRewardPushes() {
    // Tasks are keyed by type, so adding a type already listed replaces its entry instead of
    // making a second one.
    Apply(Push::task_add, cs_pt_push_type_task_add, [this](const cs_pt_task& task) {
        if (!ReplaceLast(Ps.task_list, &cs_pt_task::type, task)) Ps.task_list.push_back(task);
    });
    // Unlike an added task, an updated one of an unlisted type is dropped.
    Apply(Push::task_update, cs_pt_push_type_task_update,
          [this](const cs_pt_task& task) { ReplaceLast(Ps.task_list, &cs_pt_task::type, task); });
    Regist(Push::task_list_update, [this] {
        // Each task keeps its type and place, and its other members go back to their defaults.
        for (cs_pt_task& task : Ps.task_list) task = {.type = task.type};
        EventManager::Notify(cs_pt_push_type_task_update_list);
    });

    Apply(Push::update_invite_num, cs_pt_push_type_update_invite_num,
          [this](const cs_com_uint8& count) { Ps.invite_info.player_num = count.value; });
    Apply(Push::update_other_invite_code, cs_pt_push_type_update_other_invite_code,
          [this](const cs_com_uint32& code) { Ps.invite_info.other_code = code.value; });
    Apply(Push::add_invite_reward_id, cs_pt_push_type_add_invite_reward_id,
          [this](const cs_com_uint8& id) { Ps.invite_info.reward_ids.push_back(id.value); });

    // Registered without Apply because a popup takes the place of the event. The bonus is stored
    // first, so the list already holds it when the popup is asked for.
    Regist(Push::add_game_bonus, [this](const cs_pt_game_bonus& bonus) {
        Ps.game_bonuses.push_back(bonus);
        OpenBonusPopup();
    });
    Apply(Push::update_game_bonus, cs_pt_push_type_update_game_bonus, [this](const cs_pt_game_bonus& bonus) {
        ReplaceFirst(Ps.game_bonuses, &cs_pt_game_bonus::guid, bonus);
    });
}

void PlatformManager::RegistDailyPushes() {
    Apply(Push::daily_update, cs_pt_push_type_daily_update,
          [this](const cs_pt_daily& daily) { Ps.daily = daily; });
    Apply(Push::sign_times_update, cs_pt_push_type_sign_times_update,
          [this](const cs_com_uint8& days) { Ps.continue_sign_times = days.value; });
    Apply(Push::free_gua_gua_update, cs_pt_push_type_free_gua_gua_update,
          [this](const cs_pt_free_gua_gua& card) {
              Ps.free_gua_gua = card;
              FreeGuaGuaTimer = ServerTimer(card.timer);
          });
    // Only the timer changes here, nothing in the player's state.
    Apply(Push::look_ad_update, cs_pt_push_type_look_ad_update,
          [this](const cs_com_timer& timer) { AdsTimer = ServerTimer(timer); });
    // Just shows the amount: no balance is changed here and no event is sent.
    Regist(Push::look_ad_reward, [](const cs_com_resource& reward) {
        UIManager::Instance().ShowTipFormat(LocalText("look_google_ads_finished", reward.num));
    });
}

void PlatformManager::RegistOrderPushes() {
    Apply(Push::add_phone_bill, cs_pt_push_type_add_phone_bill,
          [this](const cs_pt_phone_bill_info& order) { Ps.phone_bill_list.push_back(order); });
    // The event depends on the search: an order not yet held is appended and announced as added,
    // so subscribers to that event hear of it whichever push brought it. Apply cannot do this, as
    // its event is fixed at registration.
    Regist(Push::update_phone_bill, [this](const cs_pt_phone_bill_info& order) {
        const bool known = ReplaceFirst(Ps.phone_bill_list, &cs_pt_phone_bill_info::guid, order);
        if (!known) Ps.phone_bill_list.push_back(order);
        EventManager::Notify(known ? cs_pt_push_type_update_phone_bill : cs_pt_push_type_add_phone_bill,
                             order);
    });
    // The event carries no body, so the flag has to be set first for subscribers to read it from
    // the state, as the lobby does for its phone bill button.
    Regist(Push::update_phone_bill_state, [this](const cs_com_bool& open) {
        Ps.is_open_phone_bill = open.b;
        EventManager::Notify(cs_pt_push_type_update_phone_bill_state);
    });

    Regist<cs_pt_exchange_result>(Push::add_exchange);
    // The empty edit leaves the state as it is and just lets the result reach subscribers; its
    // parameter is still needed to give the body type.
    Apply(Push::update_exchange, cs_pt_push_type_update_exchange, [](const cs_pt_exchange_result&) {});
    Regist(Push::update_exchange_state, [this](const cs_com_bool& open) {
        Ps.is_open_exchange = open.b;
        EventManager::Notify(cs_pt_push_type_update_exchange_state);
    });
}

}  // namespace cardhall
