/*
 * Keeps the known games by type and moves the player between the lobby and the tables. The reply
 * to a join request either runs the caller's callback or leads to LeaveTable, and both changes of
 * screen go through ShowOnly, which clears the old screen before it opens the new panel.
 */
#include "net/games.h"

#include <map>

#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

struct Registry {
    std::map<E_g_game_type, GameEntry> games;
};

void ShowOnly(std::string_view panel) {
    UIManager& ui = UIManager::Instance();
    ui.CloseAll();
    ui.HideBootStartp();
    ui.OpenPanel(panel);
}

void LeaveTable() {
    // A refusal before any screen was open also ends in the lobby, because kBeforeLogin differs
    // from kInLobby.
    if (Me().GameType != kInLobby) ReturnToLobby();
}

}  // namespace

void RegisterGame(GameEntry game) {
    // Registering a type again replaces its entry in place.
    PerRun<Registry>().games.insert_or_assign(game.type, game);
}

const GameEntry* FindGame(E_g_game_type type) {
    const auto& games = PerRun<Registry>().games;
    const auto game = games.find(type);
    return game != games.end() ? &game->second : nullptr;
}

void RequestJoin(FrameCodes join, uint8_t room, std::function<void()> joined) {
    const auto onReply = [joined](const cs_com_error& result) {
        if (result.type == cs_com_error_type::ok) {
            if (joined) joined();
        } else if (result.type == cs_com_error_type::game_maintained) {
            UIManager::Instance().ShowTip("game_maintained", LeaveTable);
        } else {
            LeaveTable();
        }
    };
    NetManager::Send(join, cs_com_uint8{.value = room}, Awaited(&NetManager::Instance(), onReply));
}

void OpenTable(std::string_view panel) {
    ShowOnly(panel);
}

void ReturnToLobby() {
    SoundManager::Instance().PlayMusic("main_back");
    ShowOnly(UIManager::UIMain);
}

}  // namespace cardhall
