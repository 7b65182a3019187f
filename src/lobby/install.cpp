/*
 * Connects the lobby to the rest of the program in one call. It registers the component types
 * under their script names, then adds the platform manager and the ad manager to the given node.
 */
#include "lobby/install.h"

#include "lobby/google_ad_mob.h"
#include "lobby/platform_manager.h"
#include "lobby/ui_help.h"
#include "lobby/ui_init_player_info.h"
#include "lobby/ui_login.h"
#include "lobby/ui_main.h"
#include "lobby/ui_money.h"
#include "lobby/ui_player_edit.h"
#include "lobby/ui_player_info.h"
#include "lobby/ui_player_level.h"
#include "lobby/ui_popup_notice.h"
#include "lobby/ui_roll_notice.h"
#include "lobby/ui_setting.h"
#include "ui/simulated/ads.h"

namespace cardhall {

void InstallLobby(Node& managers) {
    // The string is separate from the type, so renaming a class doesn't change the name it is
    // registered under.
    Scripts::Register<AutoInitMoney>("AutoInitMoney");
    Scripts::Register<AutoInitNotice>("AutoInitNotice");
    Scripts::Register<PlayerInfoBattleItem>("PlayerInfoBattleItem");
    Scripts::Register<PlayerLevelItem>("PlayerLevelItem");
    Scripts::Register<UIHelp>("UIHelp");
    Scripts::Register<UIInitPlayerInfoPlanel>("UIInitPlayerInfoPlanel");
    Scripts::Register<UILogin>("UILogin");
    Scripts::Register<UIMain>("UIMain");
    Scripts::Register<UIMainItem>("UIMainItem");
    Scripts::Register<UIMoney>("UIMoney");
    Scripts::Register<UIPlayerIcon>("UIPlayerIcon");
    Scripts::Register<UIPlayerInfo>("UIPlayerInfo");
    Scripts::Register<UIPlayerLevel>("UIPlayerLevel");
    Scripts::Register<UIPlayerName>("UIPlayerName");
    Scripts::Register<UIPopupNotice>("UIPopupNotice");
    Scripts::Register<UIRollNotice>("UIRollNotice");
    Scripts::Register<UIRoomBack>("UIRoomBack");
    Scripts::Register<UISetting>("UISetting");

    // Comes before the ad manager, whose reward routine reads the player's state through Me().
    // PlatformManager::Instance() casts that same object, so the local player has to be a
    // PlatformManager.
    managers.Add<PlatformManager>();
    // The ad manager takes ownership of the SDK object and uses it only through the AdSdk
    // interface, so another implementation can be passed here without changes to the manager.
    managers.Add<GoogleAdMob>(std::make_unique<SimulatedAds>());
}

}  // namespace cardhall
