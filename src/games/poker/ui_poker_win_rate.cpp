/*
 * Requests the card figures from the server and, once they arrive, hands them to the panel
 * together with the table's hand types.
 */
#include "games/poker/ui_poker_win_rate.h"

#include "net/net_manager.h"
#include "tables/table_manager.h"

namespace cardhall {

void UIPokerWinRate::RefrushData() {
    NetManager::SendPoker(cs_poker_request_type::get_card_info, Awaited(this, &UIPokerWinRate::OnCardInfo));
}

void UIPokerWinRate::OnCardInfo(const cs_poker_card_info_list& figures) {
    RefrushPanel(Tables().PokerCardTypeTable.GetAllCardType(), figures.list);
}

}  // namespace cardhall
