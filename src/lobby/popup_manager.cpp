/*
 * Keeps two separate queues for the lobby's greeting: notices, sorted by id and handed out one per
 * call, and names of panels, opened one per call. A notice is returned as a pointer into the
 * stored list, so it must not be used after the next save.
 */
#include "lobby/popup_manager.h"

#include <algorithm>

#include "engine/services.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {

PopupManager& PopupManager::Instance() {
    return PerRun<PopupManager>();
}

void PopupManager::SavePopup(const cs_com_popup_notice_list& data) {
    _popup = data.notices;
    std::ranges::stable_sort(_popup, {}, &cs_com_popup_notice::id);
}

const cs_com_popup_notice* PopupManager::GetPopup() {
    return _index < _popup.size() ? &_popup[_index++] : nullptr;
}

void PopupManager::OpenNext(std::string_view panel) {
    if (const auto queued = std::ranges::find(_openlist, panel); queued != _openlist.end())
        _openlist.erase(queued);
    if (_openlist.empty()) return;

    // Taken off the queue before anything opens, so a call made during the opening finds only the
    // rest.
    const std::string next = std::move(_openlist.front());
    _openlist.pop_front();
    if (next == UIManager::UILottery) {
        OpenBonusPopup();
    } else {
        UIManager::Instance().OpenPanel(next);
    }
}

}  // namespace cardhall
