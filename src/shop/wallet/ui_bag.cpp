/*
 * Shows the items of the local player's state in a grid, with details of the selected one. A push
 * about items leads to Rebuild, which takes a new sorted copy into _items, settles the selection
 * and refreshes the grid, whose slots are filled by FillSlot. RemoveExpired drops expired items
 * from the shared state, and its notification brings the panel back to Rebuild. The selection is
 * followed by guid, since the items are replaced each time.
 */
#include "shop/wallet/ui_bag.h"

#include "core/event_manager.h"
#include "net/local_player.h"
#include "net/server_timer.h"
#include "shop/formats.h"
#include "shop/reward_icons.h"
#include "shop/rewards/ui_scratch_card.h"
#include "shop/screens.h"
#include "shop/wallet/rules.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

bool HasExpired(const cs_pt_item& item) {
    const g_item* row = Tables().ItemTable.GetItem(item.item_id);
    // A limit_time of 0 means no expiry, and an item without a row is not treated as expired.
    return row && row->limit_time != 0 && ServerTimer(item.timer).isTimeout();
}

// Empty slots complete the last row, and fill the view.
size_t SlotsFor(size_t items, Vec2 view, Vec2 slot) {
    // A view of 500 by 400 with slots of 100 by 100 has 5 slots to the row and 4 rows in view, so
    // 7 items get 20 slots, while 23 items need a fifth row and get 25. The minimum of 1 keeps the
    // division below from dividing by zero.
    const auto perRow = static_cast<size_t>(std::max(1.f, std::nearbyint(view.x / slot.x)));
    const auto rowsInView = static_cast<size_t>(view.y / slot.y);
    return std::max(rowsInView, (items + perRow - 1) / perRow) * perRow;
}

void GoShop(E_g_shop_type tab) {
    OpenShop(tab);
    UIManager::Instance().ClosePanel(UIManager::UIBag);
}

}  // namespace

void UIBagItem::Init(const cs_pt_item& item, Callback<> choose) {
    // MarkSelection finds the slot by this name.
    node().SetName(std::to_string(item.guid));
    Filled->Show();
    Icon->SetSprite(shop::ItemIcon(item.item_id));
    Count->SetText(std::to_string(item.item_num));
    OnClick(Filled, std::move(choose));
}

void UIBagItem::ShowEmpty() {
    // Gives up the guid as a name, so that MarkSelection no longer takes this slot for the item it
    // held.
    node().SetName("Slot");
    Filled->Hide();
}

void UIBag::OnCreate() {
    using enum SCEvent;
    // Done before the subscriptions, so that opening builds the list once and not again for each
    // removal.
    RemoveExpired();
    Rebuild();
    for (const SCEvent event :
         {cs_pt_push_type_item_add, cs_pt_push_type_item_update, cs_pt_push_type_item_delete})
        EventManager::Subscribe(event, this, &UIBag::Rebuild);

    OnClick(UseBtn, this, &UIBag::Use);
    OnClick(Bind("GoShopBtn"), [] { GoShop(E_g_shop_type::item); });
    shop::BindReturn(Bind("ReturnBtn"), UIManager::UIBag);
}

void UIBag::OnFrame() {
    if (_chekTime < Clock::Real()) RemoveExpired();
}

void UIBag::RemoveExpired() {
    _chekTime = Clock::Real() + CHECKTIME;
    // The loop runs over a copy, because erasing from the live list would invalidate its
    // iterators. The item handed to Notify also stays valid that way.
    for (const cs_pt_item& item : std::vector(Me().Ps.items)) {
        if (!HasExpired(item)) continue;
        std::erase_if(Me().Ps.items, [&](const cs_pt_item& held) { return held.guid == item.guid; });
        EventManager::Notify(SCEvent::cs_pt_push_type_item_delete, item);
    }
}

void UIBag::Rebuild() {
    const bool wasEmpty = _items.empty();
    _items = shop::BagContents(Tables(), Me().Ps);
    Empty->SetActive(_items.empty());
    Bags->SetActive(!_items.empty());
    Detail->SetActive(!_items.empty());
    if (_items.empty()) {
        _selectItem.reset();
        return Parent->Clear();
    }

    const auto selected =
        _selectItem ? std::ranges::find(_items, _selectItem->guid, &cs_pt_item::guid) : _items.end();
    // The selected item is taken afresh from the new list, so that its count is current; if it is
    // gone, the first item takes its place.
    _selectItem = selected != _items.end() ? *selected : _items.front();
    ShowDetail();

    const size_t slots = SlotsFor(_items.size(), Parent->node().Size(), Item->node().Size());
    // The grid already has its cell and its filler, and the filler reads _items when it is called,
    // so the new number of slots is enough. After an empty bag both have to be given again.
    if (!wasEmpty) return Parent->Init(slots);
    Parent->Init(slots, Item,
                 [this](int index, UIBagItem& slot) { FillSlot(static_cast<size_t>(index), slot); });
}

void UIBag::FillSlot(size_t index, UIBagItem& slot) {
    if (index >= _items.size()) return slot.ShowEmpty();
    const cs_pt_item& item = _items[index];
    // The click keeps its own copy of the item, as Rebuild replaces _items.
    slot.Init(item, {this, [this, item] { Select(item); }});
    slot.SetChosen(_selectItem && item.guid == _selectItem->guid);
}

void UIBag::Select(const cs_pt_item& item) {
    // The old mark has to go first, since MarkSelection works on whatever _selectItem holds.
    MarkSelection(false);
    _selectItem = item;
    MarkSelection(true);
    ShowDetail();
}

void UIBag::MarkSelection(bool chosen) {
    if (!_selectItem) return;
    // If no slot bears the guid at the moment, nothing is marked here; FillSlot sets the mark when
    // the item's slot is filled.
    if (const Node* slot = ItemParent->FindChild(std::to_string(_selectItem->guid)))
        slot->Get<UIBagItem>()->SetChosen(chosen);
}

void UIBag::ShowDetail() {
    if (!_selectItem) return;
    const g_item* found = Tables().ItemTable.GetItem(_selectItem->item_id);
    if (!found) return;
    const g_item& row = *found;
    Icon->SetSprite(shop::RewardIcon(row.icon));
    Name->SetText(LocalText(row.name));
    Desc->SetText(LocalText(row.desc, row.reward_res_max_num));
    Count->SetText(LocalText("item_count") + std::to_string(_selectItem->item_num));
    DetailTime->SetText(row.limit_time != 0 ? shop::ShortDateTime(ServerTimer(_selectItem->timer).locTime())
                                            : LocalText("no_limit_time"));
    UseBtn->SetActive(shop::CanUse(row, Me().Ps));
}

void UIBag::Use() {
    if (!_selectItem) return;
    // CanUse shows the button for the recharge card and the three gua_gua kinds, so whatever is
    // not the former goes to the scratch card.
    if (Tables().ItemTable.GetItemType(_selectItem->item_id) == E_g_item_type::rummy_card)
        return GoShop(E_g_shop_type::mobile);
    OpenScratchCard(static_cast<uint8_t>(_selectItem->item_id), _selectItem);
    UIManager::Instance().ClosePanel(UIManager::UIBag);
}

}  // namespace cardhall
