/*
 * Registers the boot screen's scripts, adds GameManager and only then lays out the screen, because
 * BootStrap calls that manager when it starts.
 */
#include "app/install.h"

#include "app/boot_strap.h"
#include "app/game_manager.h"
#include "core/scene_util.h"
#include "engine/layout.h"
#include "ui/ui_manager.h"

namespace cardhall {

void InstallApp(Node& managers) {
    Scripts::Register<BootStrap>("BootStrap");
    Scripts::Register<ButtonLanguage>("ButtonLanguage");
    managers.Add<GameManager>();
    Util::AddLayout(UIManager::Instance().BootScreen(), "BootScreen");
}

}  // namespace cardhall
