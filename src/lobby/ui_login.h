#pragma once

#include "engine/engine.h"

namespace cardhall {

// Where a player without a stored login chooses how to log in. The login manager closes it.
class UILogin : public Component {
private:
    void OnCreate() override;
    void onClickTest();

    Ref<Node> TouristBtn = Bind("TouristBtn");
    Ref<Node> FacebookBtn = Bind("FacebookBtn");
    Ref<Text> FacebookLoginTip = Bind("FacebookLoginTip");
    Ref<Node> TestObj = Bind("TestObj");
    Ref<Node> TestBtn = Bind("TestBtn");
    Ref<InputField> InputText = Bind("InputText");
};

}  // namespace cardhall
