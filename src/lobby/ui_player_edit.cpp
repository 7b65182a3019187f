/*
 * Runs the two sub-panels that change the avatar, and the name and gender. Each starts from the
 * player's current data when it is enabled, collects a choice in its own field and sends it on the
 * way out. Nothing here writes to Me().
 */
#include "lobby/ui_player_edit.h"

#include "core/game_define.h"
#include "lobby/profile_parts.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIPlayerIcon::OnCreate() {
    OnClick(Bind("CloseBtn"), this, &UIPlayerIcon::OnClickClose);
}

void UIPlayerIcon::OnEnable() {
    const cs_com_player_info& player = Me().Ps.player_info;
    // Forgets the choice of the last opening. While this stays 0, closing sends nothing.
    _selectId = 0;
    FillAvatarChoices(node(), player.fb_icon.empty() ? player.icon : kSocialIcon,
                      {this, [this](uint8_t id) { _selectId = id; }});
}

void UIPlayerIcon::OnClickClose() {
    if (_selectId != 0) {
        // The social picture goes out as an address in fb_id, any other avatar as a number in id.
        const auto icon = _selectId == kSocialIcon ? cs_pt_change_icon{.fb_id = Util::FbIconUrl()}
                                                   : cs_pt_change_icon{.id = _selectId};
        NetManager::SendPlatform(cs_pt_request_type::change_icon, icon, Awaited());
    }
    node().Hide();
}

void UIPlayerName::OnCreate() {
    FollowGenderChoice(this, *Boy, *Gril, _selectGender);
    OnClick(Bind("OkBtn"), this, &UIPlayerName::OnClickOk);
    OnClick(Bind("CancelBtn"), this, &UIPlayerName::OnClickCancel);
}

void UIPlayerName::OnEnable() {
    const bool boy = Me().Ps.player_info.gender_type == ToByte(cs_com_gender_type::boy);
    (boy ? Boy : Gril)->SetOn(true);
}

void UIPlayerName::OnClickOk() {
    const uint8_t gender = ToByte(_selectGender);
    // A boy who presses OK with Boy still chosen sends no gender, and neither does a panel where
    // none was chosen.
    if (gender != 0 && gender != Me().Ps.player_info.gender_type) {
        NetManager::SendPlatform(cs_pt_request_type::change_gender, cs_com_uint8{.value = gender}, Awaited());
    }
    // Read before OnClickCancel empties the field. An empty name counts as no change.
    if (const std::string name = InputField->GetText(); !name.empty()) {
        const auto onReply = [this](const cs_com_error& result) { ShowNameError(result.type, InputField); };
        NetManager::SendPlatform(cs_pt_request_type::change_name, cs_com_string{.value = name},
                                 Awaited(this, onReply));
    }
    OnClickCancel();
}

// OnClickOk ends here too, so neither way out leaves a typed name or a chosen gender for the next
// opening.
void UIPlayerName::OnClickCancel() {
    InputField->SetText("");
    _selectGender = cs_com_gender_type::unkown;
    node().Hide();
}

}  // namespace cardhall
