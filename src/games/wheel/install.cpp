/*
 * Makes the wheel's component classes available under string names, then adds its two managers to
 * the given node.
 */
#include "games/wheel/install.h"

#include "games/wheel/dwcp_manager.h"
#include "games/wheel/small_game_manager.h"
#include "games/wheel/ui_dwcp_help.h"
#include "games/wheel/ui_dwcp_panel.h"
#include "games/wheel/ui_dwcp_record.h"

namespace cardhall {

void InstallWheel(Node& managers) {
    // Each key is a plain string that the compiler doesn't tie to the class, so renaming a class
    // leaves its key unchanged.
    Scripts::Register<ClassPicture>("ClassPicture");
    Scripts::Register<UIDwcpErrorTip>("UIDwcpErrorTip");
    Scripts::Register<UIDwcpHelp>("UIDwcpHelp");
    Scripts::Register<UIDwcpHelpItem>("UIDwcpHelpItem");
    Scripts::Register<UIDwcpItem>("UIDwcpItem");
    Scripts::Register<UIDwcpPanel>("UIDwcpPanel");
    Scripts::Register<UIDwcpRecord>("UIDwcpRecord");
    Scripts::Register<UIDwcpResultAndHelp>("UIDwcpResultAndHelp");
    Scripts::Register<UIMiddleItem>("UIMiddleItem");
    Scripts::Register<UIRecordItem>("UIRecordItem");
    Scripts::Register<UIWinItem>("UIWinItem");
    managers.Add<DwcpManager>();
    managers.Add<SmallGameManager>();
}

}  // namespace cardhall
