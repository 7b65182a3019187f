/*
 * Makes the Andar Bahar scripts known by name and puts the room's manager on the given node; a new
 * script of the layout needs its own line here.
 */
#include "games/andarbahar/install.h"

#include "games/andarbahar/ui_ab_panel.h"
#include "games/andarbahar/win_particles.h"

namespace cardhall {

void InstallAndarBahar(Node& managers) {
    Scripts::Register<UIAbBetArea>("UIAbBetArea");
    Scripts::Register<UIAbBetButton>("UIAbBetButton");
    Scripts::Register<UIAbBetItem>("UIAbBetItem");
    Scripts::Register<UIAbPanel>("UIAbPanel");
    Scripts::Register<UIAbPlayer>("UIAbPlayer");
    Scripts::Register<WinParticles>("WinParticles");
    managers.Add<AbManager>();
}

}  // namespace cardhall
