#pragma once

#include <map>

#include "engine/component.h"
#include "engine/controls/scroll_view.h"

namespace cardhall {

// Keeps numbered copies of a row in a scroll view's content, and leaves placing them to the content.
class ChatVerticalLayoutGroup : public Component {
public:
    // Shows the rows from 0 to total - 1.
    void Init(int total, const Ref<Node>& item);
    // The row of that index, made when it is first asked for.
    Ref<Node> GetObj(int index);
    // Parks the row out of sight.
    void Remove(int index);

    static Vec2 GetItemSize(const Node& row) { return row.Size(); }
    static Vec2 GetItemPos(const Node& row) { return row.Position(); }

private:
    Ref<ScrollView> _scrollView = Bind();
    Ref<Node> _item;
    std::map<int, Ref<Node>> _dic;
};

}  // namespace cardhall
