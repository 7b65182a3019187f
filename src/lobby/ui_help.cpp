/*
 * Ties each tab to its page by name, so that a toggle's change shows the page when it goes on and
 * hides it when it goes off. A new game needs just another pair in the table. Returning opens the
 * lobby and then closes this panel.
 */
#include "lobby/ui_help.h"

#include "engine/controls/toggle.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr std::pair<const char*, const char*> kTabsAndPages[] = {
    {"tpToggle", "tpObj"}, {"rummyToggle", "rummyObj"}, {"pokerToggle", "pokerObj"},
    {"abToggle", "abObj"}, {"dwcpToggle", "dwcpObj"},   {"jeckPotToggle", "jeckpotObj"},
};

}  // namespace

void UIHelp::OnCreate() {
    for (const auto& [tabName, pageName] : kTabsAndPages) {
        const Ref<Toggle> tab = Bind(tabName);
        const Ref<Node> page = Bind(pageName);
        tab->Changed.Connect(this, [page](bool on) { page->SetActive(on); });
    }
    OnClick(Bind("ReturnBtn"), [] {
        UIManager::Instance().OpenPanel(UIManager::UIMain);
        UIManager::Instance().ClosePanel(UIManager::UIHelp);
    });
}

}  // namespace cardhall
