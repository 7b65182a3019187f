/*
 * Shows the player's invitations: progress, milestones with rewards, the code to give away and the
 * code entered. All of it is drawn from the invite_info in the player state, which the code here
 * reads but never writes. Requests go out from Claim and SubmitCode, and the subscribed pushes
 * then redraw the part they concern. OnCreate fills the page once itself, since no push need
 * arrive on opening.
 */
#include "shop/rewards/ui_share.h"

#include "core/event_manager.h"
#include "core/game_define.h"
#include "core/sound_manager.h"
#include "engine/stage.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/reward_icons.h"
#include "shop/rewards/daily_share.h"
#include "shop/rewards/rules.h"
#include "shop/screens.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

// Matched against the row's id, not its place in the list. Other rows keep the flag and background
// of the template.
constexpr uint8_t kGrandMilestone = 4;

const cs_pt_invite_info& Invitations() {
    return Me().Ps.invite_info;
}

// The platform refuses whatever is no http or https address.
void OpenPartnerPage() {
    if (!Invitations().url.empty()) Stage::Current().platform().OpenUrl(Invitations().url);
}

}  // namespace

void UIShareItem::Init(const g_invite& row) {
    node().SetName(fmt::format("Milestone{}", row.id));
    const shop::ShownReward reward = shop::RewardOfRow(row);
    // A row that grants a resource has an icon of its own; with a type of 0 the icon comes from
    // the resolved reward.
    Icon->SetSprite(row.reward_res_type != 0 ? shop::RewardIcon(row.icon) : reward.icon);
    Count->SetText(std::to_string(reward.amount));
    if (row.id == kGrandMilestone) {
        Flag->SetSprite("rewards/f2");
        Back->SetSprite("rewards/l1");
    }

    // Claimed wins over reached, so exactly one of Getted, DongGet and CanGet is active. With 5
    // needed and 7 invited, an unclaimed row reads 7 and /5 and can be claimed; once claimed it
    // reads just 5.
    const bool claimed = std::ranges::count(Invitations().reward_ids, row.id) > 0;
    const bool reached = Invitations().player_num >= row.need_count;
    CurNum->SetActive(!claimed);
    CurNum->SetText(std::to_string(reached ? Invitations().player_num : 0));
    TotalNum->SetText(fmt::format("{}{}", claimed ? "" : "/", row.need_count));
    Getted->SetActive(claimed);
    DongGet->SetActive(!claimed && !reached);
    CanGet->SetActive(!claimed && reached);
    // Rows that can't be claimed get no blinking and no click handler. That works because FillList
    // makes new copies each time, so no handler from an earlier state is left on them.
    if (!CanGet->IsActive()) return;

    _sequence = Timeline(this)
                    .Then(FadeOut(CanGet, 0.5f).Eased(Ease::Linear))
                    .Then(FadeIn(CanGet, 0.5f).Eased(Ease::Linear))
                    .Loop()
                    .Play();
    OnClick(this, this, [this, id = row.id] { Claim(id); });
}

void UIShareItem::Claim(uint8_t id) {
    // The push that comes before the reply replaces this row, so the list waits for it.
    NetManager::SendPlatform(
        cs_pt_request_type::get_invite_reward, cs_com_uint8{.value = id},
        Awaited(node().Parent(), [] { UIManager::Instance().ShowTip("task_reward_get_success"); }));
}

void UIShare::OnCreate() {
    FillPage();
    BindTabs();

    const Ref<Node> ShareFaceBtn = Bind("ShareFaceBtn");
    ShareFaceBtn->SetActive(Util::IsFacebookLogin());
    OnClick(ShareFaceBtn, [] { DailyShare::Instance().Share(); });
    // The state is read at the click, so the dialog stays shut as soon as a code has been
    // accepted, without rebinding the button.
    OnClick(InputBtn, this, [this] { InputTip->SetActive(Invitations().other_code == 0); });
    for (const char* way : {"InputBack", "CancelBtn"}) OnClick(Bind(way), this, [this] { InputTip->Hide(); });
    OnClick(Bind("OkBtn"), this, &UIShare::SubmitCode);
    OnClick(Bind("PartnerBtn"), OpenPartnerPage);
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UIShare);

    // A new invitation can change the count, the bar and the milestones, so it redraws the whole
    // page. The other two pushes touch only one part each.
    EventManager::Subscribe(SCEvent::cs_pt_push_type_update_invite_num, this, &UIShare::FillPage);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_update_other_invite_code, this, &UIShare::ShowOtherCode);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_add_invite_reward_id, this, &UIShare::FillMilestones);
}

void UIShare::BindTabs() {
    const Ref<Toggle> InvideToggle = Bind("InvideToggle"), PartnerToggle = Bind("PartnerToggle");
    const Ref<Node> InvideObj = Bind("InvideObj"), PartnerObj = Bind("PartnerObj");
    // Only this toggle is listened to: the partner page shows whenever the invitation tab is off.
    // The lambda copies the node references, as the locals are gone when it runs. It is connected
    // before SetOn below so that it can hear that change.
    InvideToggle->Changed.Connect(this, [=](bool on) {
        InvideObj->SetActive(on);
        PartnerObj->SetActive(!on);
    });
    InvideToggle->SetOn(true);
    PartnerToggle->SetActive(Invitations().is_open);
}

void UIShare::FillPage() {
    FillMilestones();
    const int limit = GlobalInt(E_g_global_var::invite_player_limit);
    const int invited = Invitations().player_num;
    PeopleCurCount->SetText(std::to_string(invited));
    PeopleTotalCount->SetText(fmt::format("/{}", limit));
    Slider->SetFillAmount(shop::Progress(invited, limit));
    InvideCode->SetText(std::to_string(Invitations().code));
    // Nothing here shows the button again, so this counts on the number of invited players not
    // falling back below the limit.
    if (invited >= limit) InputBtn->Hide();
    ShowOtherCode();
}

// Replaces every line, which also ends the blinking of a row that has just been claimed.
void UIShare::FillMilestones() {
    shop::FillList(Parent, Item, Tables().InviteTable, std::mem_fn(&UIShareItem::Init));
}

void UIShare::ShowOtherCode() {
    // Zero stands for no code entered yet.
    const uint32_t code = Invitations().other_code;
    OtherCode->SetText(code != 0 ? std::to_string(code) : "");
    InvideDesc->SetText(code != 0 ? "My associated invitation code" : LocalText("share_main_desc"));
    InputCodeText->SetActive(code == 0);
}

// Empty text and text that ParseInviteCode turns down end in a tip, and nothing is sent. The
// player's own code is handed to the parser along with the text. After a refusal the field is
// cleared only when the tip calls back.
void UIShare::SubmitCode() {
    UIManager& ui = UIManager::Instance();
    const std::string text = CodeField->GetText();
    if (text.empty()) return ui.ShowTip("invitation_code_not_is_empty");

    const std::optional<uint32_t> code = shop::ParseInviteCode(text, Invitations().code);
    if (!code) return ui.ShowTip("invitation_code_input_error", {this, [this] { CodeField->SetText(""); }});
    NetManager::SendPlatform(cs_pt_request_type::input_invite_code, cs_com_uint32{.value = *code},
                             Awaited(this, &UIShare::OnVerdict));
}

// Success closes the dialog through the tip's callback, while an invalid code leaves it open for
// another try. Any other error type passes without a tip. The entered code itself is shown by
// ShowOtherCode when its push arrives.
void UIShare::OnVerdict(const cs_com_error& verdict) {
    if (verdict.type == cs_com_error_type::ok) {
        const auto closeEntry = [this] {
            SoundManager::Instance().PlayClick();
            InputTip->Hide();
        };
        UIManager::Instance().ShowTip("invitation_code_is_right", {this, closeEntry});
    } else if (verdict.type == cs_com_error_type::invite_code_invalid) {
        UIManager::Instance().ShowTip("invitation_code_is_invalid");
    }
}

}  // namespace cardhall
