#pragma once

#include <functional>
#include <string>

#include "protocol/frame.h"
#include "tables/keys.h"

// The ways into and out of a table, the same for every game.
namespace cardhall {

// What the lobby and the login need to know of a game.
struct GameEntry {
    E_g_game_type type;
    std::string panel;
    // Calls `joined`, if there is one, once the server has seated the player.
    std::function<void(uint8_t room, std::function<void()> joined)> JoinRoom;
};

void RegisterGame(GameEntry game);
// Null for a type that is no game.
const GameEntry* FindGame(E_g_game_type type);

// Sends a game's join request, which is all that a JoinRoom has to do besides remembering the room.
// A refusal leaves a player in the lobby where they are, and takes any other there.
void RequestJoin(FrameCodes join, uint8_t room, std::function<void()> joined);

// Each of these closes every panel and the boot screen first. The lobby comes with its music.
void OpenTable(std::string_view panel);
void ReturnToLobby();

}  // namespace cardhall
