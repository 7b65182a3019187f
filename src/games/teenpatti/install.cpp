/*
 * Makes the game known to the rest of the program: its components are registered under string
 * names, and a TeenPattiManager is added to the node that the caller passes in.
 */
#include "games/teenpatti/install.h"

#include "games/teenpatti/ui_friend_panel.h"
#include "games/teenpatti/ui_teen_patti_panel.h"

namespace cardhall {

void InstallTeenPatti(Node& managers) {
    // Each string repeats its class name exactly. When a class is renamed, its string has to be
    // looked at as well, since the compiler does not compare the two.
    Scripts::Register<BetNumAnim>("BetNumAnim");
    Scripts::Register<UIFriendPanel>("UIFriendPanel");
    Scripts::Register<UITeenPattiAnim>("UITeenPattiAnim");
    Scripts::Register<UITeenPattiChangeDesk>("UITeenPattiChangeDesk");
    Scripts::Register<UITeenPattiEmpty>("UITeenPattiEmpty");
    Scripts::Register<UITeenPattiLookCard>("UITeenPattiLookCard");
    Scripts::Register<UITeenPattiPanel>("UITeenPattiPanel");
    Scripts::Register<UITeenPattiPlayer>("UITeenPattiPlayer");
    Scripts::Register<UITeenPattiSidePanel>("UITeenPattiSidePanel");
    Scripts::Register<UITeenPattiWinRate>("UITeenPattiWinRate");
    Scripts::Register<VersusHalf>("VersusHalf");
    Scripts::Register<VersusView>("VersusView");
    managers.Add<TeenPattiManager>();
}

}  // namespace cardhall
