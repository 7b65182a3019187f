#pragma once

#include "engine/engine.h"
#include "lobby/profile_parts.h"

namespace cardhall {

// A form that sets a new player's name, gender and avatar in one step, proposing those of the social
// account if there is one. Nothing leads to it: it is opened by name.
class UIInitPlayerInfoPlanel : public Component {
private:
    void OnCreate() override;

    Routine InitName();
    void ChooseIcon(uint8_t id);
    void OnClickChangeIcon();
    void OnClickGo();
    void OnReply(const cs_com_error& result);

    Ref<Picture> RawIcon = Bind("RawIcon");
    Ref<Toggle> BoyToggle = Bind("BoyToggle"), GrilToggle = Bind("GrilToggle");
    Ref<InputField> InputFiled = Bind("InputFiled");
    Ref<Node> PlayerIcon = Bind("PlayerIcon");

    uint8_t _selectId = kSocialIcon;
    cs_com_gender_type _selectGender = cs_com_gender_type::boy;
    // The social account's name, which stands in for an empty field.
    std::string _userName;
};

}  // namespace cardhall
