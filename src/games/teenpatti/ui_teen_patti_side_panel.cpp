/*
 * Takes a side show from the question to its outcome. Request and result arrive as events, and the
 * local player's answer goes out through NetManager. Two tasks are shared by the methods:
 * _requestAnim counts the question down, and _hideSideLable keeps a refusal on view for a while. A
 * new request or result stops both before it draws, so a timer left from earlier can't hide what
 * has just appeared.
 */
#include "games/teenpatti/ui_teen_patti_side_panel.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/server_text.h"
#include "games/teenpatti/teen_patti_manager.h"
#include "net/net_manager.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/player_icon.h"

namespace cardhall {
namespace {

// May be null, so callers test the result before they use the name or icon.
const cs_com_player_info* PlayerOf(uint32_t id) {
    return TeenPattiManager::Instance().GetComPlayer(id);
}

std::string Naming(std::string_view key, const cs_com_player_info& player) {
    return LocalText(key, Util::ConvertNameToIndia(player.name));
}

}  // namespace

void UITeenPattiSidePanel::OnCreate() {
    OnClick(AgreeBtn, this, [this] { SendSideRequest(true); });
    OnClick(UnAgreeBtn, this, [this] { SendSideRequest(false); });
    using enum SCEvent;
    // A lambda is used because a member pointer would not carry the default for `seconds`.
    EventManager::Subscribe(cs_game_tp_push_type_side_show_request, this,
                            [this](const cs_com_uint32_double& players) { OnSideShowRequest(players); });
    EventManager::Subscribe(cs_game_tp_push_type_side_show_result, this,
                            &UITeenPattiSidePanel::OnSideShowResult);
    EventManager::Subscribe(cs_game_tp_push_type_bet_player_update, this, &UITeenPattiSidePanel::Hide);
}

void UITeenPattiSidePanel::OnSideShowRequest(const cs_com_uint32_double& players, int seconds) {
    Hide();
    Body->Show();
    if (!TeenPattiManager::IsSelf(players.value2)) {
        const cs_com_player_info* asked = PlayerOf(players.value2);
        if (!asked) return;
        WaitLabel->SetText(Naming("wait_side_player", *asked));
        WaitObj->Show();
    } else if (const cs_com_player_info* asker = PlayerOf(players.value1)) {
        SideShow->Show();
        SideNameLabel->SetText(asker->name);
        Util::SetPlayerIcon(Icon, *asker);
        SideTipLabel->SetText(Naming("want_to_side_card", *asker));
        PlayRequestAnim(seconds > 0 ? seconds : GlobalInt(E_g_global_var::tp_side_card_dur));
    }
}

// When it runs out the question goes unanswered, and the server decides.
void UITeenPattiSidePanel::PlayRequestAnim(int seconds) {
    const auto turn = [this](float way) { Anim->SetLocalRotation({0, 0, -360 * way}); };
    Timeline countdown(this);
    // With 3 seconds the label reads 3, 2, 1, each for one full turn of Anim, with a pulse of 0.2
    // seconds at the start of each. The number is captured by value, since the steps run after
    // this loop has ended.
    for (int left = seconds; left > 0; --left) {
        countdown.Call([this, left] { TimeLabel->SetText(Util::FormatInt(left)); })
            .Then(Animate(Anim, 1, turn).Eased(Ease::Linear))
            .With(Timeline().Then(Scale(TimeLabel, 1.2f, 0.1f)).Then(Scale(TimeLabel, 1, 0.1f)));
    }
    _requestAnim = countdown.Call([this] { SideShow->Hide(); }).Play();
}

void UITeenPattiSidePanel::SendSideRequest(bool accepts) {
    // The question goes away before the answer is sent, so it can't be answered a second time
    // while the request is under way.
    _requestAnim.Stop();
    SideShow->Hide();
    NetManager::SendTeenPatti(cs_game_tp_request_type::side_result, cs_com_bool{.b = accepts}, Awaited());
}

void UITeenPattiSidePanel::OnSideShowResult(const cs_game_tp_side_result& result) {
    _hideSideLable.Stop();
    _requestAnim.Stop();
    SideShow->Hide();
    if (result.is_agree) {
        WaitObj->Hide();
        // A Hide since the request would have taken Body away, so it is shown again for the
        // comparison.
        Body->Show();
        return Result->PlayResultAnim(result);
    }
    // Only the text changes. WaitObj is already up for those who were waiting, while for the one
    // who was asked the request left it hidden.
    if (const auto* asked = PlayerOf(result.acceptor.player_id))
        WaitLabel->SetText(Naming("no_receive_side_show", *asked));
    _hideSideLable =
        After(this, GlobalInt(E_g_global_var::tp_side_card_initiator_wait_time), [this] { Hide(); });
}

void UITeenPattiSidePanel::Hide() {
    _requestAnim.Stop();
    _hideSideLable.Stop();
    Result->Stop();
    for (const Ref<Node>& part : {SideShow, WaitObj, Body}) part->Hide();
}

}  // namespace cardhall
