/*
 * Works out what a bet costs, which moves are open, who is still in the round and how a hand is
 * announced. Nothing here keeps state: results follow from the arguments alone.
 */
#include "games/teenpatti/rules.h"

#include <algorithm>

#include "tables/keys.h"

namespace cardhall::teenpatti {

uint64_t Stake(cs_game_tp_card_state cards, LastBet last, uint32_t maxBet) {
    // Widened to 64 bits so that doubling a large bet cannot overflow before the cap is applied.
    const uint64_t amount = last.amount;
    uint64_t stake = 0;
    // After a blind 100 a seen player pays 200 and a blind one 100; after a seen 100 they pay 100
    // and 50. In any other card state the stake stays 0.
    if (cards == cs_game_tp_card_state::look) stake = last.wasSeen ? amount : amount * 2;
    if (cards == cs_game_tp_card_state::no_look) stake = last.wasSeen ? amount / 2 : amount;
    return std::min<uint64_t>(stake, maxBet);
}

Moves AllowedMoves(const Turn& turn) {
    // A raise needs twice the stake within both limits: with a stake of 100, a maxBet of 150 and
    // 1000 gold, chaal is open but raise is not. Show and sideShow exclude each other through the
    // player count.
    const bool canPay = turn.gold >= turn.stake;
    return {.pack = true,
            .chaal = canPay,
            .raise = turn.stake * 2 <= std::min<uint64_t>(turn.maxBet, turn.gold),
            .show = canPay && turn.activePlayers == 2,
            .sideShow = canPay && turn.activePlayers > 2 && turn.canSide};
}

bool IsActive(const cs_game_tp_room_player& player) {
    return player.card_state != cs_game_tp_card_state::give_up && !player.is_wait;
}

bool IsSpecial(uint8_t handType) {
    return handType != E_g_tp_card_type::pair && handType != E_g_tp_card_type::normal;
}

std::string_view HandVoice(uint8_t handType) {
    switch (E_g_tp_card_type{handType}) {
        case E_g_tp_card_type::trail_or_set: return "Trailorset";
        case E_g_tp_card_type::pure_sequence: return "puresequence";
        case E_g_tp_card_type::sequence: return "sequence";
        case E_g_tp_card_type::color: return "color";
        case E_g_tp_card_type::pair: return "pair";
        case E_g_tp_card_type::normal: return "highcard";
    }
    return {};
}

}  // namespace cardhall::teenpatti
