#pragma once

#include "engine/engine.h"
#include "protocol/common.h"

namespace cardhall {

// Shows the server's popup notices one after another. Each is a text, or a picture that may lead to a panel.
class UIPopupNotice : public Component {
private:
    void OnCreate() override;

    void ShowNotice();
    void PlayShow(const cs_com_popup_notice& notice);
    void PlayHide(std::function<void()> then);
    void Jump(const std::string& target);

    Ref<Node> Body = Bind("Body");
    Ref<Node> CloseBtn = Bind("CloseBtn");
    Ref<Node> TextTip = Bind("TextTip"), ImageTip = Bind("ImageTip");
    Ref<Text> Title = Bind("Title"), Content = Bind("Content");
    Ref<Picture> Image = Bind("ImageTip/Image");

    Task _fold;
};

}  // namespace cardhall
