#pragma once

#include <optional>

#include "protocol/frame.h"
#include "tables/keys.h"

namespace cardhall {

// The requests that every card game has, each under its own codes.
struct TableRequests {
    FrameCodes join, leave, change, chat, emoji;
};

// None for the wheel and the lobby.
std::optional<TableRequests> RequestsOf(E_g_game_type game);

}  // namespace cardhall
