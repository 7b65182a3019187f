#pragma once

#include "games/wheel/widgets.h"

namespace cardhall {

// One worked example of the rules: a stake, a result, and what it pays.
class UIDwcpHelpItem : public Component {
public:
    void Init(const c_dwcp_help& data);

private:
    Ref<Text> title = Bind("title");
    std::array<Ref<Text>, 4> contents{Bind("content1"), Bind("content2"), Bind("content3"), Bind("content4")};
    Ref<ClassPicture> bet = Bind("bet"), result = Bind("result");
};

// The examples, made when the rules are first shown.
class UIDwcpHelp : public Component {
private:
    void OnCreate() override;

    Ref<UIDwcpHelpItem> item = Bind("item");
};

}  // namespace cardhall
