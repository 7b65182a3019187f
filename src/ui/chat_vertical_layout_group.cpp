/*
 * Makes rows on demand from one template node and keeps them by index, so a row is built once and
 * then reused. Init must come first, since GetObj copies the template it stores.
 */
#include "ui/chat_vertical_layout_group.h"

#include "core/scene_util.h"

namespace cardhall {

void ChatVerticalLayoutGroup::Init(int total, const Ref<Node>& item) {
    _item = item;
    for (int index = 0; index < total; ++index) GetObj(index)->Show();
}

Ref<Node> ChatVerticalLayoutGroup::GetObj(int index) {
    Ref<Node>& row = _dic[index];
    if (!row) row = Util::AddChild(_scrollView->Content(), _item);
    return row;
}

// The row stays in _dic, so a later GetObj returns this same node, still hidden until the caller
// shows it.
void ChatVerticalLayoutGroup::Remove(int index) {
    const auto row = _dic.find(index);
    if (row == _dic.end() || !row->second) return;
    row->second->SetName("cacheObj");
    row->second->Hide();
}

}  // namespace cardhall
