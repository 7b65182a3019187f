#pragma once

#include "engine/engine.h"

namespace cardhall {

// Where a player without a stored login chooses how to log in. The login manager closes it.
class UILogin : public Component {
public:
    // A drag handler for trying out a placement: the element follows the pointer, and logs where it is.
    static void OnDrag(Node& element, const GestureEvent& event);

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
