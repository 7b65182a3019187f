/*
 * Makes Rummy's component classes known to the script registry, under names equal to the class
 * names, and then adds RummyManager to the managers node. RummyCard has no entry of its own: it is
 * the base of UIRummyCard.
 */
#include "games/rummy/install.h"

#include "games/rummy/panel.h"
#include "games/rummy/popups.h"
#include "games/rummy/result.h"

namespace cardhall {

void InstallRummy(Node& managers) {
    Scripts::Register<CardGroupType>("CardGroupType");
    Scripts::Register<RummyCardPile>("RummyCardPile");
    Scripts::Register<RummyMessage>("RummyMessage");
    Scripts::Register<RummyReslutItem>("RummyReslutItem");
    Scripts::Register<UIRummyCard>("UIRummyCard");
    Scripts::Register<UIRummyDesk>("UIRummyDesk");
    Scripts::Register<UIRummyPanel>("UIRummyPanel");
    Scripts::Register<UIRummyPlayer>("UIRummyPlayer");
    Scripts::Register<UIRummyResult>("UIRummyResult");
    Scripts::Register<UIRummyTips>("UIRummyTips");
    managers.Add<RummyManager>();
}

}  // namespace cardhall
