#pragma once

#include "games/wheel/widgets.h"
#include "ui/dynamic_grid.h"

namespace cardhall {

// One past round: its number, its winner, and what the player won.
class UIRecordItem : public Component {
public:
    void Init(const cs_dwcp_history_info& data);

private:
    Ref<Text> title = Bind("title"), winNum = Bind("winNum");
    Ref<ClassPicture> Prize = Bind("Prize");
};

// The history window. It asks for the player's past rounds each time it is shown.
class UIDwcpRecord : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void InitList(const cs_dwcp_history_info_list& history);

    Ref<UIDynamicGrid> grid = Bind("grid");
    Ref<UIRecordItem> item = Bind("item");
    Ref<Node> closeBG = Bind("closeBG"), CloseBtn = Bind("CloseBtn"), Empty = Bind("Empty");
};

}  // namespace cardhall
