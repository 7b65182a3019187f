/*
 * Maps a game to its own codes for the five requests that the tables have in common, or to nothing
 * if it isn't one of the four card games.
 */
#include "tablegame/table_requests.h"

#include "protocol/andar_bahar.h"
#include "protocol/poker.h"
#include "protocol/rummy.h"
#include "protocol/teen_patti.h"

namespace cardhall {
namespace {

template <class Request>
TableRequests RequestsIn() {
    // The fields are filled by position, so this order must match TableRequests: join, leave,
    // change, chat, emoji.
    return {Request::join, Request::leave, Request::change, Request::chat, Request::send_emoticon};
}

}  // namespace

std::optional<TableRequests> RequestsOf(E_g_game_type game) {
    using enum cs_game_tp_request_type;
    switch (game) {
        case E_g_game_type::teen_patti: return {{join_room, leave_room, change_room, chat, send_emoticon}};
        case E_g_game_type::rummy: return RequestsIn<cs_rummy_request_type>();
        case E_g_game_type::andar_bahar: return RequestsIn<cs_ab_request_type>();
        case E_g_game_type::poker: return RequestsIn<cs_poker_request_type>();
        default: return std::nullopt;
    }
}

}  // namespace cardhall
