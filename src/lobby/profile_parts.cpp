/*
 * Supplies the pieces that profile forms share: showing an avatar by id, filling a dialog with
 * avatars to choose from, and following the gender toggles. Results go to the caller's callback or
 * into its variable, so nothing is kept here.
 */
#include "lobby/profile_parts.h"

#include "core/game_define.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "tables/table_manager.h"
#include "ui/player_icon.h"
#include "ui/ui_manager.h"

namespace cardhall {

void ShowAvatar(const Ref<Picture>& picture, uint8_t id) {
    if (id == kSocialIcon) {
        Util::LoadFaceIcon(picture, Util::FbIconUrl());
    } else {
        Util::SetPlayerIcon(picture, {.icon = id});
    }
}

void FillAvatarChoices(Node& dialog, uint8_t current, Callback<uint8_t> onChoose) {
    std::vector<uint8_t> ids;
    if (Util::IsFacebookLogin()) ids.push_back(kSocialIcon);
    for (const c_icon* row : Tables().IconTable.GetAllIcon()) ids.push_back(row->id);

    const Ref<Node> parent = dialog.Require("Parent");
    const Ref<Toggle> item = dialog.Require<Toggle>("Item");
    // Earlier choices are cleared first, so the same dialog can be filled again each time it
    // opens.
    Util::ClearChilds(parent);
    for (const uint8_t id : ids) {
        const Ref<Toggle> choice = Util::AddShownChild(parent, item);
        choice->SetName(fmt::format("Icon{}", id));
        choice->SetOn(id == current);
        ShowAvatar(choice->Require<Picture>("Image/Background"), id);
        choice->Clicked.Connect(choice, [onChoose, id] {
            SoundManager::Instance().PlayClick();
            onChoose(id);
        });
    }
}

// `chosen` is held by reference and written at later clicks, so it must outlive the connections to
// the toggles.
void FollowGenderChoice(Owner owner, Toggle& boy, Toggle& girl, cs_com_gender_type& chosen) {
    const auto follow = [&](Toggle& toggle, cs_com_gender_type gender) {
        toggle.Changed.Connect(owner, [&chosen, gender](bool on) {
            // A toggle also reports going off; without this check that would select the gender
            // just left.
            if (!on) return;
            SoundManager::Instance().PlayClick();
            chosen = gender;
        });
    };
    follow(boy, cs_com_gender_type::boy);
    follow(girl, cs_com_gender_type::gril);
}

void ShowNameError(cs_com_error_type result, const Ref<InputField>& field) {
    // Passed to the tips as their callback, so the refused name stays in the field until then.
    const Callback<> clear(field, [field] { field->SetText(""); });
    if (result == cs_com_error_type::repeat_name)
        UIManager::Instance().ShowTip("change_name_error_repeat", clear);
    if (result == cs_com_error_type::invalid_name)
        UIManager::Instance().ShowTip("change_name_error_invalid", clear);
}

}  // namespace cardhall
