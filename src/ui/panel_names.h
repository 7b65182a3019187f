/*
 * Gives the code one constant per panel name, so that the same string serves wherever a panel is
 * named. The constants are plain C strings: == between two of them compares addresses, so text has
 * to be compared through std::string_view, as IsKnownPanel does. A constant added here must also
 * go into that method's list, or the name is refused there.
 */
#pragma once

#include <string_view>

namespace cardhall {

// The name of each panel: of its layout, and of its node while it is open.
struct PanelNames {
    static constexpr const char* UILogin = "UILogin";
    // The value is spelled differently from the constant, and it is the value that a name from
    // outside has to match.
    static constexpr const char* UIInitPlayerInfo = "UIInitPlayerInfoPlanel";
    static constexpr const char* UIShop = "UIShop";
    static constexpr const char* UIMain = "UIMain";
    static constexpr const char* UIActivity = "UIActivity";
    static constexpr const char* UIBag = "UIBag";
    static constexpr const char* UIMail = "UIMail";
    static constexpr const char* UIDwcpPanel = "UIDwcpPanel";
    static constexpr const char* UISafe = "UISafe";
    static constexpr const char* UISetting = "UISetting";
    static constexpr const char* UITask = "UITask";
    static constexpr const char* UISignin = "UISignin";
    static constexpr const char* UIPopupNotice = "UIPopupNotice";
    static constexpr const char* UIPlayerInfo = "UIPlayerInfo";
    static constexpr const char* UIShare = "UIShare";
    static constexpr const char* UIScratchCard = "UIScratchCard";
    static constexpr const char* UIHelp = "UIHelp";
    static constexpr const char* UIFriendPanel = "UIFriendPanel";
    static constexpr const char* UILottery = "UILottery";
    static constexpr const char* UIEmojiPanel = "UIEmojiPanel";
    static constexpr const char* UIChat = "UIChat";
    // Here too the value differs: IsKnownPanel refuses the text "UIWithdraw", as its list holds
    // "UIWithdrawal".
    static constexpr const char* UIWithdraw = "UIWithdrawal";
    // The value has a Panel ending that the constant lacks.
    static constexpr const char* UITeenPatti = "UITeenPattiPanel";
    static constexpr const char* UIRummyPanel = "UIRummyPanel";
    static constexpr const char* UIRummyDesk = "UIRummyDesk";
    static constexpr const char* UIRummyTips = "UIRummyTips";
    static constexpr const char* UIRummyReslut = "UIRummyReslut";
    static constexpr const char* UIAbPanel = "UIAbPanel";
    static constexpr const char* UIAbTips = "UIAbTips";
    static constexpr const char* UIPokerPanel = "UIPokerPanel";
    static constexpr const char* UIComonChangeDesk = "UIComonChangeDesk";

    // For a name that comes from outside: whether it is one of these, and has a layout.
    static bool IsKnownPanel(std::string_view name);
};

}  // namespace cardhall
