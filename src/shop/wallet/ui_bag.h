#pragma once

#include "core/callback.h"
#include "engine/engine.h"
#include "protocol/platform.h"
#include "ui/dynamic_grid.h"

namespace cardhall {

// One slot of the bag. While it holds an item it is named after the item's guid.
class UIBagItem : public Component {
public:
    void Init(const cs_pt_item& item, Callback<> choose);
    void ShowEmpty();
    void SetChosen(bool chosen) { Choose->SetActive(chosen); }

private:
    Ref<Node> Filled = Bind("Filled");
    Ref<Image> Icon = Bind("Icon");
    Ref<Text> Count = Bind("Count");
    Ref<Node> Choose = Bind("Choose");
};

// The player's items, with the details of the selected one. While it is open, expired items leave the
// player's state.
class UIBag : public Component {
private:
    static constexpr double CHECKTIME = 5;

    void OnCreate() override;
    void OnFrame() override;
    void RemoveExpired();
    void Rebuild();
    void FillSlot(size_t index, UIBagItem& slot);
    void Select(const cs_pt_item& item);
    void MarkSelection(bool chosen);
    void ShowDetail();
    void Use();

    Ref<Node> Bags = Bind("Bags");
    Ref<UIDynamicGrid> Parent = Bind("Parent");
    Ref<Node> ItemParent = Bind("Parent/Content");
    Ref<UIBagItem> Item = Bind("Item");
    Ref<Node> Empty = Bind("Empty");
    Ref<Node> Detail = Bind("Detail");
    Ref<Image> Icon = Bind("Detail/Icon");
    Ref<Text> Name = Bind("Detail/Name");
    Ref<Text> Desc = Bind("Detail/Desc");
    Ref<Text> Count = Bind("Detail/Count");
    Ref<Text> DetailTime = Bind("DetailTime");
    Ref<Node> UseBtn = Bind("UseBtn");

    std::vector<cs_pt_item> _items;
    std::optional<cs_pt_item> _selectItem;
    // The real time of the next expiry check.
    double _chekTime = 0;
};

}  // namespace cardhall
