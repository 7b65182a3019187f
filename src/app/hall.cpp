/*
 * Puts the client together in one constructor: the canvas size and the settings first, then the
 * managers of each folder under a common node. InstallApp needs UIManager, so InstallUi has to run
 * before it.
 */
#include "app/hall.h"

#include "app/install.h"
#include "core/install.h"
#include "games/andarbahar/install.h"
#include "games/poker/install.h"
#include "games/rummy/install.h"
#include "games/teenpatti/install.h"
#include "games/wheel/install.h"
#include "lobby/install.h"
#include "net/install.h"
#include "shop/install.h"
#include "tablegame/install.h"
#include "tables/table_manager.h"
#include "ui/install.h"

namespace cardhall {

Hall::Hall(Platform& platform, const Settings& settings) : _stage(platform) {
    _stage.FitCanvasTo(Vec2(settings.width, settings.height));
    // This stands before the first manager is added, so that one which reads GameDefine on
    // creation finds this run's settings and not the defaults.
    GameDefine::Instance() = settings.game;

    Node& managers = _stage.Root().AddChild("Managers");
    InstallCore(managers);
    managers.Add<TableManager>();
    InstallUi(managers);
    InstallNet(managers);
    InstallTableGame();
    InstallLobby(managers);
    InstallTeenPatti(managers);
    InstallRummy(managers);
    InstallAndarBahar(managers);
    InstallWheel(managers);
    InstallPoker(managers);
    InstallShop(managers);
    InstallApp(managers);
}

}  // namespace cardhall
