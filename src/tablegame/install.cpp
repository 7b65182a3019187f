/*
 * Ties script names to the component classes that serve them, for the layouts that the card tables
 * have in common.
 */
#include "tablegame/install.h"

#include "tablegame/deal_pile.h"
#include "tablegame/peek_overlay.h"
#include "tablegame/pot_chips.h"
#include "tablegame/ready_countdown.h"
#include "tablegame/seat_cards.h"
#include "tablegame/ui_ab_tips.h"
#include "tablegame/ui_change_desk.h"
#include "tablegame/ui_chat.h"
#include "tablegame/ui_emoji_item.h"
#include "tablegame/ui_emoji_panel.h"
#include "tablegame/winner_glow.h"

namespace cardhall {

// The string is the key, and the class is only what it leads to. A class can be renamed freely as
// long as its string stays, but a changed string has to be changed wherever the script is asked
// for by name. A new shared component needs its own line here.
void InstallTableGame() {
    Scripts::Register<Card>("Card");
    Scripts::Register<DealPile>("DealPile");
    Scripts::Register<EmojiAnim>("EmojiAnim");
    Scripts::Register<PeekOverlay>("PeekOverlay");
    Scripts::Register<PotChips>("PotChips");
    Scripts::Register<ReadyCountdown>("ReadyCountdown");
    Scripts::Register<SeatCards>("SeatCards");
    Scripts::Register<UIAbTips>("UIAbTips");
    Scripts::Register<UIChat>("UIChat");
    Scripts::Register<UIChatItem>("UIChatItem");
    Scripts::Register<UICommonChangeDesk>("UICommonChangeDesk");
    Scripts::Register<UICommonChatItem>("UICommonChatItem");
    Scripts::Register<UIEmojiItem>("UIEmojiItem");
    Scripts::Register<UIEmojiPanel>("UIEmojiPanel");
    Scripts::Register<UIFastChatItem>("UIFastChatItem");
    Scripts::Register<WinnerGlow>("WinnerGlow");
}

}  // namespace cardhall
