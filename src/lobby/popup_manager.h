#pragma once

#include <deque>
#include <string>
#include <vector>

#include "protocol/common.h"

namespace cardhall {

// What greets the player at the first lobby visit of a run: the server's notices, and the panels that are
// still to open, one after another.
class PopupManager {
public:
    static PopupManager& Instance();

    // The lobby has asked for the notices in this run.
    bool IsShow = false;

    void SavePopup(const cs_com_popup_notice_list& data);
    // The next notice by id; null when all have been served.
    const cs_com_popup_notice* GetPopup();

    void AddOpenList(std::string panel) { _openlist.push_back(std::move(panel)); }
    void ClearOpenList() { _openlist.clear(); }
    // Opens the head of the queue, after dropping `panel` from it.
    void OpenNext(std::string_view panel = {});

private:
    std::vector<cs_com_popup_notice> _popup;
    size_t _index = 0;
    std::deque<std::string> _openlist;
};

}  // namespace cardhall
