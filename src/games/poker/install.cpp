/*
 * Ties the Poker component classes to the names they are registered under, then adds the
 * PokerManager to the given node, which the panel and the animations share as the model of the
 * room.
 */
#include "games/poker/install.h"

#include "games/poker/ui_poker_panel.h"

namespace cardhall {

void InstallPoker(Node& managers) {
    Scripts::Register<CommunityCards>("CommunityCards");
    Scripts::Register<PokerAnimation>("PokerAnimation");
    Scripts::Register<PokerButton>("PokerButton");
    Scripts::Register<UIPokerJoinTable>("UIPokerJoinTable");
    Scripts::Register<UIPokerPanel>("UIPokerPanel");
    Scripts::Register<UIPokerPlayer>("UIPokerPlayer");
    Scripts::Register<UIPokerRuse>("UIPokerRuse");
    Scripts::Register<UIPokerWinRate>("UIPokerWinRate");
    managers.Add<PokerManager>();
}

}  // namespace cardhall
