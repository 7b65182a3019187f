#pragma once

#include "core/callback.h"
#include "engine/component.h"
#include "engine/controls/controls.h"

namespace cardhall {

// What a dialog says. Without a `cancel` label it has its OK button alone.
struct Question {
    std::string content;
    std::string ok;
    std::optional<std::string> cancel;
};

// A box with a text and two buttons. There is one of each kind, and every show replaces the one before.
class ChoiceBox : public Component {
public:
    void Ask(const Question& question, Callback<bool> call);

protected:
    struct NodeNames {
        const char *content, *okBtn, *okLabel, *cancelBtn, *cancelLabel;
    };

    explicit ChoiceBox(const NodeNames& names);

private:
    void Answer(bool ok);

    Ref<Text> _content, _okLabel, _cancelLabel;
    Ref<Node> _okBtn, _cancelBtn;
    Callback<bool> _callback;
};

// The message box, for what the whole client has to say.
class UIMessage : public ChoiceBox {
public:
    UIMessage() : ChoiceBox({"_content", "_okBtn", "_okLabel", "_cancelBtn", "_cancelLabel"}) {}
};

// The text tip, for what a screen has to say.
class UITipPanel : public ChoiceBox {
public:
    UITipPanel() : ChoiceBox({"Content", "OkBtn", "OkText", "CancelBtn", "CancelText"}) {}
};

// A tip with a picture, mostly of a reward.
class UITipByImage : public UITipPanel {
public:
    void Ask(const Sprite* picture, const Question& question, Callback<bool> call);

private:
    Ref<Image> _picture = Bind("Sprite");
};

}  // namespace cardhall
