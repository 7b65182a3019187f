#pragma once

#include "engine/component.h"

namespace cardhall {

// Toasts: short lines that rise from the middle of the screen and fade, each on its own.
class UIErrorTip : public Component {
public:
    void ShowErrorText(const std::string& content, Color colour);

private:
    Ref<Node> item = Bind("item");
    int _count = 0;
};

}  // namespace cardhall
