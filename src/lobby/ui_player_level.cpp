/*
 * Lists the player levels in a grid and marks the player's own. The list is set up again whenever
 * the panel is enabled, so a level gained since the last opening is marked correctly.
 */
#include "lobby/ui_player_level.h"

#include "lobby/ui_player_info.h"
#include "net/local_player.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void PlayerLevelItem::Init(const g_player_level& row, int currentLevel) {
    Back->SetActive(row.level == currentLevel);
    Level->SetText(std::to_string(row.level));
    Exp->SetText(std::to_string(row.need_exp));
    Reward->SetText(LocalText(row.desc));
}

void UIPlayerLevel::OnCreate() {
    OnClick(Bind("CloseBtn"), this, &UIPlayerLevel::OnClickClose);
}

void UIPlayerLevel::OnEnable() {
    const auto rows = Tables().PlayerLevelTable.GetAllPlayerLevel();
    // The rows are captured by value, because the grid may fill a cell after OnEnable has
    // returned.
    Grid->Init(rows.size(), Item, [rows](int index, PlayerLevelItem& cell) {
        cell.Init(*rows[index], Me().Ps.player_info.level);
    });
}

void UIPlayerLevel::OnClickClose() {
    node().Hide();
    // Null when the profile is not open, and then there is no title to restore.
    if (auto* profile = UIManager::Instance().GetPanel<UIPlayerInfo>(UIManager::UIPlayerInfo))
        profile->ShowTitle();
}

}  // namespace cardhall
