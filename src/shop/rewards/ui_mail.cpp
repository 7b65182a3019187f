/*
 * Shows the player's mails as a list with a detail view. InitMails rebuilds the list on opening
 * and on each mail event. Clicking a row stores a copy of that mail in _readMail, which the delete
 * and collect buttons then work on. Changes go to the server as requests, and the list follows
 * through the events they lead to.
 */
#include "shop/rewards/ui_mail.h"

#include "core/event_manager.h"
#include "core/server_text.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/formats.h"
#include "shop/reward_icons.h"
#include "shop/rewards/rules.h"
#include "shop/screens.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

bool IsLevelMail(const cs_pt_mail& mail) {
    return mail.type == E_g_mail_type::level;
}

// Level mails take their title from the local texts, while other titles come with the mail itself.
std::string TitleOf(const cs_pt_mail& mail) {
    return IsLevelMail(mail) ? LocalText("level_up_mail_title") : Util::FormatLanguage(mail.title);
}

}  // namespace

void UIMailItem::Init(const cs_pt_mail& mail, Callback<> onOpen) {
    node().SetName(std::to_string(mail.guid));
    Title->SetText(TitleOf(mail));
    Time->SetText(fmt::format("[ {} ]", shop::PaddedDateTime(Util::LocalDateTime(mail.create_ts))));
    NoRead->SetActive(!mail.is_read);
    Readed->SetActive(mail.is_read);
    // The gift mark stays while a reward is still uncollected, which is also what blocks deletion.
    Gift->SetActive(!shop::CanDel(mail));
    Caption->SetText(LocalText(mail.is_read ? "mail_is_readed" : "look_mail"));
    OpenBtn->SetSprite(mail.is_read ? "rewards/noreadBtn" : "rewards/readBtn");
    OnClick(OpenBtn, std::move(onOpen));
}

void UIMailRewardItem::Init(const Sprite* sprite, uint64_t count) {
    Icon->SetSprite(sprite);
    Count->SetText(std::to_string(count));
}

void UIMail::OnCreate() {
    using enum SCEvent;
    InitMails();
    OnClick(Bind("ReadAllBtn"), this, &UIMail::OnClickReadAll);
    OnClick(Bind("DelAllReadBtn"), this, &UIMail::OnClickDelAllRead);
    OnClick(DeleteBtn, this, &UIMail::OnClickDelete);
    OnClick(GetRewardBtn, this, &UIMail::OnClickGetReward);
    OnClick(Bind("CloseDetailBtn"), this, &UIMail::OnClickCloseDetail);
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UIMail);
    for (const SCEvent event :
         {cs_pt_push_type_mail_add, cs_pt_push_type_mail_update, cs_pt_push_type_mail_delete})
        EventManager::Subscribe(event, this, &UIMail::InitMails);
}

void UIMail::InitMails() {
    // Sorting works on a copy, so the player's own list keeps its order.
    std::vector<cs_pt_mail> mails = Me().Ps.mails;
    Mails->SetActive(!mails.empty());
    Empty->SetActive(mails.empty());
    // Ascending by read time; the stable sort leaves mails with equal times in the order they were
    // held.
    std::ranges::stable_sort(mails, {}, &cs_pt_mail::read_ts);
    // The callback holds its own copy of the sorted list, so its indexes stay valid whatever
    // happens to the player's mails.
    shop::FillRows(*Grid, Item, mails.size(), [this, mails](int index, UIMailItem& row) {
        const cs_pt_mail& mail = mails.at(index);
        row.Init(mail, {this, [this, mail] { OnClickMail(mail); }});
    });
}

void UIMail::OnClickMail(const cs_pt_mail& mail) {
    _readMail = mail;
    // Opening a mail that has been read before sends nothing.
    if (!mail.is_read)
        NetManager::SendPlatform(cs_pt_request_type::read_mail, cs_com_uint32{.value = mail.guid}, Awaited());

    Title->SetText(IsLevelMail(mail) ? TitleOf(mail) : fmt::format("[{}]", TitleOf(mail)));
    Content->SetActive(!mail.content.empty());
    if (!mail.content.empty())
        Content->SetText(IsLevelMail(mail) ? LocalText(mail.content) : Util::FormatLanguage(mail.content));
    Letter->ScrollToStart();
    DetailTime->SetText(shop::ShortDate(Util::LocalDateTime(mail.create_ts)));

    // Clears the rewards of the mail opened before, which would otherwise stay beside the new
    // ones.
    RewardParent->DestroyChildren();
    RewardParent->SetActive(shop::HasRewards(mail));
    RewardParent->SetGroupAlpha(mail.is_get ? 0.45f : 1);
    AddResource(mail.reward.res_list);
    AddItem(mail.reward.item_list);
    // The two buttons exclude each other: while a reward waits it can be collected but the mail
    // cannot be deleted, and afterwards the reverse.
    GetRewardBtn->SetActive(!shop::CanDel(mail));
    DeleteBtn->SetInteractable(shop::CanDel(mail));
    Detail->Show();
}

void UIMail::AddResource(const std::vector<cs_com_resource>& resources) {
    for (const cs_com_resource& resource : resources) {
        // Entries of type 0 are passed over and get no cell.
        if (resource.type != 0) NewRewardItem(shop::ResourceIcon(resource.type), resource.num);
    }
}

void UIMail::AddItem(const std::vector<cs_com_item>& items) {
    for (const cs_com_item& item : items) {
        if (item.id != 0) NewRewardItem(shop::ItemIcon(item.id), item.num);
    }
}

void UIMail::NewRewardItem(const Sprite* sprite, uint64_t count) {
    Util::AddShownChild(RewardParent, RewardItem)->Init(sprite, count);
}

void UIMail::Confirm(std::string_view question, std::string_view okKey, std::function<void()> act) {
    // The action is captured by value because the answer comes after Confirm has returned.
    const auto onAnswer = [act](bool ok) {
        if (ok) act();
    };
    UIManager::Instance().ShowMessage(LocalText(question), LocalText(okKey), LocalText("common_cancel"),
                                      {this, onAnswer});
}

void UIMail::OnClickReadAll() {
    Confirm("all_object_atuo_into_bag", "common_ok",
            [] { NetManager::SendPlatform(cs_pt_request_type::read_mail_all, Awaited()); });
}

void UIMail::OnClickDelAllRead() {
    Confirm("delete_all_read_mail_tip", "common_delte",
            [] { NetManager::SendPlatform(cs_pt_request_type::delete_mail_all, Awaited()); });
}

void UIMail::OnClickDelete() {
    if (!_readMail) return;
    if (!shop::CanDel(*_readMail)) return UIManager::Instance().ShowTip("maile_reward_not_is_get");
    // The guid is taken now, so the answer applies to the mail that was asked about even if
    // _readMail has changed by then.
    Confirm("delete_mail_tip", "common_delte", [this, guid = _readMail->guid] {
        NetManager::SendPlatform(cs_pt_request_type::delete_mail, cs_com_uint32{.value = guid},
                                 Awaited(this, [this] { _readMail.reset(); }));
        // The detail closes as soon as the player agrees, while _readMail is cleared only when the
        // request is answered.
        Detail->Hide();
    });
}

void UIMail::OnClickGetReward() {
    if (!_readMail || _readMail->is_get) return;
    const auto onCollected = [this] {
        // _readMail is a copy from before the collection, so the detail is closed instead of
        // redrawn from it.
        Detail->Hide();
        UIManager::Instance().ShowTip("task_reward_get_success");
    };
    NetManager::SendPlatform(cs_pt_request_type::get_mail_reward, cs_com_uint32{.value = _readMail->guid},
                             Awaited(this, onCollected));
}

}  // namespace cardhall
