#pragma once

#include "engine/engine.h"
#include "protocol/common.h"

// The two sub-panels in which the profile is changed.
namespace cardhall {

// The choice of an avatar, which is sent when the sub-panel closes.
class UIPlayerIcon : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickClose();

    // 0 until one is chosen.
    uint8_t _selectId = 0;
};

// A new name and gender. Only what differs is sent.
class UIPlayerName : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnClickOk();
    void OnClickCancel();

    Ref<cardhall::InputField> InputField = Bind("InputField");
    Ref<Toggle> Boy = Bind("Boy"), Gril = Bind("Gril");

    cs_com_gender_type _selectGender = cs_com_gender_type::unkown;
};

}  // namespace cardhall
