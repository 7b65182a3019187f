/*
 * Checks a name against the list of panels, then against the layouts that can be loaded.
 */
#include "ui/panel_names.h"

#include <algorithm>

#include "core/resource_manager.h"

namespace cardhall {

bool PanelNames::IsKnownPanel(std::string_view name) {
    static constexpr std::string_view kAll[] = {
        UILogin,          UIInitPlayerInfo, UIShop,        UIMain,        UIActivity,  UIBag,
        UIMail,           UIDwcpPanel,      UISafe,        UISetting,     UITask,      UISignin,
        UIPopupNotice,    UIPlayerInfo,     UIShare,       UIScratchCard, UIHelp,      UIFriendPanel,
        UILottery,        UIEmojiPanel,     UIChat,        UIWithdraw,    UITeenPatti, UIRummyPanel,
        UIRummyDesk,      UIRummyTips,      UIRummyReslut, UIAbPanel,     UIAbTips,    UIPokerPanel,
        UIComonChangeDesk};
    // The list is searched first, so a name that is not on it never reaches the resource manager.
    // The match is by exact text, case included.
    return std::ranges::find(kAll, name) != std::end(kAll) && ResourceManager::LoadPrefab(name);
}

}  // namespace cardhall
